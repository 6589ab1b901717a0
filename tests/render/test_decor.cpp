// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/definitions.h"
#include "model/page.h"
#include "render/decor.h"
#include "render/fielddraw.h"
#include "render/itemfactory.h"
#include "render/pagefonts.h"
#include "render/selection.h"
#include "renderchecks.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

using namespace vyx;
using vyx::test::at;
using vyx::test::Black;
using vyx::test::coloursIn;
using vyx::test::Grey;
using vyx::test::Red;
using vyx::test::sameRegion;
using vyx::test::Silver;
using vyx::test::White;

namespace {

// Pixels where the two pictures differ.
QList<QPoint> differences(const QImage& a, const QImage& b)
{
    QList<QPoint> points;
    // Walks the size of `a`, so `b` must be at least as large. The points come row by row from the
    // top.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (at(a, x, y) != at(b, x, y))
                points.append({x, y});
    return points;
}

// True for the outermost ring of pixels, corners included.
bool onEdge(const QImage& image, QPoint p)
{
    return p.x() == 0 || p.y() == 0 || p.x() == image.width() - 1 || p.y() == image.height() - 1;
}

// A numeric field in font 6 with four cells. The tests vary the rest; label 2 puts the caption on
// top and 0 leaves it out.
QImage field(int reverse, int border, int label = 2)
{
    QImage picture;
    Draw(picture, DIS_VARIO, 6, 4, reverse, border, label);
    return picture;
}

} // namespace

// Checks what is drawn around or instead of a field: frames and their selected state, the dotted
// outline, placeholders, free texts and the marks of the page's selection. Most tests draw a plain
// picture first and then look at the pixels that a second call changes.
class TestDecor : public QObject
{
    Q_OBJECT
private slots:
    void roundedFrame();
    void roundedFrameReversed();
    void squaredFrame();
    void highlightAndRestore_data();
    void highlightAndRestore();
    void dottedOutline_data();
    void dottedOutline();
    void codesOutsideTheTableDrawNothing();
    void tinyAndEmptyPictures();
    void placeholder_data();
    void placeholder();
    void freeText_data();
    void freeText();
    void freeTextExtentHoldsItsLetters_data();
    void freeTextExtentHoldsItsLetters();
    void selectionMarks();
};

void TestDecor::roundedFrame()
{
    QImage picture(69, 44, QImage::Format_RGB32);
    picture.fill(White);
    // The arguments after the picture are the border code, the reverse code and whether the item
    // is selected. Border 2 is the rounded frame, 1 the squared one.
    DrawBor(picture, 2, 0, false);
    // The straight parts stop three pixels short of each end: x runs from 3 to 65 in a picture 69
    // wide, y from 3 to 40 in one 44 high.
    for (int x = 3; x <= 65; ++x) {
        QCOMPARE(at(picture, x, 0), Grey);
        QCOMPARE(at(picture, x, 43), Grey);
    }
    for (int y = 3; y <= 40; ++y) {
        QCOMPARE(at(picture, 0, y), Grey);
        QCOMPARE(at(picture, 68, y), Grey);
    }
    // Two diagonal pixels close the curve at each corner.
    for (const QPoint p : {QPoint(2, 1), QPoint(1, 2), QPoint(66, 1), QPoint(67, 2), QPoint(1, 41),
                           QPoint(2, 42), QPoint(66, 42), QPoint(67, 41)})
        QCOMPARE(at(picture, p.x(), p.y()), Grey);
    // Pixels outside the curve, and (1, 1) between its two corner pixels and the tip, keep the
    // background.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(2, 0), QPoint(66, 0), QPoint(68, 2)})
        QCOMPARE(at(picture, p.x(), p.y()), White);
    // Two rows of 63, two columns of 38, eight corner pixels: nothing else.
    QImage blank(69, 44, QImage::Format_RGB32);
    blank.fill(White);
    QCOMPARE(differences(blank, picture).size(), 2 * 63 + 2 * 38 + 8);
}

