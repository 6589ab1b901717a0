#include "render/pagefonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace vyx {

namespace {

// Liberation Sans: 2048 units per em, Windows ascent + descent 2288, ascent 1854.
constexpr double UnitsPerEm = 2048.0;
constexpr double CellUnits = 2288.0;
constexpr double AscentUnits = 1854.0;


QString pageFamily()
{
    static const QString family = [] {
        const QStringList candidates = {
            QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"),
            QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"),
        };
        for (const QString& path : candidates) {
            const int id = QFontDatabase::addApplicationFont(path);
            if (id >= 0) {
                const QStringList families = QFontDatabase::applicationFontFamilies(id);
                if (!families.isEmpty())
                    return families.first();
            }
        }
        return QStringLiteral("Arial");
    }();
    return family;
}

} // namespace

QFont pageFont(int cellHeight)
{
    QFont font(pageFamily());
    font.setBold(true);
    font.setFixedPitch(true);
    font.setPixelSize(qMax(1, int(std::lround(cellHeight * UnitsPerEm / CellUnits))));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

int cellHeightOf(const QFont& font)
{
    return int(std::lround(font.pixelSize() * CellUnits / UnitsPerEm));
}

int baselineOf(int cellHeight)
{
    return int(std::lround(cellHeight * AscentUnits / CellUnits));
}

} // namespace vyx
