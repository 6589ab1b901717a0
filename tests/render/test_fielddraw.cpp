// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/definitions.h"
#include "render/artwork.h"
#include "render/fielddraw.h"
#include "render/pagefonts.h"
#include "renderchecks.h"

#include <QPainter>
#include <QTest>

using namespace vyx;
using vyx::test::Black;
using vyx::test::coloursIn;
using vyx::test::Grey;
using vyx::test::holdsCopy;
using vyx::test::sameRegion;
using vyx::test::Silver;
using vyx::test::White;

namespace {

// Glyph sheet cells, written as the sheet's layout gives them.
const QRect Digit23(106, 193, 10, 23);
// A reversed cell lies directly above its normal twin and has the same size. The digit cells show
// a 0, the figure that the fields are filled with.
const QRect Digit23Reverse(106, 170, 10, 23);
const QRect Digit24(106, 146, 15, 24);
const QRect Digit24Reverse(106, 122, 15, 24);
const QRect Colon(15, 294, 4, 15);
const QRect WindArrow(177, 278, 21, 21);
const QRect Efficiency(89, 286, 18, 10);
const QRect EfficiencyToWp(76, 286, 11, 11);
const QRect EfficiencyToGoal(145, 278, 11, 11);
const QRect Glide(89, 296, 18, 9);

// The settings of one field, in the order Draw() takes them, which the brace lists in the tables
// rely on.
struct Attributes
{
    // `width` counts character cells, not pixels. In the tables font 3 is 48 px, 4 is 72 px, 6 the
    // 23-px and 7 the 24-px sheet digits; border 0 is none, 1 squared, 2 rounded; label 0 is none,
    // 1 left, 2 on top.
    int id, font, width, reverse, border, label;
};

// Starts from a null picture, so the size comes from Draw() alone.
QImage drawn(const Attributes& a)
{
    QImage picture;
    Draw(picture, a.id, a.font, a.width, a.reverse, a.border, a.label);
    return picture;
}

struct Cell
{
    // In glyph sheet coordinates, while `at` is the top-left corner of the copy in the field's
    // picture.
    QRect glyph;
    QPoint at;
};

// A picture of the background with `text` drawn in the page font, its cell's
// top-left at `origin` and its baseline where the house font rules put it.
QImage textReference(QSize size, QRgb ground, QRgb ink, int cell, int baseline, QPoint origin,
                     const QString& text)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setFont(pageFont(cell));
    painter.setPen(QColor(ink));
    // drawText() places text by its baseline, so the baseline is added to the top of the cell. A
    // negative origin is allowed and lets the top of the cell fall outside the picture.
    painter.drawText(origin.x(), origin.y() + baseline, text);
    return image;
}

} // namespace

// QFETCH and addColumn() need the types registered. The macro has to stand at global scope,
// outside the unnamed namespace above.
Q_DECLARE_METATYPE(Attributes)
Q_DECLARE_METATYPE(QList<Cell>)

class TestFieldDraw : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void digitCells_data();
    void digitCells();
    void textDigits_data();
    void textDigits();
    void captions_data();
    void captions();
    void hardPixelsOnly_data();
    void hardPixelsOnly();
    void fontRules();
};