void TestDecor::roundedFrameReversed()
{
    const QImage plain = field(1, 2);
    // On a reversed field the rounding is cut out of the black ground: a triangle of 3 + 2 + 1
    // pixels at each corner, 24 in all.
    const QList<QPoint> corners{{0, 0},   {1, 0},   {2, 0},   {0, 1},   {1, 1},   {0, 2},
                                {68, 0},  {67, 0},  {66, 0},  {68, 1},  {67, 1},  {68, 2},
                                {0, 43},  {1, 43},  {2, 43},  {0, 42},  {1, 42},  {0, 41},
                                {68, 43}, {67, 43}, {66, 43}, {68, 42}, {67, 42}, {68, 41}};
    for (const QPoint p : corners)
        QCOMPARE(at(plain, p.x(), p.y()), White);
    // The black starts right beside the triangle, so the cut is no larger than the list says.
    QCOMPARE(at(plain, 3, 0), Black);
    QCOMPARE(at(plain, 2, 1), Black);

    QImage selected = plain;
    DrawBor(selected, 2, 1, true);
    QList<QPoint> changed = differences(plain, selected);
    // With 24 changes in total and the 24 corner pixels turned from white to red, no other pixel
    // can have changed.
    QCOMPARE(changed.size(), 24);
    for (const QPoint p : corners)
        QCOMPARE(at(selected, p.x(), p.y()), Red);
}

void TestDecor::squaredFrame()
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(White);
    DrawBor(picture, 1, 0, false);
    int grey = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool edge = onEdge(picture, {x, y});
            QCOMPARE(at(picture, x, y), edge ? Grey : White);
            grey += edge;
        }
    }
    // The rows take the corners, so each side column adds 10 - 2 = 8 pixels: 40 + 16 = 56.
    QCOMPARE(grey, 2 * 20 + 2 * 8);
}

void TestDecor::highlightAndRestore_data()
{
    QTest::addColumn<int>("reverse");
    QTest::addColumn<int>("border");
    // The number of pixels that selecting turns red; -1 means the number is left open and there
    // must only be some.
    QTest::addColumn<int>("redPixels");
    // The rounded frame again: 126 + 76 + 8 = 210 pixels. Reversed, only the 24 corner pixels
    // change.
    QTest::newRow("rounded") << 0 << 2 << 2 * 63 + 2 * 38 + 8;
    QTest::newRow("rounded reversed") << 1 << 2 << 24;
    QTest::newRow("squared") << 0 << 1 << 2 * 69 + 2 * 42;
    // Selecting this field leaves its picture as it was, so the list of changes is empty.
    QTest::newRow("squared reversed shows no red") << 1 << 1 << 0;
    QTest::newRow("no frame") << 0 << 0 << -1;
    QTest::newRow("no frame reversed") << 1 << 0 << -1;
}

void TestDecor::highlightAndRestore()
{
    QFETCH(int, reverse);
    QFETCH(int, border);
    QFETCH(int, redPixels);
    const QImage plain = field(reverse, border);
    // QImage shares its pixels until one copy is written to, so `plain` keeps the unselected state
    // for the comparisons below.
    QImage picture = plain;
    DrawBor(picture, quint8(border), quint8(reverse), true);
    const QList<QPoint> changed = differences(plain, picture);
    if (redPixels >= 0)
        QCOMPARE(changed.size(), redPixels);
    else
        QVERIFY(!changed.isEmpty());
    for (const QPoint p : changed) {
        QCOMPARE(at(picture, p.x(), p.y()), Red);
        // Red may also appear within three pixels of a side, where the rounded corners lie:
        // columns 0 to 2 and 66 to 68, rows 0 to 2 and 41 to 43.
        QVERIFY(onEdge(picture, p) || p.x() < 3 || p.y() < 3 || p.x() > 65 || p.y() > 40);
    }
    // Selecting twice and deselecting gives back the plain frame exactly.
    DrawBor(picture, quint8(border), quint8(reverse), true);
    DrawBor(picture, quint8(border), quint8(reverse), false);
    // The frame is painted over in place with no saved copy, so deselecting has to rebuild each
    // pixel that the red replaced.
    QCOMPARE(picture, plain);
}

void TestDecor::dottedOutline_data()
{
    QTest::addColumn<int>("reverse");
    QTest::newRow("normal") << 0;
    QTest::newRow("reversed") << 1;
}

