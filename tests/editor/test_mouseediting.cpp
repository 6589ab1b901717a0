// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorcore.h"
#include "model/definitions.h"
#include "model/itemnames.h"
#include "model/pagefile.h"
#include "render/itemfactory.h"

using namespace vyx;
using namespace vyx::test;

// Drives a simulated pointer over an EditorCore and checks what presses, drags and releases do to
// items on the page. A press in the bottom right corner of a selected, resizable item resizes it,
// and one elsewhere on an item moves it within the limits of its kind. The tests compare the
// item's place and size with the panel's values, the pointer shape and the undo stack. Where a
// test asks whether a gesture changed the page, markSaved separates it from any placement done
// through the editor.
class TestMouseEditing : public QObject
{
    Q_OBJECT
private slots:
    void releaseClampsIntoThePage_data();
    void releaseClampsIntoThePage();
    void cursorWhileMoving();
    void catalogAxes_data();
    void catalogAxes();
    void grabZone_data();
    void grabZone();
    void resize_data();
    void resize();
    void resizeShowsWhatTheReleaseKeeps();
    void nonSquareThermalAssistFromAFileStays();
    void hoverOverTheCornerOfTheSelectedMap();
    void cursorLabels();
    void selectingAloneChangesNothing();
    void smallJitterDoesNotMove();
    void escapeCancels_data();
    void escapeCancels();
};

namespace {

// Puts the item straight on the page with the size and place given, without an undo step. That
// allows starting states only a file could hold, such as a thermal assist 20 pixels square. The
// item is not selected, so callers click it before they resize.
PageItem* addGraphic(Page& page, int id, QSize size, QPoint at)
{
    return page.addItem(makeGraphicItem(findInstrugraph(id, 0), size, at));
}

QPoint centreOf(const PageItem& item)
{
    return item.rect().center();
}

// QRect's bottomRight() is the last pixel inside: an item of 168 by 168 at 0, 0 has its corner at
// 167, 167.
QPoint corner(const PageItem& item)
{
    return item.rect().bottomRight();
}

} // namespace

void TestMouseEditing::releaseClampsIntoThePage_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QString>("edge");

    // From 100, 100 on a page of 240 by 320 each drag leaves by one edge: x -50 or 300, y -50 or
    // 400. The small move on the other axis must come through unclamped.
    for (const char* sample : {"img23", "gra090"}) {
        QTest::addRow("%s past the left edge", sample) << sample << QPoint(-150, 5) << "left";
        QTest::addRow("%s past the right edge", sample) << sample << QPoint(200, -5) << "right";
        QTest::addRow("%s past the top edge", sample) << sample << QPoint(7, -150) << "top";
        QTest::addRow("%s past the bottom edge", sample) << sample << QPoint(-7, 300) << "bottom";
    }
}

void TestMouseEditing::releaseClampsIntoThePage()
{
    QFETCH(QString, sample);
    QFETCH(QPoint, delta);
    QFETCH(QString, edge);
    EditorCore f;
    PageItem* item = f.placeAt(sample, QPoint(100, 100));
    QVERIFY(item);
    f.document().markSaved();
    // Read before the drag, so the press and the release are measured from the same point.
    const QPoint from = centreOf(*item);

    f.dragMouse(from, from + delta);

    // Starts from the free move and replaces just the axis that hits an edge. Past the right edge,
    // x becomes 240 less the item's width, while y keeps the drag's -5 and is 95.
    QPoint expected = QPoint(100, 100) + delta;
    if (edge == "left")
        expected.rx() = 0;
    if (edge == "right")
        expected.rx() = 240 - item->width();
    if (edge == "top")
        expected.ry() = 0;
    if (edge == "bottom")
        expected.ry() = 320 - item->height();
    QCOMPARE(item->pos(), expected);
    QCOMPARE(f.panel.shown.x.value, expected.x());
    QCOMPARE(f.panel.shown.y.value, expected.y());
    QVERIFY(f.modified());
    // The whole drag is one step in the history.
    QCOMPARE(f.document().undoStack().count(), 2);
    // The placement was the first step, so the second one carries the drag's name.
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Move ") + itemCaption(*item));
}