// Sizes add up from the digits outwards. Four cells in font 6 take 53 x 24, a frame adds 3 pixels
// on each side and a caption on top 14 rows: 24 + 14 + 6 = 44.
void TestFieldDraw::geometry_data()
{
    QTest::addColumn<Attributes>("a");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("digitOrigin");

    QTest::newRow("standard field")
        << Attributes{23, 6, 4, 0, 2, 2} << QSize(69, 44) << QPoint(12, 17);
    // Here the digits are 25 high, so the field is one row taller than the standard one: 25 + 14 +
    // 6 = 45.
    QTest::newRow("24-px font") << Attributes{26, 7, 4, 0, 2, 2} << QSize(73, 45) << QPoint(3, 17);
    // Narrower than 69: the minimum width of the standard field does not hold for this id.
    QTest::newRow("efficiency, 3 cells")
        << Attributes{36, 6, 3, 0, 2, 2} << QSize(46, 44) << QPoint(3, 17);
    QTest::newRow("real-time clock")
        << Attributes{43, 6, 8, 0, 2, 2} << QSize(89, 44) << QPoint(3, 17);
    // Frame and digits would need only 59 columns. The width is still 69, but the caption no
    // longer adds to the height: 24 + 6 = 30.
    QTest::newRow("left caption keeps 69")
        << Attributes{23, 6, 4, 0, 1, 1} << QSize(69, 30) << QPoint(12, 3);
    // The widening to 69 needs both a frame and a caption. Without the frame the width stays at 53
    // and the height is 24 + 14 = 38.
    QTest::newRow("no frame, no 69 rule")
        << Attributes{23, 6, 4, 0, 0, 2} << QSize(53, 38) << QPoint(0, 14);
    QTest::newRow("no caption, no 69 rule")
        << Attributes{23, 6, 4, 0, 2, 0} << QSize(59, 30) << QPoint(3, 3);
    // 140 x 36 for the digits, plus the frame and the caption on top: 140 + 6 = 146 and 36 + 14 +
    // 6 = 56.
    QTest::newRow("48 px") << Attributes{23, 3, 4, 0, 2, 2} << QSize(146, 56) << QPoint(3, 17);
    QTest::newRow("72 px, left caption")
        << Attributes{23, 4, 4, 1, 1, 1} << QSize(212, 60) << QPoint(12, 3);
    QTest::newRow("efficiency 48 px, left")
        << Attributes{36, 3, 3, 1, 2, 1} << QSize(138, 42) << QPoint(23, 3);
    QTest::newRow("wind") << Attributes{8, 6, 4, 0, 2, 2} << QSize(69, 44) << QPoint(13, 17);
    QTest::newRow("wind, left caption")
        << Attributes{8, 6, 4, 0, 2, 1} << QSize(69, 30) << QPoint(22, 3);
    QTest::newRow("clock bare") << Attributes{43, 6, 8, 0, 0, 0} << QSize(83, 24) << QPoint(0, 0);
    // At 72 px the width is 168 for eight cells as well as for three; at 48 px and in the 24-px
    // font more cells do make a wider field.
    QTest::newRow("72 px, 8 cells")
        << Attributes{23, 4, 8, 0, 0, 0} << QSize(168, 54) << QPoint(0, 0);
    QTest::newRow("72 px, 3 cells")
        << Attributes{23, 4, 3, 0, 0, 0} << QSize(168, 54) << QPoint(0, 0);
    QTest::newRow("48 px, 8 cells")
        << Attributes{23, 3, 8, 0, 0, 0} << QSize(224, 36) << QPoint(0, 0);
    QTest::newRow("24-px font, 8 cells")
        << Attributes{23, 7, 8, 0, 0, 0} << QSize(120, 25) << QPoint(0, 0);
    QTest::newRow("24-px font, 3 cells")
        << Attributes{23, 7, 3, 0, 0, 0} << QSize(60, 25) << QPoint(0, 0);
    // An unknown code must still give a usable size: 53 x 24, the same as four bare cells in font
    // 6.
    QTest::newRow("unknown font takes the last row")
        << Attributes{23, 9, 4, 0, 0, 0} << QSize(53, 24) << QPoint(0, 0);
    QTest::newRow("unknown label adds no room")
        << Attributes{23, 6, 4, 0, 0, 7} << QSize(53, 24) << QPoint(0, 0);
}

void TestFieldDraw::geometry()
{
    QFETCH(Attributes, a);
    QFETCH(QSize, size);
    QFETCH(QPoint, digitOrigin);
    // The reverse setting is not passed: it changes colours, never sizes.
    const FieldGeometry g = CalcDimensions(a.id, a.font, a.width, a.border, a.label);
    QCOMPARE(QSize(g.W, g.H), size);
    QCOMPARE(QPoint(g.XNUM, g.YNUM), digitOrigin);
    // The size that is calculated and the size that is drawn must agree.
    QCOMPARE(drawn(a).size(), size);
}

