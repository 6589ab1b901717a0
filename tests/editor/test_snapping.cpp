// SPDX-License-Identifier: GPL-3.0-or-later
// Snapping while moving and resizing: the index of lines, then drags on a page.
#include "editor/snapping.h"
#include "editorcore.h"
#include "model/definitions.h"

#include <QAction>
#include <QMenu>

using namespace vyx;
using namespace vyx::test;

using Lines = QList<int>;

// Checks snapping on two levels. The index tests give SnapIndex and SpacingIndex plain lines and
// boxes in page pixels and compare the offsets, lines and gaps that come back. The drag tests send
// mouse events to an EditorCore and look at where the item lands. Guides and spacing marks live
// only as long as the gesture, so they are read between the last move and the release. The zoom
// matters too: the more the page is enlarged, the fewer page pixels a snap reaches across.
class TestSnapping : public QObject
{
    Q_OBJECT
private slots:
    void index_data();
    void index();
    void dragSnapsAndShowsItsGuide_data();
    void dragSnapsAndShowsItsGuide();
    void groupSnapsByItsBox();
    void resizeSnapsTheCorner();
    void checkKeptInTheSettings();
    void equalSpacing_data();
    void equalSpacing();
    void dragShowsEqualGaps();
};

namespace {

// The map at 50, 60, 100 x 80: lines at x 50, 100, 150 and y 60, 100, 140,
// beside the page's own at x 0, 120, 240 and y 0, 160, 320.
PageItem* placeMap(Page& page)
{
    return page.addItem(makeGraphicItem(findInstrugraph(15, 0), QSize(100, 80), QPoint(50, 60)));
}

// "H 20,0 10x20": a mark as the tables write it, sorted for comparing.
QStringList written(const std::vector<SpacingMark>& marks)
{
    QStringList out;
    for (const SpacingMark& mark : marks)
        out << QStringLiteral("%1 %2,%3 %4x%5")
                   .arg(mark.axis == Qt::Horizontal ? "H" : "V")
                   .arg(mark.gap.x())
                   .arg(mark.gap.y())
                   .arg(mark.gap.width())
                   .arg(mark.gap.height());
    // Sorted as text, so a comparison doesn't hang on the order in which the marks are found;
    // expected lists must be in that order too.
    out.sort();
    return out;
}

} // namespace

void TestSnapping::index_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<Lines>("edges");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Lines>("lines");

    // The offset is what must be added to the edges: 3 is 3 pixels from the page's line at 0, so
    // it is 0 - 3 = -3, while 21 and 40 have no line within 4.
    QTest::newRow("page's left edge") << true << Lines{3, 21, 40} << 4 << true << -3 << Lines{0};
    QTest::newRow("nothing near") << true << Lines{10, 25, 40} << 4 << false << 0 << Lines{};
    // 117 is 3 short of the page's centre line at 120, 51 is 1 past the map's edge at 50. The
    // smaller distance decides for the whole box, and at 116 the other edge then lies on no line.
    QTest::newRow("the nearest wins") << true << Lines{117, 51} << 4 << true << -1 << Lines{50};
    QTest::newRow("an item's centre") << false << Lines{97} << 4 << true << 3 << Lines{100};
    QTest::newRow("page's bottom edge")
        << false << Lines{280, 300, 318} << 4 << true << 2 << Lines{320};
    // The same width as the map: both edges and the centre land on its lines.
    QTest::newRow("box on box") << true << Lines{52, 102, 152} << 4 << true << -2
                                << Lines{50, 100, 150};
    // The nearest line is at 60, 5 away, one more than allowed.
    QTest::newRow("past the distance") << false << Lines{55} << 4 << false << 0 << Lines{};
    // An offset of 0 is still a snap: 100 lies on the map's centre line, so the line is reported
    // though nothing moves.
    QTest::newRow("distance nought: only a line it lies on")
        << true << Lines{99, 100} << 0 << true << 0 << Lines{100};
}

void TestSnapping::index()
{
    QFETCH(bool, horizontal);
    QFETCH(Lines, edges);
    QFETCH(int, tolerance);
    QFETCH(bool, snaps);
    QFETCH(int, offset);
    QFETCH(Lines, lines);

    Page page;
    QVERIFY(placeMap(page));
    // The moving item's own lines are left out.
    PageItem* moving = page.addItem(
        makeNumericItem(23, defaultAttributes(findInstrument(23)), QPoint(edges.first(), 3)));
    // The moving item's left edge stands on the first edge asked about. Were its own lines in the
    // index, the horizontal rows would find one at distance 0 and never move.
    const SnapIndex snaps_(page, {moving});
    const Qt::Orientation axis = horizontal ? Qt::Horizontal : Qt::Vertical;
    std::optional<SnapIndex::Snap> snap;
    // A braced list has its length fixed in the source, so each number of edges in the table, one
    // to three, needs its own call.
    switch (edges.size()) {
    case 1:
        snap = snaps_.snap(axis, {edges[0]}, tolerance);
        break;
    case 2:
        snap = snaps_.snap(axis, {edges[0], edges[1]}, tolerance);
        break;
    default:
        snap = snaps_.snap(axis, {edges[0], edges[1], edges[2]}, tolerance);
        break;
    }
    QCOMPARE(snap.has_value(), snaps);
    // Both sides agree that there is no snap; the optional is empty and must not be read.
    if (!snap)
        return;
    QCOMPARE(snap->offset, offset);
    QCOMPARE(Lines(snap->lines.begin(), snap->lines.end()), lines);
}