void TestMouseEditing::cursorWhileMoving()
{
    EditorCore f;
    PageItem* item = f.placeAt(QStringLiteral("img23"), QPoint(100, 100));
    QVERIFY(item);
    const QPoint from = centreOf(*item);

    // Pressed, moved and released by separate calls, so the state in mid-drag can be read.
    f.press(from);
    f.moveTo(from + QPoint(10, 10));
    QCOMPARE(f.cursor(), Qt::SizeAllCursor);
    // Touching the left edge exactly counts as leaving the page...
    f.moveTo(from + QPoint(-100, 10));
    QCOMPARE(item->left, 0);
    QCOMPARE(f.cursor(), Qt::ForbiddenCursor);
    // ... and nothing is clamped before the release.
    f.moveTo(from + QPoint(-120, 10));
    QCOMPARE(item->left, -20);
    // Back from -20 to exactly 0 before the release: the item ends where the pointer left it, with
    // no clamping needed.
    f.moveTo(from + QPoint(-100, 10));
    f.release(from + QPoint(-100, 10));
    QCOMPARE(item->pos(), QPoint(0, 110));
    QCOMPARE(f.cursor(), Qt::ArrowCursor);
}

void TestMouseEditing::catalogAxes_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    // Placement asks for 0, 100 and the drag is 30, 40 in each row. `start` is where the item
    // really lands, `end` where the drag leaves it: the compasses take the 40 down and drop the 30
    // across, the others take neither.
    QTest::newRow("wide compass slides vertically") << "gra030" << QPoint(0, 100) << QPoint(0, 140);
    QTest::newRow("narrow compass at x 42") << "gra031" << QPoint(42, 100) << QPoint(42, 140);
    QTest::newRow("HSI does not move") << "gra060" << QPoint(47, 31) << QPoint(47, 31);
    QTest::newRow("vario bar graph does not move") << "gra000" << QPoint(0, 0) << QPoint(0, 0);
}

void TestMouseEditing::catalogAxes()
{
    QFETCH(QString, sample);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    EditorCore f;
    PageItem* item = f.placeAt(sample, QPoint(0, 100));
    QVERIFY(item);
    QCOMPARE(item->pos(), start);
    f.document().markSaved();

    // Measured from where the item landed, not from the point asked for.
    const QPoint from = item->pos() + QPoint(5, 5);
    f.dragMouse(from, from + QPoint(30, 40));

    QCOMPARE(item->pos(), end);
    // A drag that moves nothing still selects the item, and it leaves the page unmodified.
    QCOMPARE(f.page().selected(), item);
    QCOMPARE(f.modified(), start != end);
    // "Fixed" beside X; Y open to edits where the item moves.
    QVERIFY(!f.panel.shown.x.enabled);
    QCOMPARE(f.panel.shown.y.enabled, start != end);
}

void TestMouseEditing::grabZone_data()
{
    QTest::addColumn<QPoint>("fromCorner");
    QTest::addColumn<bool>("resizes");
    // The zone is 14 pixels square and includes the corner pixel, so offsets 0 to -13 resize.
    // Being one pixel outside on a single axis is enough to make the drag a move.
    QTest::newRow("corner pixel") << QPoint(0, 0) << true;
    QTest::newRow("14 pixels in") << QPoint(-13, -13) << true;
    QTest::newRow("15 pixels from the right") << QPoint(-14, 0) << false;
    QTest::newRow("15 pixels from the bottom") << QPoint(0, -14) << false;
}

void TestMouseEditing::grabZone()
{
    QFETCH(QPoint, fromCorner);
    QFETCH(bool, resizes);
    EditorCore f;
    PageItem* map = f.doubleClick(QStringLiteral("gra150"));
    QVERIFY(map);

    const QPoint from = corner(*map) + fromCorner;
    f.dragMouse(from, from + QPoint(20, 10));

    // The same drag either changes the size or the place, never both: the two checks use opposite
    // conditions.
    QCOMPARE(map->picture.size() != QSize(168, 168), resizes);
    QCOMPARE(map->pos() != QPoint(0, 0), !resizes);
}

