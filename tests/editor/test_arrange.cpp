// SPDX-License-Identifier: GPL-3.0-or-later
// Lining items up and spreading them: the rules on boxes, then the editor's
// steps on a page.
#include "editor/arrange.h"
#include "editorcore.h"
#include "model/definitions.h"

#include <QAction>
#include <QMenu>

using namespace vyx;
using namespace vyx::test;

using Boxes = QList<QRect>;
using Corners = QList<QPoint>;
// Feeds plain rectangles to aligned() and distributed() and compares the returned corners, then
// runs the same operations on placed items through the menu entries and keys of an EditorCore.
// freeBoxes() and corners() convert at the two ends, so a table row holds just rectangles, a
// reference and points. The editor tests look at positions, selection, undo text and the saved
// state, each on a core of its own. The metatype lets an Alignment be a column of a QTest table.
Q_DECLARE_METATYPE(Alignment)

class TestArrange : public QObject
{
    Q_OBJECT
private slots:
    void align_data();
    void align();
    void distribute_data();
    void distribute();
    void fixedAxesStay();
    void editorSteps_data();
    void editorSteps();
    void oneItemAlignsWithThePage();
    void menuAndKeys();
};

namespace {

// The empty braces leave the second member of Arrangeable at its default, which the tables below
// rely on as free to move on both axes.
std::vector<Arrangeable> freeBoxes(const Boxes& boxes)
{
    std::vector<Arrangeable> out;
    for (const QRect& box : boxes)
        out.push_back({box, {}});
    return out;
}

// QCOMPARE wants the same type on both sides, and the expected column is a QList. The order is
// kept: corner n belongs to box n.
Corners corners(const std::vector<QPoint>& points)
{
    return Corners(points.begin(), points.end());
}

} // namespace

void TestArrange::align_data()
{
    QTest::addColumn<Alignment>("alignment");
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<Corners>("expected");

    // The second box has odd sizes, 51 by 21, so that the rounding of a half shows in the centre
    // rows.
    const Boxes two = {QRect(10, 20, 30, 10), QRect(100, 200, 51, 21)};
    const QRect primary(50, 60, 40, 20);
    QTest::newRow("left") << Alignment::Left << primary << two << Corners{{50, 20}, {50, 200}};
    // The right edge meant is left plus width, 50 + 40 = 90, not QRect::right(), which is 89. So
    // 90 - 30 = 60 and 90 - 51 = 39.
    QTest::newRow("right") << Alignment::Right << primary << two << Corners{{60, 20}, {39, 200}};
    QTest::newRow("top") << Alignment::Top << primary << two << Corners{{10, 60}, {100, 60}};
    // The same downwards: 60 + 20 = 80, giving 80 - 10 = 70 and 80 - 21 = 59.
    QTest::newRow("bottom") << Alignment::Bottom << primary << two << Corners{{10, 70}, {100, 59}};
    // Centres: left plus half the width, rounded down (50 + 20 = 70).
    QTest::newRow("horizontal centres")
        << Alignment::HorizontalCentres << primary << two << Corners{{55, 20}, {45, 200}};
    // The centre is 60 + 10 = 70. Half of 10 is 5, giving 65; half of 21 is rounded down to 10,
    // giving 60.
    QTest::newRow("vertical centres")
        << Alignment::VerticalCentres << primary << two << Corners{{10, 65}, {100, 60}};
    // A box that would reach past the page comes back inside alone.
    QTest::newRow("right of a narrow item at the edge")
        << Alignment::Right << QRect(0, 0, 20, 20) << Boxes{QRect(100, 0, 50, 10)}
        << Corners{{0, 0}};
    QTest::newRow("bottom of the page") << Alignment::Bottom << QRect(0, 0, MAXX, MAXY)
                                        << Boxes{QRect(7, 8, 20, 30)} << Corners{{7, 290}};
    // Half the page width is 120 and half of 21 is rounded down to 10: 120 - 10 = 110.
    QTest::newRow("centre of the page") << Alignment::HorizontalCentres << QRect(0, 0, MAXX, MAXY)
                                        << Boxes{QRect(7, 8, 21, 30)} << Corners{{110, 8}};
}

void TestArrange::align()
{
    QFETCH(Alignment, alignment);
    QFETCH(QRect, reference);
    QFETCH(Boxes, boxes);
    QFETCH(Corners, expected);
    QCOMPARE(corners(aligned(freeBoxes(boxes), alignment, reference)), expected);
}

// The two outer boxes stay and the inner ones move. Corners are listed in the order the boxes were
// given, not in their order on the page. With uneven space the position is rounded, not the gap:
// 10 + 3.33 gives 13, and 10 + 3.33 + 5 + 3.33 = 21.67 gives 22, where adding gaps of 3 would give
// 21.
void TestArrange::distribute_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<Corners>("expected");

    // Widths 10, 20, 30 between 0 and 100: 40 pixels of space, 20 a gap.
    QTest::newRow("three across") << true
                                  << Boxes{QRect(0, 0, 10, 5), QRect(70, 9, 30, 5),
                                           QRect(15, 3, 20, 5)}
                                  << Corners{{0, 0}, {70, 9}, {30, 3}};
    // Heights 10, 5, 5 and 10 between 0 and 40: 10 pixels over three gaps,
    // 3, 4 and 3 once rounded.
    QTest::newRow("uneven space, four down")
        << false
        << Boxes{QRect(0, 0, 5, 10), QRect(0, 12, 5, 5), QRect(0, 14, 5, 5), QRect(0, 30, 5, 10)}
        << Corners{{0, 0}, {0, 13}, {0, 22}, {0, 30}};
    // Both boxes are outer ones, so there is nothing between them to move.
    QTest::newRow("two stay") << true << Boxes{QRect(0, 0, 10, 5), QRect(50, 0, 10, 5)}
                              << Corners{{0, 0}, {50, 0}};
    // Overlapping boxes get gaps below nothing: equal overlaps.
    QTest::newRow("crowded") << true
                             << Boxes{QRect(0, 0, 20, 5), QRect(5, 0, 20, 5), QRect(20, 0, 20, 5)}
                             << Corners{{0, 0}, {10, 0}, {20, 0}};
}