void TestSnapping::dragSnapsAndShowsItsGuide_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("left");

    // Dragged to 48: two page pixels from the map's left edge, three from
    // the page's centre line with its right edge.
    QTest::newRow("at 1:1 it snaps") << 1 << false << 50;
    QTest::newRow("Alt lets go") << 1 << true << 48;
    QTest::newRow("at 2x two pixels still snap") << 2 << false << 50;
    // The field stays at 8 + 40 = 48: the 2 pixels to the map's edge, still within reach at 2x,
    // are too many here.
    QTest::newRow("at 4x one pixel is too far") << 4 << false << 48;
}

void TestSnapping::dragSnapsAndShowsItsGuide()
{
    QFETCH(int, zoom);
    QFETCH(bool, alt);
    QFETCH(int, left);
    EditorCore f;
    f.editor().setSnapping(true);
    QVERIFY(placeMap(f.page()));
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(8, 213));
    QVERIFY(field);
    // The table rests on this width: at 48 the right edge is at 48 + 69 = 117, 3 from the centre
    // line at 120, so the map's edge, 2 away, wins.
    QCOMPARE(field->width(), 69);
    const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;

    const QPoint from = f.visiblePoint(*field);
    f.editor().VyxPageMouseDown(from, Qt::LeftButton, Qt::NoModifier, zoom);
    f.moveTo(from + QPoint(20, 0), modifiers);
    f.moveTo(from + QPoint(40, 0), modifiers);
    QCOMPARE(field->left, left);
    const std::vector<SnapGuide> guides = f.editor().guides();
    // Looked up, not compared as a whole, since the field may lie on other lines as well.
    // Qt::Horizontal is the axis of the coordinate, x = 50; the line itself runs down the page.
    if (left == 50)
        QVERIFY(std::find(guides.begin(), guides.end(), SnapGuide{Qt::Horizontal, 50}) !=
                guides.end());
    else
        QVERIFY(guides.empty());
    // Released without Alt in the Alt row too: the release must keep what the last move gave and
    // not snap anew.
    f.release(from + QPoint(40, 0));
    QCOMPARE(field->left, left);
    QVERIFY(f.editor().guides().empty());
}

void TestSnapping::groupSnapsByItsBox()
{
    EditorCore f;
    f.editor().setSnapping(true);
    PageItem* a = f.placeAt(QStringLiteral("img23"), QPoint(10, 200));
    PageItem* b = f.placeAt(QStringLiteral("img26"), QPoint(30, 260));
    QVERIFY(a && b);
    f.editor().select({a, b}, b);
    const QRect box = a->rect() | b->rect();
    // The group's bottom edge lands 2 pixels short of the page's.
    const int down = MAXY - 2 - (box.top() + box.height());
    const QPoint from = f.visiblePoint(*b);
    f.dragMouse(from, from + QPoint(0, down));
    // QRect::bottom() is the last row inside the box, so 1 is added to get the edge that snaps.
    QCOMPARE((a->rect() | b->rect()).bottom() + 1, MAXY);
    // The distance between the two is unchanged, so the snap moved both by the same amount.
    QCOMPARE(a->pos() - b->pos(), QPoint(10, 200) - QPoint(30, 260));
}

void TestSnapping::resizeSnapsTheCorner()
{
    EditorCore f;
    f.editor().setSnapping(true);
    PageItem* map =
        f.page().addItem(makeGraphicItem(findInstrugraph(15, 0), QSize(150, 130), QPoint(10, 60)));
    QVERIFY(map);
    // The right edge dragged from 160 to 238, 2 short of the page's edge;
    // the bottom edge to 195, near no line.
    const QPoint corner = map->rect().bottomRight();
    // The click selects the map first; the drag from the same corner then resizes it.
    f.click(corner);
    f.dragMouse(corner, corner + QPoint(78, 5));
    // Each axis snaps by itself: 150 + 78 = 228 wide becomes 230 to reach the page's edge at 240,
    // while 130 + 5 = 135 stays.
    QCOMPARE(map->picture.size(), QSize(230, 135));
}

