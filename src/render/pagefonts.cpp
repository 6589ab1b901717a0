// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pagefonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QRawFont>
#include <QStringList>
#include <cmath>

namespace vyx {

namespace {

// Liberation Sans: 2048 units per em, Windows ascent + descent 2288, ascent 1854.
constexpr int UnitsPerEm = 2048;
constexpr int CellUnits = 2288;
constexpr int AscentUnits = 1854;

// Rounds a * b / c to the nearest integer, halves away from zero.
int scaled(int a, int b, int c)
{
    return int(std::lround(double(a) * b / c));
}

QString pageFamily()
{
    static const QString family = fontFileFamily(QStringLiteral("LiberationSans-Bold.ttf"));
    return family;
}

} // namespace

QString fontFileFamily(const QString& fileName)
{
    // The window and the page share the bold face: it is read and registered
    // once. The window's artwork is drawn on a worker thread.
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    static QHash<QString, QString> registered;
    if (const auto found = registered.constFind(fileName); found != registered.constEnd())
        return *found;
    const QString folders[] = {
        QStringLiteral("/usr/share/fonts/truetype/liberation2/"),
        QStringLiteral("/usr/share/fonts/truetype/liberation/"),
    };
    QString family = QStringLiteral("Arial");
    for (const QString& folder : folders) {
        const int id = QFontDatabase::addApplicationFont(folder + fileName);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id >= 0 && !families.isEmpty()) {
            family = families.first();
            break;
        }
    }
    registered.insert(fileName, family);
    return family;
}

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

bool pageFontHasGlyph(char32_t character)
{
    // The raw font is the page font's own file, without the toolkit's fallbacks;
    // every cell height uses the same file.
    static const QRawFont font = QRawFont::fromFont(pageFont(DEFAULT_CELL_HEIGHT));
    return font.supportsCharacter(uint(character));
}

} // namespace vyx
