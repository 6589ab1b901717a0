#include "app/windowfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace vyx {

namespace {

QString windowFamily()
{
    static const QString family = [] {
        const QString folders[] = {
            QStringLiteral("/usr/share/fonts/truetype/liberation2/"),
            QStringLiteral("/usr/share/fonts/truetype/liberation/"),
        };
        for (const QString& folder : folders) {
            const int id = QFontDatabase::addApplicationFont(folder
                                                             + QStringLiteral("LiberationSans-Regular.ttf"));
            if (id < 0)
                continue;
            // The bold face joins the same family, for bold captions.
            QFontDatabase::addApplicationFont(folder + QStringLiteral("LiberationSans-Bold.ttf"));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                return families.first();
        }
        return QStringLiteral("Arial");
    }();
    return family;
}

} // namespace

QFont windowFont(int pixelSize)
{
    QFont font(windowFamily());
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace vyx