void TestFieldDraw::digitCells_data()
{
    QTest::addColumn<Attributes>("a");
    QTest::addColumn<QList<Cell>>("cells");
    // Cells that must not be found, for layouts that differ from the usual one.
    QTest::addColumn<QList<Cell>>("absent");

    // Puts the same glyph at several x positions on one line: y first, then the glyph, then the
    // list of x.
    const auto row = [](int y, QRect glyph, std::initializer_list<int> xs) {
        QList<Cell> cells;
        for (const int x : xs)
            cells.append({glyph, {x, y}});
        return cells;
    };

    // The digits start 2 right of and 2 below the digit origin (12, 17) and follow each other
    // every 12 pixels: 14, 26, 38, 50.
    QTest::newRow("standard field")
        << Attributes{23, 6, 4, 0, 2, 2} << row(19, Digit23, {14, 26, 38, 50}) << QList<Cell>{};
    QTest::newRow("standard field reversed")
        << Attributes{23, 6, 4, 1, 2, 2} << row(19, Digit23Reverse, {14, 26, 38, 50})
        << QList<Cell>{};
    QTest::newRow("left caption, squared")
        << Attributes{23, 6, 4, 0, 1, 1} << row(5, Digit23, {14, 26, 38, 50}) << QList<Cell>{};
    QTest::newRow("three cells") << Attributes{23, 6, 3, 0, 0, 0} << row(2, Digit23, {2, 14, 26})
                                 << QList<Cell>{};
    // These glyphs are 15 wide but only 14 apart, so each one overwrites the last column of the
    // one before. The last is the one left whole: 3 + 2 + 3 * 14 = 47.
    QTest::newRow("24-px font, overlapping cells")
        << Attributes{26, 7, 4, 0, 2, 2} << row(19, Digit24, {47}) << QList<Cell>{};
    QTest::newRow("24-px font reversed")
        << Attributes{26, 7, 4, 1, 2, 2} << row(19, Digit24Reverse, {47}) << QList<Cell>{};
    // The third cell starts at 2 + 2 * 14 = 30; a fourth would start at 44 and must not be there.
    QTest::newRow("24-px font, three cells")
        << Attributes{26, 7, 3, 0, 0, 0} << row(2, Digit24, {30}) << row(2, Digit24, {44});

    // Two digits and a colon repeat every 30 pixels: digits at 5 and 17, the colon at 29, the next
    // pair from 35. The colon sits 5 rows below the top of the digits.
    QList<Cell> clock = row(19, Digit23, {5, 17, 35, 47, 65, 77}) + row(24, Colon, {29, 59});
    QTest::newRow("clock") << Attributes{43, 6, 8, 0, 2, 2} << clock << QList<Cell>{};
    // Without the frame's 3 pixels everything moves left and up. The last digit covers columns 74
    // to 83 of a picture 83 wide, so its last column is cut off, and holdsCopy() compares the part
    // that is left.
    QList<Cell> bareClock = row(2, Digit23, {2, 14, 32, 44, 62, 74}) + row(7, Colon, {26, 56});
    QTest::newRow("bare clock, clipped")
        << Attributes{43, 6, 8, 0, 0, 0} << bareClock << QList<Cell>{};
    // Minutes and seconds: two pairs with one colon between them, and no digit at 62.
    QList<Cell> chrono = row(19, Digit23, {14, 26, 44, 56}) + row(24, Colon, {38});
    QTest::newRow("chrono mm:ss") << Attributes{44, 6, 4, 0, 2, 2} << chrono
                                  << row(19, Digit23, {62});
    // Both digit forms are ruled out, so the empty field is not just a field drawn in the other
    // form.
    QTest::newRow("chrono reversed has no digits")
        << Attributes{44, 6, 4, 1, 2, 2} << QList<Cell>{}
        << row(19, Digit23, {14, 26, 44, 56}) + row(19, Digit23Reverse, {14, 26, 44, 56});
    // The positions where either sheet font would put its first two digits.
    QTest::newRow("chrono in the 24-px font has no digits")
        << Attributes{44, 7, 4, 0, 2, 2} << QList<Cell>{}
        << row(19, Digit23, {14, 26}) + row(19, Digit24, {5, 19});

    // The arrow stands at the digit origin and two digits follow 25 and 37 pixels to its right,
    // level with its top. The absent list is the usual row of four, which starts at 13 + 2 = 15
    // and 2 rows lower.
    QList<Cell> wind{{WindArrow, {13, 17}}};
    QTest::newRow("wind") << Attributes{8, 6, 4, 0, 2, 2} << wind + row(17, Digit23, {38, 50})
                          << row(19, Digit23, {15, 27, 39, 51});
    // Other fields switch to the reversed cells; here the arrow and the digits stay dark on white.
    QList<Cell> windReversed{{WindArrow, {13, 17}}};
    QTest::newRow("wind reversed keeps normal cells")
        << Attributes{8, 6, 4, 1, 2, 2} << windReversed + row(17, Digit23, {38, 50})
        << QList<Cell>{};
    // The same spacing from the moved origin: 22 + 25 = 47 and 22 + 37 = 59.
    QList<Cell> windLeft{{WindArrow, {22, 3}}};
    QTest::newRow("wind, left caption")
        << Attributes{8, 6, 4, 0, 2, 1} << windLeft + row(3, Digit23, {47, 59}) << QList<Cell>{};

    // Two pictograms take the place of the word, side by side above the digits. With the caption
    // on the left they stand one above the other.
    QTest::newRow("instant efficiency, top caption")
        << Attributes{36, 6, 3, 0, 2, 2}
        << QList<Cell>{{Efficiency, {2, 2}}, {Glide, {22, 2}}} + row(19, Digit23, {5, 17, 29})
        << QList<Cell>{};
    QTest::newRow("efficiency to waypoint, top caption")
        << Attributes{37, 6, 3, 0, 2, 2} << QList<Cell>{{EfficiencyToWp, {6, 2}}, {Glide, {22, 2}}}
        << QList<Cell>{};
    QTest::newRow("efficiency to goal, top caption")
        << Attributes{38, 6, 3, 0, 2, 2}
        << QList<Cell>{{EfficiencyToGoal, {6, 2}}, {Glide, {22, 2}}} << QList<Cell>{};
    QTest::newRow("efficiency to waypoint, left caption")
        << Attributes{37, 6, 3, 0, 2, 1} << QList<Cell>{{EfficiencyToWp, {4, 4}}, {Glide, {4, 17}}}
        << QList<Cell>{};
    QTest::newRow("efficiency to goal, left caption")
        << Attributes{38, 6, 3, 0, 2, 1}
        << QList<Cell>{{EfficiencyToGoal, {4, 3}}, {Glide, {4, 17}}} << QList<Cell>{};
    // The pictograms come from their normal cells even in a reversed field.
    QTest::newRow("instant efficiency 48 px reversed, left caption")
        << Attributes{36, 3, 3, 1, 2, 1} << QList<Cell>{{Efficiency, {4, 4}}, {Glide, {4, 17}}}
        << QList<Cell>{};
    // Both places are ruled out, the one for a caption on top and the one for a caption on the
    // left.
    QTest::newRow("efficiency without caption has no pictograms")
        << Attributes{36, 6, 3, 0, 2, 0} << QList<Cell>{}
        << QList<Cell>{{Efficiency, {2, 2}}, {Efficiency, {4, 4}}};
}