void TestArrange::distribute()
{
    QFETCH(bool, horizontal);
    QFETCH(Boxes, boxes);
    QFETCH(Corners, expected);
    QCOMPARE(corners(distributed(freeBoxes(boxes), horizontal ? Qt::Horizontal : Qt::Vertical)),
             expected);
}

void TestArrange::fixedAxesStay()
{
    // The second box may move up and down only: it keeps its x.
    const std::vector<Arrangeable> boxes = {{QRect(10, 20, 30, 10), {}},
                                            {QRect(100, 200, 50, 20), {false, true}}};
    // The reference asks for x 50, but the second box keeps its 100 and still has its place in the
    // result.
    QCOMPARE(corners(aligned(boxes, Alignment::Left, QRect(50, 60, 40, 20))),
             Corners({{50, 20}, {100, 200}}));
    // On its free axis the same box follows: y goes from 200 to 60.
    QCOMPARE(corners(aligned(boxes, Alignment::Top, QRect(50, 60, 40, 20))),
             Corners({{10, 60}, {100, 60}}));
}

void TestArrange::editorSteps_data()
{
    // The object name of the menu entry; the other column is the text its undo step must carry.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("step");
    QTest::newRow("align left") << "alignLeft"
                                << "Align left edges";
    QTest::newRow("align vertical centres") << "alignVerticalCentres"
                                            << "Align vertical centres";
    QTest::newRow("distribute vertically") << "distributeVertically"
                                           << "Distribute vertically";
}

void TestArrange::editorSteps()
{
    QFETCH(QString, action);
    QFETCH(QString, step);
    EditorCore f;
    // The three x differ and the gaps down the page are uneven, so each row of the table has
    // something to move.
    PageItem* a = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    PageItem* b = f.placeAt(QStringLiteral("img26"), QPoint(40, 90));
    PageItem* c = f.placeAt(QStringLiteral("img27"), QPoint(25, 250));
    QVERIFY(a && b && c);
    // The second argument is the primary item, the reference for aligning. It is neither first nor
    // last on the page, and the list order is checked again at the end.
    f.editor().select({a, c, b}, b);
    // Marked saved after the placing, so that a single undo must lead back to an unmodified page.
    f.document().markSaved();
    const QList<QPoint> before = {a->pos(), b->pos(), c->pos()};

    QAction* entry = f.editor().alignMenu()->findChild<QAction*>(action);
    QVERIFY(entry);
    // The menu is not opened here, so the signal it sends before showing is sent by hand. A
    // disabled entry would ignore trigger().
    emit f.editor().alignMenu()->aboutToShow();
    QVERIFY(entry->isEnabled());
    entry->trigger();

    // Three steps for the placing and one for the whole group, however many items moved.
    QCOMPARE(f.document().undoStack().count(), 4);
    QCOMPARE(f.document().undoStack().undoText(), step);
    // Without this, a step that moved nothing would pass the undo check below.
    QVERIFY(QList<QPoint>({a->pos(), b->pos(), c->pos()}) != before);
    // The selection stays as it was, primary and all.
    QCOMPARE(f.selectedNames(), QStringList({a->name(), c->name(), b->name()}));
    f.editor().undo();
    QCOMPARE(QList<QPoint>({a->pos(), b->pos(), c->pos()}), before);
    QVERIFY(!f.modified());
}

void TestArrange::oneItemAlignsWithThePage()
{
    EditorCore f;
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    QVERIFY(field);
    f.key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    // With one item selected the page is the reference. Only x changes.
    QCOMPARE(field->pos(), QPoint(MAXX - field->width(), 10));
    f.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // Each half is rounded by itself: a height of 21 on a page 320 high gives 160 - 10 = 150,
    // where (320 - 21) / 2 would give 149.
    QCOMPARE(field->pos(), QPoint(MAXX - field->width(), MAXY / 2 - field->height() / 2));
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Align vertical centres"));
    // Distributing needs three.
    emit f.editor().alignMenu()->aboutToShow();
    QVERIFY(!f.editor().alignMenu()->findChild<QAction*>("distributeVertically")->isEnabled());
}

void TestArrange::menuAndKeys()
{
    EditorCore f;
    // Under "Align" in the item menu and the page menu, each entry with its keys.
    QVERIFY(f.editor().itemMenu()->actions().contains(f.editor().alignMenu()->menuAction()));
    QVERIFY(f.editor().pageMenu()->actions().contains(f.editor().alignMenu()->menuAction()));
    QStringList keys;
    for (const QAction* action : f.editor().alignMenu()->actions()) {
        // Separators are actions too and would add empty strings to the list.
        if (!action->isSeparator())
            keys << action->shortcut().toString();
    }
    // toString() gives the portable form, so these names hold on each platform.
    QCOMPARE(keys,
             QStringList({"Ctrl+Shift+Left", "Ctrl+Shift+Right", "Ctrl+Shift+Up", "Ctrl+Shift+Down",
                          "Ctrl+Shift+H", "Ctrl+Shift+V", "Ctrl+Alt+H", "Ctrl+Alt+V"}));
    // Nothing selected: the keys do nothing.
    f.key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    // No empty step is left on the stack either.
    QCOMPARE(f.document().undoStack().count(), 0);
}

// The class with Q_OBJECT stands in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestArrange)
#include "test_arrange.moc"