void TestSnapping::checkKeptInTheSettings()
{
    EditorCore f;
    QVERIFY(f.editor().snapping());
    QAction* check = f.editor().snapAction();
    QVERIFY(check->isChecked());
    QVERIFY(f.editor().pageMenu()->actions().contains(check));
    check->trigger();
    QVERIFY(!f.editor().snapping());
    QVERIFY(!f.document().settings().snapping());
    // A second Settings on the same path reads the file afresh, so the choice was stored and not
    // just held in memory.
    QVERIFY(!Settings(f.document().settings().path()).snapping());

    // Off, a drag goes where the pointer takes it.
    QVERIFY(placeMap(f.page()));
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(8, 213));
    const QPoint from = f.visiblePoint(*field);
    f.dragMouse(from, from + QPoint(40, 0));
    // With snapping on, the same drag ends at 50.
    QCOMPARE(field->left, 48);
}

void TestSnapping::equalSpacing_data()
{
    QTest::addColumn<QList<QRect>>("staying");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QStringList>("marks");

    const QRect a(0, 0, 20, 20);
    const QRect b(30, 0, 20, 20);
    QTest::newRow("the gap of two that stay") << QList<QRect>{a, b} << QRect(60, 0, 20, 20)
                                              << QStringList{"H 20,0 10x20", "H 50,0 10x20"};
    // Equal means exactly equal: gaps of 10 and 11 give no marks, with no tolerance as there is
    // for lines.
    QTest::newRow("one pixel off") << QList<QRect>{a, b} << QRect(61, 0, 20, 20) << QStringList{};
    // 35 - 20 and 70 - 55 are both 15. The gap of 50 between the two outer boxes is not marked, as
    // the box stands in it.
    QTest::newRow("centred between two; their gap holds the box")
        << QList<QRect>{a, QRect(70, 0, 20, 20)} << QRect(35, 0, 20, 20)
        << QStringList{"H 20,0 15x20", "H 55,0 15x20"};
    QTest::newRow("not on their line")
        << QList<QRect>{a, b} << QRect(60, 40, 20, 20) << QStringList{};
    QTest::newRow("down the page") << QList<QRect>{a, QRect(0, 30, 20, 20)} << QRect(0, 60, 20, 20)
                                   << QStringList{"V 0,20 20x10", "V 0,50 20x10"};
    QTest::newRow("touching is no gap")
        << QList<QRect>{a, QRect(20, 0, 20, 20)} << QRect(40, 0, 20, 20) << QStringList{};
    // A mark covers only the rows both neighbours share: 0 to 40 and 10 to 20 have 10 to 20 in
    // common, so it starts at y 10 and is 10 high.
    QTest::newRow("as high as the two beside it share")
        << QList<QRect>{QRect(0, 0, 20, 40), QRect(30, 10, 20, 10)} << QRect(60, 0, 20, 20)
        << QStringList{"H 20,10 10x10", "H 50,10 10x10"};
}

void TestSnapping::equalSpacing()
{
    QFETCH(QList<QRect>, staying);
    QFETCH(QRect, box);
    QFETCH(QStringList, marks);
    QCOMPARE(written(SpacingIndex({staying.begin(), staying.end()}).marks(box)), marks);
}

void TestSnapping::dragShowsEqualGaps()
{
    EditorCore f;
    f.editor().setSnapping(true);
    PageItem* a = f.placeAt(QStringLiteral("img23"), QPoint(0, 10));
    QVERIFY(a);
    PageItem* b = f.placeAt(QStringLiteral("img26"), QPoint(a->width() + 6, 10));
    QVERIFY(b);
    PageItem* c = f.placeAt(QStringLiteral("img27"), QPoint(165, 10));
    QVERIFY(c);
    // C dragged to 6 pixels right of B; at 8x only lines it lies on would snap.
    const int travel = b->left + b->width() + 6 - c->left;
    const QPoint from = f.visiblePoint(*c);
    // Alt goes first and is cancelled, which puts C back where it was, so `from` and `travel` hold
    // for the second pass too.
    for (const bool alt : {true, false}) {
        f.editor().VyxPageMouseDown(from, Qt::LeftButton, Qt::NoModifier, 8);
        const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
        f.moveTo(from + QPoint(travel / 2, 0), modifiers);
        f.moveTo(from + QPoint(travel, 0), modifiers);
        QCOMPARE(c->left, b->left + b->width() + 6);
        const QStringList marks = written(f.editor().spacingMarks());
        if (alt) {
            QVERIFY(marks.isEmpty());
            QVERIFY(f.editor().cancelGesture());
            continue;
        }
        // B's gaps to A and to C, as high as the shorter fields.
        QStringList expected{QStringLiteral("H %1,10 6x44").arg(a->width()),
                             QStringLiteral("H %1,10 6x44").arg(b->left + b->width())};
        // Text order is not page order: a gap that starts at 100 or beyond sorts before A's at 69.
        expected.sort();
        QCOMPARE(marks, expected);
        f.release(from + QPoint(travel, 0));
        QVERIFY(f.editor().spacingMarks().empty());
    }
}

QTEST_MAIN(TestSnapping)
#include "test_snapping.moc"