void TestMouseEditing::resize_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("end");

    // 168 + 100 would be 268; the map stops at 240.
    QTest::newRow("map grows to its maximum")
        << int(DIS_MAPPA) << QRect(0, 0, 168, 168) << QPoint(100, 100) << QSize(240, 240)
        << QPoint(0, 0);
    // The drag asks for 68 by 108, and both sides are held at 120.
    QTest::newRow("map shrinks to its minimum")
        << int(DIS_MAPPA) << QRect(0, 0, 168, 168) << QPoint(-100, -60) << QSize(120, 120)
        << QPoint(0, 0);
    QTest::newRow("map width alone") << int(DIS_MAPPA) << QRect(0, 0, 168, 168) << QPoint(20, 0)
                                     << QSize(188, 168) << QPoint(0, 0);
    // The width asked for is 240, but only 240 - 150 = 90 pixels are left on the page. The page
    // edge therefore wins even over the map's minimum of 120.
    QTest::newRow("map at Left 150: the page edge comes last")
        << int(DIS_MAPPA) << QRect(150, 0, 90, 120) << QPoint(150, 30) << QSize(90, 150)
        << QPoint(150, 0);
    // Each side is limited by itself: the width grows to 150, while the height stays at 320 - 250
    // = 70.
    QTest::newRow("map at Top 250") << int(DIS_MAPPA) << QRect(0, 250, 120, 70) << QPoint(30, 40)
                                    << QSize(150, 70) << QPoint(0, 250);
    // The two sides would be 114 and 89; the square takes the 114.
    QTest::newRow("thermal assist stays square")
        << int(DIS_THERMAL_ASSIST) << QRect(0, 0, 84, 84) << QPoint(30, 5) << QSize(114, 114)
        << QPoint(0, 0);
    QTest::newRow("thermal assist at its maximum")
        << int(DIS_THERMAL_ASSIST) << QRect(0, 0, 84, 84) << QPoint(90, 90) << QSize(128, 128)
        << QPoint(0, 0);
    // A locked item stays square: the largest square that fits the page.
    QTest::newRow("thermal assist at Left 200 dragged to 84")
        << int(DIS_THERMAL_ASSIST) << QRect(200, 0, 40, 40) << QPoint(44, 44) << QSize(40, 40)
        << QPoint(200, 0);
    // 60 + 40 asks for 100, but 320 - 250 leaves 70. The width has to follow the height down to
    // stay square.
    QTest::newRow("thermal assist past the bottom edge")
        << int(DIS_THERMAL_ASSIST) << QRect(0, 250, 60, 60) << QPoint(40, 40) << QSize(70, 70)
        << QPoint(0, 250);
    // Even the smallest square does not fit at its place (a file may hold it
    // there): it moves left just enough.
    QTest::newRow("thermal assist too close to the edge for its minimum")
        << int(DIS_THERMAL_ASSIST) << QRect(220, 0, 20, 20) << QPoint(5, 5) << QSize(40, 40)
        << QPoint(200, 0);
}

void TestMouseEditing::resize()
{
    QFETCH(int, id);
    QFETCH(QRect, start);
    QFETCH(QPoint, delta);
    QFETCH(QSize, size);
    QFETCH(QPoint, end);
    EditorCore f;
    PageItem* item = addGraphic(f.page(), id, start.size(), start.topLeft());
    QVERIFY(item);
    // Selects the item. Two pixels in from the top left is outside the resizing corner even of the
    // smallest item here, 20 by 20.
    f.click(item->pos() + QPoint(2, 2));

    // Both points are worked out before the drag begins, so the growing item does not shift the
    // target.
    f.dragMouse(corner(*item), corner(*item) + delta);

    QCOMPARE(item->picture.size(), size);
    // The place changes in the last row alone: a square of 40 at x 220 would end at 260, so it
    // goes back to 200.
    QCOMPARE(item->pos(), end);
    QCOMPARE(f.panel.shown.width.value, size.width());
    // True for the thermal assist at Left 200, which already fills the 40 pixels it has. A drag
    // that ends in the starting rectangle must not modify the page.
    if (QRect(end, size) == start) {
        QVERIFY(!f.modified());
        return;
    }
    QVERIFY(f.modified());
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Resize ") + itemCaption(*item));
    // One undo has to restore size and place together, including the shift to the left.
    f.document().undoStack().undo();
    QCOMPARE(item->rect(), start);
}

