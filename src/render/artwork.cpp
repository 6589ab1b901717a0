// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/artwork.h"

#include "model/definitions.h"
#include "model/itemnames.h"
#include "render/fielddraw.h"
#include "render/graphicart.h"
#include "render/pixelart.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <utility>

namespace vyx {

namespace {

// Draws the glyph sheet that numeric fields copy cells from, and the palette pictures looked up by
// name. The sheet is painted once in 32-bit colour, reduced to sixteen greys and then kept for the
// life of the program. A picture name is parsed first as a graphic instrument, whose size comes
// from the table below, and otherwise as a numeric field, whose catalog row supplies the drawing
// values. Size queries take the same two routes as drawing but paint nothing, and finished
// pictures are kept in a cache by name.
struct GraphicSize
{
    int id;
    int option;
    int width;
    int height;
};

// One row for each id and option pair, in pixels. The search compares both values, so the order of
// rows is free, but a pair without a row counts as unknown and gets no picture. Options can change
// the shape: id 10 is 38 x 10 with option 0 and 10 x 38 with option 1.
constexpr GraphicSize GraphicSizes[] = {
    {0, 0, 46, 183},  {1, 0, 72, 177}, {2, 0, 50, 183}, {3, 0, 240, 25},  {3, 1, 160, 25},
    {4, 0, 151, 137}, {5, 0, 6, 82},   {6, 0, 142, 84}, {7, 0, 213, 149}, {9, 0, 21, 21},
    {10, 0, 38, 10},  {10, 1, 10, 38}, {11, 0, 23, 9},  {11, 1, 9, 23},   {12, 0, 30, 10},
    {12, 1, 10, 34},  {13, 0, 15, 17}, {14, 0, 8, 15},  {18, 0, 69, 15},  {15, 0, 168, 168},
    {60, 0, 42, 42},
};

const QRgb Ink = qRgb(0, 0, 0);
const QRgb Ground = qRgb(255, 255, 255);

// The device font's figure 0: an upright ring with round ends, ink within `ink`.
void drawZero(QImage& sheet, const QRect& cell, const QRect& ink, double stroke, bool reverse)
{
    const QRgb ground = reverse ? Ink : Ground;
    const QRgb glyph = reverse ? Ground : Ink;
    // The whole cell is painted first, because the sheet starts white and a reversed cell needs a
    // black ground. QRect's bottom() and right() are the last pixels inside, hence the <=.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            sheet.setPixel(x, y, ground);
    // `ink` is relative to the cell, so it is moved to the cell's place on the sheet. Half the
    // width as radius makes the ends full half circles.
    const QRectF outer = QRectF(ink).translated(cell.topLeft());
    const double radius = outer.width() / 2.0;
    roundedBox(sheet, outer, radius, glyph);
    // The hole is a second box in the ground colour, so it must come after the outer one. It is
    // inset half a pixel more at top and bottom than at the sides: ink 8 x 19 with stroke 2 leaves
    // a hole 4 x 14 with radius 2.
    const QRectF inner = outer.adjusted(stroke, stroke + 0.5, -stroke, -stroke - 0.5);
    roundedBox(sheet, inner, qMax(0.0, radius - stroke), ground);
}

// The pattern has the size of GLYPH_COLON, 4 x 15; a change to either must be made to both, and
// the same holds for the other stamped glyphs.
void drawColon(QImage& sheet)
{
    // clang-format off
    stamp(sheet, GLYPH_COLON.topLeft(),
          {"....",
           "....",
           "....",
           ".##.",
           ".##.",
           ".##.",
           "....",
           "....",
           "....",
           "....",
           ".##.",
           ".##.",
           ".##.",
           "....",
           "...."},
          Ink);
    // clang-format on
}

void drawWindArrow(QImage& sheet)
{
    // A bold arrow pointing up and to the right, the way the wind blows.
    // clang-format off
    stamp(sheet, GLYPH_WIND_ARROW.topLeft(),
          {".....................",
           ".....................",
           "..........#########..",
           "...........########..",
           "............#######..",
           "...........########..",
           "..........#########..",
           ".........#####.####..",
           "........#####...###..",
           ".......#####.....##..",
           "......#####.......#..",
           ".....#####...........",
           "....#####............",
           "...#####.............",
           "..#####..............",
           "..####...............",
           "..###................",
           "..##.................",
           ".....................",
           ".....................",
           "....................."},
          Ink);
    // clang-format on
}

// The glider and the glide slope share a left edge and lie one above the other: the first fills
// rows 286 to 295, the second starts at 296. A taller glider would run into the slope.
void drawEfficiencyPictograms(QImage& sheet)
{
    // A glider seen from the front: instant efficiency.
    // clang-format off
    stamp(sheet, GLYPH_EFFICIENCY.topLeft(),
          {"..................",
           "........##........",
           "........##........",
           "........##........",
           "##.....####.....##",
           ".######.##.######.",
           "......######......",
           "........##........",
           "..................",
           ".................."},
          Ink);
    // clang-format on
    // A waypoint target: efficiency needed to the waypoint.
    // clang-format off
    stamp(sheet, GLYPH_EFFICIENCY_TO_WP.topLeft(),
          {"...#####...",
           "..#.....#..",
           ".#.......#.",
           "#....#....#",
           "#...###...#",
           "#..#####..#",
           "#...###...#",
           "#....#....#",
           ".#.......#.",
           "..#.....#..",
           "...#####..."},
          Ink);
    // clang-format on
    // A chequered flag: efficiency needed to the goal.
    // clang-format off
    stamp(sheet, GLYPH_EFFICIENCY_TO_GOAL.topLeft(),
          {"##########.",
           "##..##..##.",
           "##..##..##.",
           "###..##..#.",
           "###..##..#.",
           "##########.",
           "##.........",
           "##.........",
           "##.........",
           "##.........",
           "####......."},
          Ink);
    // clang-format on
    // The glide slope, second caption cell of every efficiency field.
    // clang-format off
    stamp(sheet, GLYPH_GLIDE.topLeft(),
          {"#.................",
           "###...............",
           "#..###............",
           "#.....###.........",
           "#........###......",
           "#...........###...",
           "#..............##.",
           "##################",
           ".................."},
          Ink);
    // clang-format on
}

// 16 grey levels: every value a multiple of 17.
QImage toSixteenGreys(const QImage& image)
{
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        uchar* line = grey.scanLine(y);
        // Adding 8 before the integer division rounds to the nearest level: 8 gives 0, 9 gives 17,
        // 246 gives 238 and 247 gives 255. The result never exceeds 255, so it fits the byte.
        for (int x = 0; x < grey.width(); ++x)
            line[x] = uchar((line[x] + 8) / 17 * 17);
    }
    return grey;
}

QImage drawGlyphSheet()
{
    QImage sheet(240, 320, QImage::Format_RGB32);
    sheet.fill(Ground);
    // The ink boxes leave equal margins on opposite sides of their cells: 8 x 19 at (1, 2) in a 10
    // x 23 cell leaves 1 pixel left and right and 2 above and below.
    drawZero(sheet, GLYPH_DIGIT23, QRect(1, 2, 8, 19), 2, false);
    drawZero(sheet, GLYPH_DIGIT23_REVERSE, QRect(1, 2, 8, 19), 2, true);
    drawZero(sheet, GLYPH_DIGIT24, QRect(2, 2, 11, 20), 3, false);
    drawZero(sheet, GLYPH_DIGIT24_REVERSE, QRect(2, 2, 11, 20), 3, true);
    drawColon(sheet);
    drawWindArrow(sheet);
    drawEfficiencyPictograms(sheet);
    // The reduction comes last, so that it also catches any in-between shades left by the drawing
    // steps.
    return toSixteenGreys(sheet);
}

// The id and option of a graphic instrument's picture, "gra" + id + option.
std::optional<std::pair<int, int>> graphicOfName(const QString& name)
{
    const std::optional<SampleName> parsed = parseSampleName(name);
    if (!parsed || parsed->kind != SampleName::Graphic)
        return std::nullopt;
    return std::pair(parsed->id, parsed->option);
}

// The catalog row of a numeric field's picture, "img" + id; none for a graphic id.
const TInstruments* numericOfName(const QString& name)
{
    const std::optional<SampleName> parsed = parseSampleName(name);
    if (!parsed || parsed->kind != SampleName::Numeric)
        return nullptr;
    const int row = findInstrument(parsed->id);
    // The row is checked first, so the id is narrowed to eight bits only once the catalog is known
    // to hold it.
    if (row < 0 || InstrumentIsGraphic(quint8(parsed->id)))
        return nullptr;
    // The pointer refers to the catalog's own entry; the caller must not delete it.
    return &INSTRUMENTS[std::size_t(row)];
}

QImage makePalettePicture(const QString& name)
{
    if (const auto graphic = graphicOfName(name)) {
        // A graphic name whose pair has no size ends here with a null image; it is not tried as a
        // numeric field.
        const QSize size = graphicPictureSize(graphic->first, graphic->second);
        return size.isEmpty() ? QImage()
                              : drawGraphicPicture(graphic->first, graphic->second, size);
    }
    if (const TInstruments* r = numericOfName(name)) {
        QImage picture;
        Draw(picture, r->ID, r->FON, r->WID, r->REV, r->BOR, r->LBL);
        return picture;
    }
    return {};
}

} // namespace