void TestDecor::dottedOutline()
{
    QFETCH(int, reverse);
    // No frame and no caption: a normal caption is drawn in silver too and would fail the edge
    // check below.
    const QImage picture = field(reverse, 0, 0);
    // Only silver dots on the edge, every side dotted, never two in a row.
    QSet<int> sides;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (at(picture, x, y) != Silver)
                continue;
            QVERIFY(onEdge(picture, {x, y}));
            // Neighbours are compared along the top and bottom rows; the last column has no right
            // neighbour to read.
            if (y == 0 || y == picture.height() - 1)
                QVERIFY(x + 1 >= picture.width() || at(picture, x + 1, y) != Silver);
            // 0 is top, 1 bottom, 2 left, 3 right. Corners count as top or bottom, so the left and
            // right sides each need a dot between the corners.
            sides.insert(y == 0 ? 0 : y == picture.height() - 1 ? 1 : x == 0 ? 2 : 3);
        }
    }
    QCOMPARE(sides.size(), 4);
    QCOMPARE(at(picture, 0, 0), Silver);
    // The dots start at the corner, and the pixel after the first one shows the field's ground.
    QCOMPARE(at(picture, 1, 0), reverse ? Black : White);
}

void TestDecor::codesOutsideTheTableDrawNothing()
{
    // Each pair has a border or reverse code beyond the known 0 to 2 and 0 to 1; 255 is the
    // largest value a quint8 holds.
    for (const auto& [border, reverse] : {std::pair{3, 0}, {2, 2}, {1, 7}, {255, 255}}) {
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(White);
        const QImage before = picture;
        DrawBor(picture, quint8(border), quint8(reverse), false);
        DrawBor(picture, quint8(border), quint8(reverse), true);
        QCOMPARE(picture, before);
    }
}

void TestDecor::tinyAndEmptyPictures()
{
    // Sizes too small for the three-pixel corners, where frame coordinates can fall outside the
    // picture or onto each other. A picture of 0 x 0 is null.
    for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(5, 5), QSize(6, 1), QSize(0, 0)}) {
        for (int border = 0; border <= 2; ++border) {
            for (int reverse = 0; reverse <= 1; ++reverse) {
                QImage picture(size, QImage::Format_RGB32);
                picture.fill(White);
                DrawBor(picture, quint8(border), quint8(reverse), true);
                QCOMPARE(picture.size(), size);
            }
        }
    }
    QImage nothing;
    // A negative width and an empty text both have to leave the picture null.
    DrawGra(nothing, -5, 10, QStringLiteral("Map"));
    QVERIFY(nothing.isNull());
    DrawTxt(nothing, QByteArray(), 0, 0);
    QVERIFY(nothing.isNull());
}

void TestDecor::placeholder_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::newRow("map resized") << QSize(200, 150) << "Map";
    QTest::newRow("thermal assist fresh") << QSize(84, 84) << "ThAs";
    // The caption is wider than this picture, so text and frame meet at the right edge.
    QTest::newRow("narrower than its caption") << QSize(20, 12) << "ThAs";
}

void TestDecor::placeholder()
{
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    // Starts with the wrong size and a black ground, so the call must replace both.
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(Black);
    DrawGra(picture, size.width(), size.height(), caption);
    QCOMPARE(picture.size(), size);

    QImage expected(size, QImage::Format_RGB32);
    expected.fill(White);
    {
        // The painter gets a scope of its own, so that it has finished before the picture is
        // compared.
        QPainter painter(&expected);
        painter.setFont(pageFont(14));
        painter.setPen(Qt::black);
        // drawText() takes the baseline: the 14-pixel cell begins at (3, 3) and its baseline lies
        // 11 below the top.
        painter.drawText(3, 3 + 11, caption);
        painter.setPen(QColor(Grey));
        // drawRect() with a one-pixel pen covers one pixel more than the width it is given: 199
        // reaches column 199 of a picture 200 wide. Drawn last, the frame covers a caption that
        // runs into it.
        painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    }
    QCOMPARE(differences(expected, picture), QList<QPoint>{});
    // Without this, a caption missing from both pictures would go unnoticed.
    QVERIFY(coloursIn(picture, picture.rect()).contains(Black));
}

void TestDecor::freeText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("sizeClass");
    QTest::addColumn<int>("colour");
    // The height of the text cell that belongs to the size class: 18, 21 and 31 pixels for classes
    // 0, 1 and 2.
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRgb>("ink");
    QTest::newRow("ABC large grey") << QByteArray("ABC") << 2 << 3 << 31 << Grey;
    QTest::newRow("small black") << QByteArray("Hello") << 0 << 0 << 18 << Black;
    QTest::newRow("medium grey") << QByteArray("Abcd") << 1 << 3 << 21 << Grey;
    // Five bytes but four letters: the width must come from the decoded text.
    QTest::newRow("UTF-8 letters") << QByteArray("Höhe") << 1 << 0 << 21 << Black;
    QTest::newRow("unknown colour keeps black") << QByteArray("X") << 0 << 5 << 18 << Black;
}

