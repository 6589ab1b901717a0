#include "render/pagefonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <cmath>

namespace vyx {

namespace {

// Liberation Sans: 2048 units per em, Windows ascent + descent 2288, ascent 1854.
constexpr int UnitsPerEm = 2048;
constexpr int CellUnits = 2288;
constexpr int AscentUnits = 1854;

// Rounds a * b / c to the nearest integer, halves away from zero, without floats.
int scaled(int a, int b, int c)
{
    return int(std::lround(double(a) * b / c));
}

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
    font.setPixelSize(qMax(1, scaled(cellHeight, UnitsPerEm, CellUnits)));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

int cellHeightOf(const QFont& font)
{
    const int pixelSize = font.pixelSize();
    int cell = qMax(1, scaled(pixelSize, CellUnits, UnitsPerEm));
    while (cell > 1 && scaled(cell - 1, UnitsPerEm, CellUnits) == pixelSize)
        --cell;
    while (scaled(cell, UnitsPerEm, CellUnits) < pixelSize)
        ++cell;
    return cell;
}

int baselineOf(int cellHeight)
{
    return scaled(cellHeight, AscentUnits, CellUnits);
}

void drawPageText(QPainter& painter, int cellHeight, QPoint topLeft, const QString& text)
{
    painter.setFont(pageFont(cellHeight));
    painter.drawText(topLeft + QPoint(0, baselineOf(cellHeight)), text);
}

int pageTextWidth(int cellHeight, const QString& text)
{
    return QFontMetrics(pageFont(cellHeight)).horizontalAdvance(text);
}

} // namespace vyx