void TestMouseEditing::resizeShowsWhatTheReleaseKeeps()
{
    EditorCore f;
    PageItem* item = f.doubleClick(QStringLiteral("gra600"));
    QVERIFY(item);
    const QPoint from = corner(*item);

    f.press(from);
    // The side goes from 84 to 104; the ten pixels upwards do not count against it, as the item
    // stays square.
    f.moveTo(from + QPoint(20, -10));
    QCOMPARE(item->picture.size(), QSize(104, 104));
    QCOMPARE(f.cursor(), Qt::SizeFDiagCursor);
    // Past the catalog's maximum the picture stops there and the pointer says so.
    f.moveTo(from + QPoint(60, 0));
    QCOMPARE(item->picture.size(), QSize(128, 128));
    QCOMPARE(f.cursor(), Qt::ForbiddenCursor);
    f.release(from + QPoint(60, 0));
    QCOMPARE(item->picture.size(), QSize(128, 128));

    // The map at the right edge: the picture stops at the page.
    PageItem* map = addGraphic(f.page(), DIS_MAPPA, QSize(168, 168), QPoint(60, 0));
    f.click(map->pos() + QPoint(2, 2));
    f.press(corner(*map));
    // The map starts at x 60 with a width of 168. The drag asks for 208, and the page leaves 240 -
    // 60 = 180.
    f.moveTo(corner(*map) + QPoint(40, 0));
    QCOMPARE(map->picture.size(), QSize(180, 168));
    QCOMPARE(f.cursor(), Qt::ForbiddenCursor);
    // corner() is read again here and gives the grown map's corner, at x 239. That is 12 pixels
    // from the press at 227, so the release asks for 168 + 12 = 180 and keeps the size.
    f.release(corner(*map));
    QCOMPARE(map->picture.size(), QSize(180, 168));
}

void TestMouseEditing::nonSquareThermalAssistFromAFileStays()
{
    EditorCore f;
    PageItem* item = addGraphic(f.page(), DIS_THERMAL_ASSIST, QSize(91, 108), QPoint(100, 0));
    f.click(item->pos() + QPoint(2, 2));
    // A click in its corner is no resize.
    f.click(corner(*item));
    // The square is enforced when a resize happens, not when the item is selected or its corner
    // pressed.
    QCOMPARE(item->picture.size(), QSize(91, 108));
    QVERIFY(!f.modified());
}

void TestMouseEditing::hoverOverTheCornerOfTheSelectedMap()
{
    EditorCore f;
    PageItem* map = f.doubleClick(QStringLiteral("gra150"));
    QVERIFY(map);

    // Three pixels in from the corner, inside the resizing zone. No button is down, so the pointer
    // shape alone tells of the resize.
    f.moveTo(corner(*map) - QPoint(3, 3));
    QCOMPARE(f.cursor(), Qt::SizeFDiagCursor);
    f.moveTo(centreOf(*map));
    QCOMPARE(f.cursor(), Qt::ArrowCursor);
}

void TestMouseEditing::cursorLabels()
{
    EditorCore f;
    PageItem* item = f.placeAt(QStringLiteral("img23"), QPoint(100, 200));
    // The HSI takes its own fixed place at 47, 31 whatever point is asked for, which is why 100,
    // 60 below lies over it.
    QVERIFY(f.placeAt(QStringLiteral("gra060"), QPoint(0, 0)));

    f.moveTo(QPoint(10, 290));
    QCOMPARE(f.cursorLabels(), QPoint(10, 290));
    // Over an item: the place inside it.
    f.moveTo(item->pos() + QPoint(5, 7));
    QCOMPARE(f.cursorLabels(), QPoint(5, 7));
    // Over an instrument that takes no moves the page has lost the pointer.
    f.moveTo(QPoint(100, 60));
    QCOMPARE(f.cursorLabels(), QPoint(0, 0));
    // Held from the page and dragged past its right and bottom edges.
    f.press(QPoint(200, 300));
    // Beyond 240 and 320, so both labels fall to 0 though the button is still held; they count
    // again as soon as the pointer is back on the page.
    f.moveTo(QPoint(250, 330));
    QCOMPARE(f.panel.cursorX, QStringLiteral("0"));
    QCOMPARE(f.panel.cursorY, QStringLiteral("0"));
    f.moveTo(QPoint(230, 310));
    QCOMPARE(f.cursorLabels(), QPoint(230, 310));
    f.release(QPoint(230, 310));
    // The leave handler is called directly, since no real pointer leaves the page here.
    f.editor().VyxPageMouseLeave();
    QCOMPARE(f.panel.cursorX, QStringLiteral("0"));
    QCOMPARE(f.panel.cursorY, QStringLiteral("0"));
}