void TestFieldDraw::digitCells()
{
    QFETCH(Attributes, a);
    QFETCH(QList<Cell>, cells);
    QFETCH(QList<Cell>, absent);
    const QImage picture = drawn(a);
    // The frame, drawn last, may cover a cell's edge pixels.
    const QRect inside = picture.rect().adjusted(1, 1, -1, -1);
    for (const Cell& cell : cells) {
        QVERIFY2(holdsCopy(picture, glyphSheet(), cell.glyph, cell.at, inside),
                 qPrintable(QStringLiteral("no cell at %1,%2").arg(cell.at.x()).arg(cell.at.y())));
    }
    for (const Cell& cell : absent) {
        // A single differing pixel is enough to count as absent.
        QVERIFY2(!holdsCopy(picture, glyphSheet(), cell.glyph, cell.at, inside),
                 qPrintable(QStringLiteral("cell at %1,%2").arg(cell.at.x()).arg(cell.at.y())));
    }
}

// The 48 and 72 px digits are written in the page font, not copied from the sheet. The cell's
// top-left lies (18, -6) from the digit origin at 48 px and (25, -12) at 72 px: (3, 17) gives (21,
// 11).
void TestFieldDraw::textDigits_data()
{
    QTest::addColumn<Attributes>("a");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("baseline");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("digitArea"); // clear of caption and frame

    QTest::newRow("48 px") << Attributes{23, 3, 4, 0, 2, 2} << "0000" << 52 << 42 << QPoint(21, 11)
                           << QRect(3, 18, 140, 35);
    // The cell is 80 high and the picture 60, so it starts at 3 - 12 = -9. The baseline still
    // falls inside: -9 + 65 = 56.
    QTest::newRow("72 px reversed, cell above the picture")
        << Attributes{23, 4, 4, 1, 1, 1} << "0000" << 80 << 65 << QPoint(37, -9)
        << QRect(13, 1, 196, 58);
    QTest::newRow("efficiency 48 px reversed, three digits")
        << Attributes{36, 3, 3, 1, 2, 1} << "000" << 52 << 42 << QPoint(41, -3)
        << QRect(24, 3, 110, 36);
    QTest::newRow("72 px without frame or caption")
        << Attributes{20, 4, 3, 0, 0, 0} << "000" << 80 << 65 << QPoint(25, -12)
        << QRect(1, 1, 166, 52);
}

