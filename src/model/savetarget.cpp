#include "model/savetarget.h"

#include <QFileInfo>
#include <QSaveFile>

namespace vyx {

bool openForReplacing(QSaveFile& file, QString* error)
{
    // QFileInfo follows symbolic links: a link to a regular file is written
    // through, as QSaveFile does.
    const QFileInfo target(file.fileName());
    if (target.exists() && !target.isFile()) {
        if (error)
            *error = QStringLiteral("it exists and is not a regular file; it was not replaced");
        return false;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace vyx