void TestMouseEditing::selectingAloneChangesNothing()
{
    EditorCore f;
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(100, 100));
    PageItem* map = f.placeAt(QStringLiteral("gra150"), QPoint(0, 140));
    PageItem* hsi = f.placeAt(QStringLiteral("gra060"), QPoint(0, 0));
    f.messages.inputAnswers = {QStringLiteral("Hi")};
    PageItem* text = f.placeAt(QStringLiteral("txt000"), QPoint(200, 5));
    QVERIFY(field && map && hsi && text);
    f.document().markSaved();
    // The page as it would be saved, kept to be compared byte for byte at the end.
    const QByteArray saved = EncodePageFile(f.page());

    for (PageItem* item : {field, map, hsi, text}) {
        // Items may cover one another, so the click goes to a point where this one is on top.
        f.click(f.visiblePoint(*item));
        QCOMPARE(f.page().selected(), item);
    }
    // A press in the map's corner without a drag.
    f.click(corner(*map));
    // Pressing the resizing corner without moving selects and leaves the size alone.
    QCOMPARE(f.page().selected(), map);
    // The empty page keeps the selection; the right button selects what it hits.
    f.click(QPoint(230, 120));
    f.click(f.visiblePoint(*field));
    QCOMPARE(f.page().selected(), field);
    f.press(f.visiblePoint(*text), Qt::RightButton);
    f.release(f.visiblePoint(*text), Qt::RightButton);
    QCOMPARE(f.page().selected(), text);

    QVERIFY(!f.modified());
    QVERIFY(f.document().undoStack().isClean());
    // Finds changes the history would not show, such as a size altered without an undo step.
    QCOMPARE(EncodePageFile(f.page()), saved);
}

void TestMouseEditing::smallJitterDoesNotMove()
{
    EditorCore f;
    PageItem* item = f.placeAt(QStringLiteral("img23"), QPoint(100, 100));
    const QPoint from = centreOf(*item);
    // The longest way along one axis that still counts as a click, taken from the editor's own
    // constant so the test follows it.
    const int under = PageEditor::DRAG_THRESHOLD - 1;

    f.press(from);
    f.moveTo(from + QPoint(under, 0));
    QCOMPARE(item->pos(), QPoint(100, 100));
    // Past the threshold the item catches up with the whole way travelled.
    f.moveTo(from + QPoint(under, 2));
    f.release(from + QPoint(under, 2));
    // The pixels held back are not lost: x gains all of `under`, not just what came after the
    // threshold.
    QCOMPARE(item->pos(), QPoint(100 + under, 102));
}

void TestMouseEditing::escapeCancels_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<bool>("corner");
    QTest::newRow("a move") << "img23" << false;
    QTest::newRow("a resize") << "gra150" << true;
}

void TestMouseEditing::escapeCancels()
{
    QFETCH(QString, sample);
    QFETCH(bool, corner);
    EditorCore f;
    PageItem* item = f.placeAt(sample, QPoint(10, 10));
    QVERIFY(item);
    f.document().markSaved();
    const QRect before = item->rect();
    // The test column `corner` hides the function of that name, so the function needs its `::`.
    const QPoint from = corner ? ::corner(*item) : item->pos() + QPoint(3, 3);

    f.press(from);
    f.moveTo(from + QPoint(30, 20));
    // Shows that the drag was under way; otherwise Escape would have nothing to cancel.
    QVERIFY(item->rect() != before);
    f.key(Qt::Key_Escape);
    QCOMPARE(item->rect(), before);
    QCOMPARE(f.panel.shown.x.value, before.left());
    QCOMPARE(f.panel.shown.width.value, before.width());
    // The rest of the drag moves nothing.
    f.moveTo(from + QPoint(50, 40));
    f.release(from + QPoint(50, 40));
    QCOMPARE(item->rect(), before);
    QVERIFY(!f.modified());
    // The one step is the placement: a cancelled drag leaves no entry in the history, and the item
    // stays selected.
    QCOMPARE(f.document().undoStack().count(), 1);
    QCOMPARE(f.page().selected(), item);
}

QTEST_MAIN(TestMouseEditing)
#include "test_mouseediting.moc"