const QImage& glyphSheet()
{
    // Built on the first call; later calls return the same image, so the reference stays valid
    // until the program ends.
    static const QImage sheet = drawGlyphSheet();
    return sheet;
}

QSize graphicPictureSize(int id, int option)
{
    for (const GraphicSize& size : GraphicSizes) {
        if (size.id == id && size.option == option)
            return {size.width, size.height};
    }
    // A default QSize is -1 x -1, which isEmpty() reports as empty.
    return {};
}

QSize palettePictureSize(const QString& name)
{
    if (const auto graphic = graphicOfName(name))
        return graphicPictureSize(graphic->first, graphic->second);
    if (const TInstruments* r = numericOfName(name)) {
        // These are the catalog values that makePalettePicture hands to Draw; the two calls must
        // stay in step, or the size announced would differ from the picture.
        const FieldGeometry field = CalcDimensions(r->ID, r->FON, r->WID, r->BOR, r->LBL);
        return {field.W, field.H};
    }
    return {};
}

QImage palettePicture(const QString& name)
{
    // The palette asks for a section's pictures when it is first opened and
    // again for each placed graphic; drawing each once keeps both quick.
    static QHash<QString, QImage> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    QImage picture = makePalettePicture(name);
    // A null picture is not stored, so unknown names do not fill the cache; they are parsed again
    // at each request.
    if (!picture.isNull())
        cache.insert(name, picture);
    // QImage shares its pixels until one copy is changed, so returning by value is cheap and a
    // caller that paints on its copy leaves the cached one as it was.
    return picture;
}

} // namespace vyx