void TestFieldDraw::textDigits()
{
    QFETCH(Attributes, a);
    QFETCH(QString, text);
    QFETCH(int, cell);
    QFETCH(int, baseline);
    QFETCH(QPoint, origin);
    QFETCH(QRect, digitArea);
    const QImage picture = drawn(a);
    const QRgb ground = a.reverse ? Black : White;
    const QRgb ink = a.reverse ? White : Black;
    // The reference has neither caption nor frame, which is why the comparison keeps to
    // `digitArea`.
    const QImage expected =
        textReference(picture.size(), ground, ink, cell, baseline, origin, text);
    QVERIFY(sameRegion(picture, expected, digitArea));
    // Two blank areas would agree as well, so the digits have to be seen.
    QVERIFY(coloursIn(picture, digitArea).contains(ink));
}

void TestFieldDraw::captions_data()
{
    QTest::addColumn<Attributes>("a");
    // One entry for each piece of text drawn, with its cell origin at the same index in `origins`.
    // An empty list means that the area must be plain ground.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QPoint>>("origins");
    QTest::addColumn<QRect>("captionArea"); // clear of frame and digits

    QTest::newRow("word on top") << Attributes{23, 6, 4, 0, 2, 2} << QStringList{"VARIO"}
                                 << QList<QPoint>{{2, 0}} << QRect(1, 3, 67, 14);
    QTest::newRow("word on top, reversed")
        << Attributes{25, 6, 4, 1, 2, 2} << QStringList{"V NETTO"} << QList<QPoint>{{2, 0}}
        << QRect(1, 3, 67, 14);
    QTest::newRow("word on top without frame")
        << Attributes{56, 6, 4, 0, 0, 2} << QStringList{"HEADING"} << QList<QPoint>{{2, 0}}
        << QRect(1, 1, 51, 15);
    // A caption on the left is set letter by letter, 12 rows apart and one pixel in from the side.
    QTest::newRow("letters on the left") << Attributes{23, 6, 4, 0, 1, 1} << QStringList{"V", "S"}
                                         << QList<QPoint>{{1, 0}, {1, 12}} << QRect(1, 1, 12, 28);
    QTest::newRow("letters on the left, reversed")
        << Attributes{33, 6, 4, 1, 2, 1} << QStringList{"D", "1"} << QList<QPoint>{{1, 0}, {1, 12}}
        << QRect(1, 3, 12, 24);
    QTest::newRow("wind on top") << Attributes{8, 6, 4, 0, 2, 2} << QStringList{"WIND"}
                                 << QList<QPoint>{{2, 0}} << QRect(1, 3, 67, 14);
    // With the caption on the left this field shows no letters between the frame and its arrow,
    // which starts at column 22.
    QTest::newRow("wind has no letters")
        << Attributes{8, 6, 4, 0, 2, 1} << QStringList{} << QList<QPoint>{} << QRect(1, 3, 20, 24);
    QTest::newRow("no caption") << Attributes{23, 6, 4, 0, 2, 0} << QStringList{} << QList<QPoint>{}
                                << QRect(1, 3, 57, 2);
    QTest::newRow("an id without a caption")
        << Attributes{15, 6, 4, 0, 2, 2} << QStringList{} << QList<QPoint>{} << QRect(1, 3, 67, 14);
}

