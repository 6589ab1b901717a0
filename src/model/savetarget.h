#pragma once

#include <QString>

class QSaveFile;

namespace vyx {

// Opens `file` for writing, unless the name it would replace exists and is not
// a regular file once symbolic links are followed (a device, a named pipe, a
// folder): committing renames a new regular file over it, which would replace
// the device or pipe itself. False with the reason in `error`. Every program
// file that replaces a user's file opens it through here.
bool openForReplacing(QSaveFile& file, QString* error);

} // namespace vyx