void TestDecor::freeText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, sizeClass);
    QFETCH(int, colour);
    QFETCH(int, cell);
    QFETCH(QRgb, ink);
    QImage picture;
    DrawTxt(picture, text, sizeClass, colour);
    // The expected width is the advance in the page font, the same font the text is drawn with.
    const int width = QFontMetrics(pageFont(cell)).horizontalAdvance(QString::fromUtf8(text));
    QCOMPARE(picture.size(), QSize(width, cell));
    // Exactly two colours: ink is present, and no blended shade lies between it and the white.
    QCOMPARE(coloursIn(picture, picture.rect()), (QSet<QRgb>{White, ink}));
    QCOMPARE(at(picture, 0, picture.height() - 1), White);
}

void TestDecor::freeTextExtentHoldsItsLetters_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("sizeClass");
    QTest::newRow("widest letters") << QByteArray("WWWWWWWWWW") << 2;
    QTest::newRow("narrow letters") << QByteArray("iiiiiiiiiiiiiiiiiiii") << 2;
    QTest::newRow("mixed, near the screen width") << QByteArray("MAX ALTITUDE 2400m") << 1;
    QTest::newRow("ends in a slanted letter") << QByteArray("AVVAV") << 0;
}

void TestDecor::freeTextExtentHoldsItsLetters()
{
    // The picture's width is the limit the editor checks against 240, so it must
    // hold every letter: drawn on a wider canvas, no ink lies right of it.
    QFETCH(QByteArray, text);
    QFETCH(int, sizeClass);
    QImage picture;
    DrawTxt(picture, text, sizeClass, 0);
    // The cell height is read back from the picture, so the reference uses the font that the size
    // class chose.
    const int cell = picture.height();
    // The 40 extra columns catch ink that the real picture would cut off.
    QImage wide(picture.width() + 40, cell, QImage::Format_RGB32);
    wide.fill(White);
    {
        QPainter painter(&wide);
        painter.setFont(pageFont(cell));
        painter.setPen(Qt::black);
        painter.drawText(0, baselineOf(cell), QString::fromUtf8(text));
    }
    QCOMPARE(coloursIn(wide, QRect(picture.width(), 0, 40, cell)), QSet<QRgb>{White});
    // The shared part must match as well; otherwise the empty margin might belong to a different
    // text.
    QVERIFY(sameRegion(wide, picture, picture.rect()));
}

void TestDecor::selectionMarks()
{
    // One item of each kind on a page, since each kind shows its selection in its own way.
    Page page;
    const int mapRow = findInstrugraph(DIS_MAPPA, 0);
    PageItem* map = page.addItem(makeGraphicItem(mapRow, {120, 130}, {0, 0}));
    PageItem* text = page.addItem(makeTextItem(1, 0, "Abc", {0, 200}));
    PageItem* vario = page.addItem(
        makeNumericItem(DIS_VARIO, defaultAttributes(findInstrument(DIS_VARIO)), {130, 0}));
    // Copies taken before the first marking; later states are compared with these.
    const QImage plainMap = map->picture;
    const QImage plainVario = vario->picture;

    markSelection(page, map);
    QCOMPARE(page.selected(), map);
    const QList<QPoint> marked = differences(plainMap, map->picture);
    QVERIFY(!marked.isEmpty());
    for (const QPoint p : marked) {
        // A graphic is marked on its outermost ring alone, so its content stays as it was.
        QVERIFY(onEdge(map->picture, p));
        QCOMPARE(at(map->picture, p.x(), p.y()), Red);
    }
    // Neither adding these items nor selecting one sets the page's modified flag.
    QVERIFY(!page.isModified());

    // Moving the selection leaves a grey dotted outline on the same pixels.
    markSelection(page, vario);
    for (const QPoint p : marked)
        QCOMPARE(at(map->picture, p.x(), p.y()), Grey);
    // (3, 0) is the first pixel of the frame's straight top row; the corner pixels before it lie
    // outside the curve.
    QCOMPARE(at(vario->picture, 3, 0), Red);
    markSelection(page, text);
    // Unlike the map, a numeric field gets its old picture back when the selection moves on.
    QCOMPARE(vario->picture, plainVario);
    QCOMPARE(at(text->picture, 0, 0), Red);
    QCOMPARE(at(text->picture, 0, text->height() - 1), Red);
    QVERIFY(!page.isModified());
}

QTEST_MAIN(TestDecor)
#include "test_decor.moc"