void TestFieldDraw::captions()
{
    QFETCH(Attributes, a);
    QFETCH(QStringList, texts);
    QFETCH(QList<QPoint>, origins);
    QFETCH(QRect, captionArea);
    const QImage picture = drawn(a);
    const QRgb ground = a.reverse ? Black : White;
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(ground);
    {
        QPainter painter(&expected);
        painter.setFont(pageFont(17));
        // Captions are silver on white but white on black, unlike the digits, which are black on
        // white.
        painter.setPen(QColor(a.reverse ? White : Silver));
        // The 17-pixel cell has its baseline 14 below the top, so a letter with origin (1, 12) is
        // written at y = 26.
        for (int i = 0; i < texts.size(); ++i)
            painter.drawText(origins[i] + QPoint(0, 14), texts[i]);
    }
    QVERIFY(sameRegion(picture, expected, captionArea));
}

void TestFieldDraw::hardPixelsOnly_data()
{
    QTest::addColumn<Attributes>("a");
    // Three rows for each catalogue entry: its defaults, and the two sizes drawn as text, once
    // reversed and once normal. New instruments are covered without a change here.
    for (const TInstruments& row : INSTRUMENTS) {
        QTest::addRow("%d default", row.ID)
            << Attributes{row.ID, row.FON, row.WID, row.REV, row.BOR, row.LBL};
        QTest::addRow("%d 72 px reversed", row.ID) << Attributes{row.ID, 4, 4, 1, 2, 1};
        QTest::addRow("%d 48 px", row.ID) << Attributes{row.ID, 3, row.WID, 0, 0, 2};
    }
}

void TestFieldDraw::hardPixelsOnly()
{
    QFETCH(Attributes, a);
    const QImage picture = drawn(a);
    QSet<QRgb> allowed{White, Black, Silver, Grey};
    // Copied glyphs may bring the greys of the sheet with them, so its colours are added to the
    // four used for drawing.
    allowed += coloursIn(glyphSheet(), glyphSheet().rect());
    const QSet<QRgb> colours = coloursIn(picture, picture.rect());
    // contains() with a set asks whether the whole set is included, so one stray shade fails the
    // row.
    QVERIFY2(allowed.contains(colours), "a colour that antialiasing would make");
}

void TestFieldDraw::fontRules()
{
    // Pixel size from the cell height, baseline below the cell top.
    QCOMPARE(pageFont(17).pixelSize(), 15);
    // The four sizes fit nine tenths of the cell height, rounded: 52 * 0.9 = 46.8 gives 47 and 31
    // * 0.9 = 27.9 gives 28.
    QCOMPARE(pageFont(52).pixelSize(), 47);
    QCOMPARE(pageFont(80).pixelSize(), 72);
    QCOMPARE(pageFont(31).pixelSize(), 28);
    // The reference pictures above use these three baselines as plain numbers; a new rule for the
    // baseline means changing them there too.
    QCOMPARE(baselineOf(17), 14);
    QCOMPARE(baselineOf(52), 42);
    QCOMPARE(baselineOf(80), 65);
    const QFont font = pageFont(21);
    QVERIFY(font.bold());
    // The strategy is a set of flags, so this one is tested by itself. The two-colour checks on
    // texts depend on it.
    QVERIFY(font.styleStrategy() & QFont::NoAntialias);
}

QTEST_MAIN(TestFieldDraw)
#include "test_fielddraw.moc"
