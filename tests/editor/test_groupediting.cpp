// SPDX-License-Identifier: GPL-3.0-or-later
// Acting on several selected items: moving by drag and by keys as a group,
// deleting, restacking, copying and pasting, each one step of the history.
#include "editor/itemcopy.h"
#include "editorcore.h"
#include "model/definitions.h"
#include "model/pagefile.h"
#include "render/itemfactory.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

using namespace vyx;
using namespace vyx::test;

// Drives the editor through simulated mouse, keys and direct calls, then compares item positions,
// stacking order, selection and undo history with worked-out values. Each test builds its own
// editor and page, so no state passes between tests. The usual path is to place sample items,
// select them, take a snapshot of positions or names, act, compare, and often undo and compare
// again. Placing an item is itself a history step, so expected step counts include the placements,
// except where the document is cleared or the count is taken from the saved mark.
class TestGroupEditing : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs these by name: the slot ending in _data fills a table, and its namesake then
    // runs once for each row. Renaming one without the other breaks the pair.
    void dragKeepsTheGroupInside_data();
    void dragKeepsTheGroupInside();
    void fixedAxesHoldTheGroup_data();
    void fixedAxesHoldTheGroup();
    void escapePutsTheGroupBack();
    void keysMoveTheGroup_data();
    void keysMoveTheGroup();
    void deleteAsksOnceNamingTheCount();
    void restackingKeepsTheGroupsOrder();
    void copyAndPasteKeepRelativePlaces();
    void pasteOnTheSamePageTakesWhatFits();
    void pasteNamesWhatThePageHasAlready_data();
    void pasteNamesWhatThePageHasAlready();
};

namespace {

// The positions of the items, in the order given.
QList<QPoint> positions(const std::vector<PageItem*>& items)
{
    // Holds copies of the points, so a list taken before an action stays as it was while the items
    // move.
    QList<QPoint> out;
    for (const PageItem* item : items)
        out << item->pos();
    return out;
}

QList<QPoint> movedBy(const QList<QPoint>& places, QPoint delta)
{
    QList<QPoint> out;
    for (QPoint p : places)
        out << p + delta;
    return out;
}

// A field at 10, 10 and one at 60, 100, both selected, the page saved.
struct TwoSelected
{
    // The members below are initialised before this body runs, so both items already exist here. B
    // is made the primary. The two placements leave two steps in the history, and marking the page
    // saved afterwards makes that the state to which an undo must return for the page to count as
    // unmodified.
    TwoSelected()
    {
        f.editor().select({a, b}, b);
        f.document().markSaved();
    }
    std::vector<PageItem*> items() const { return {a, b}; }

    // Must stay declared before a and b: members are initialised in declaration order, and both of
    // those call placeAt on it.
    EditorCore f;
    PageItem* a = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    PageItem* b = f.placeAt(QStringLiteral("img26"), QPoint(60, 100));
};

} // namespace

void TestGroupEditing::dragKeepsTheGroupInside_data()
{
    QTest::addColumn<QPoint>("drag");
    // Where the group's bounding box comes to rest: -1 for "the drag's own".
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");

    // With -1 on all four sides the group simply moves by the drag.
    QTest::newRow("inside") << QPoint(20, 5) << -1 << -1 << -1 << -1;
    // A starts at x 10, so the box can go only 10 to the left: a drag of -50, 3 becomes -10, 3. B
    // moves by the same amount, from 60, 100 to 50, 103, although it had room for more.
    QTest::newRow("past the left edge") << QPoint(-50, 3) << 0 << -1 << -1 << -1;
    QTest::newRow("past the top edge") << QPoint(4, -80) << -1 << 0 << -1 << -1;
    QTest::newRow("past the right edge") << QPoint(300, 0) << -1 << -1 << MAXX << -1;
    QTest::newRow("past the bottom edge") << QPoint(0, 400) << -1 << -1 << -1 << MAXY;
    // Each axis is limited on its own, so being stopped at the left does not change how far the
    // group goes down.
    QTest::newRow("past a corner") << QPoint(-90, 500) << 0 << -1 << -1 << MAXY;
}

void TestGroupEditing::dragKeepsTheGroupInside()
{
    QFETCH(QPoint, drag);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    TwoSelected t;
    const QList<QPoint> before = positions(t.items());
    // Taken before the drag, since the limits below are worked out from where the box started.
    const QRect box = t.a->rect() | t.b->rect();

    // The press is on A: the group follows it, nothing clamped while held.
    const QPoint from = t.f.visiblePoint(*t.a);
    t.f.dragMouse(from, from + drag);

    // Starts as the full drag; each side given in the row then replaces the movement on its axis.
    // No row names two opposite sides, so no value is overwritten.
    QPoint moved = drag;
    if (left >= 0)
        moved.rx() = left - box.left();
    // Left plus width is used because QRect::right() is one less than that. The box may therefore
    // end exactly at MAXX, its last column being MAXX - 1.
    if (right >= 0)
        moved.rx() = right - (box.left() + box.width());
    if (top >= 0)
        moved.ry() = top - box.top();
    if (bottom >= 0)
        moved.ry() = bottom - (box.top() + box.height());
    QCOMPARE(positions(t.items()), movedBy(before, moved));
    // The item pressed became the primary.
    QCOMPARE(t.f.selectedNames(), QStringList({t.b->name(), t.a->name()}));
    QCOMPARE(t.f.page().selected(), t.a);
    // Two placements and one move: the whole group moves in a single step.
    QCOMPARE(t.f.document().undoStack().count(), 3);
    QCOMPARE(t.f.document().undoStack().undoText(), QStringLiteral("Move 2 items"));
    t.f.editor().undo();
    QCOMPARE(positions(t.items()), before);
    QVERIFY(!t.f.modified());
    // Undoing the move leaves both items selected.
    QCOMPARE(t.f.editor().selection().size(), std::size_t(2));
}

void TestGroupEditing::fixedAxesHoldTheGroup_data()
{
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QPoint>("moved");
    // The wide compass keeps x 0, the HSI its place on both axes.
    QTest::newRow("with the wide compass: up and down only") << "gra030" << QPoint(0, 40);
    QTest::newRow("with the HSI: not at all") << "gra060" << QPoint(0, 0);
}

void TestGroupEditing::fixedAxesHoldTheGroup()
{
    QFETCH(QString, fixed);
    QFETCH(QPoint, moved);
    EditorCore f;
    PageItem* free = f.placeAt(QStringLiteral("img23"), QPoint(100, 200));
    PageItem* held = f.placeAt(fixed, QPoint(0, 140));
    // On failure QVERIFY returns from the test, so a null item is never dereferenced below.
    QVERIFY(free && held);
    f.editor().select({free, held}, free);
    // Read back from the items instead of reusing the points passed in, so the comparison holds
    // wherever the held item was put.
    const QList<QPoint> before = positions({free, held});

    const QPoint from = f.visiblePoint(*free);
    // The drag has a part on both axes, so a held axis shows as a missing part: 30, 40 becomes 0,
    // 40 with the compass and 0, 0 with the HSI.
    f.dragMouse(from, from + QPoint(30, 40));
    QCOMPARE(positions({free, held}), movedBy(before, moved));
    // The keys move it along the same axes.
    f.key(Qt::Key_Right);
    f.key(Qt::Key_Down);
    // Right adds nothing in either row. Down adds one where the vertical axis is free, giving 0,
    // 41 in total for the compass, and nothing for the HSI.
    QCOMPARE(positions({free, held}), movedBy(before, moved + QPoint(0, moved.y() ? 1 : 0)));
}

void TestGroupEditing::escapePutsTheGroupBack()
{
    TwoSelected t;
    const QList<QPoint> before = positions(t.items());
    const QPoint from = t.f.visiblePoint(*t.b);
    t.f.press(from);
    t.f.moveTo(from + QPoint(30, 30));
    // Shows that the drag was really under way; without this, the check after Escape would also
    // pass if nothing had ever moved.
    QCOMPARE(positions(t.items()), movedBy(before, QPoint(30, 30)));
    t.f.key(Qt::Key_Escape);
    // The button is still down when Escape is pressed, so its release comes afterwards and must
    // not complete the move.
    t.f.release(from + QPoint(30, 30));
    QCOMPARE(positions(t.items()), before);
    // Only the two placements: a cancelled drag leaves no step behind.
    QCOMPARE(t.f.document().undoStack().count(), 2);
    QVERIFY(!t.f.modified());
}

void TestGroupEditing::keysMoveTheGroup_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("times");
    QTest::addColumn<QPoint>("moved");

    // A plain arrow moves by 1, one with Shift by 10.
    QTest::newRow("right twice") << int(Qt::Key_Right) << false << 2 << QPoint(2, 0);
    QTest::newRow("down by ten") << int(Qt::Key_Down) << true << 1 << QPoint(0, 10);
    // A stops at the left edge, and B with it.
    QTest::newRow("left into the edge") << int(Qt::Key_Left) << true << 3 << QPoint(-10, 0);
    // Fifteen presses are asked for, but A starts at y 10: ten move the group and the last five
    // find no room. They must not add steps either, as the count is the same for every row.
    QTest::newRow("up into the edge") << int(Qt::Key_Up) << false << 15 << QPoint(0, -10);
}

void TestGroupEditing::keysMoveTheGroup()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(int, times);
    QFETCH(QPoint, moved);
    TwoSelected t;
    const QList<QPoint> before = positions(t.items());
    for (int i = 0; i < times; ++i)
        t.f.key(Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(positions(t.items()), movedBy(before, moved));
    // Nudges in a row are one step.
    QCOMPARE(t.f.document().undoStack().count(), 3);
    QCOMPARE(t.f.document().undoStack().undoText(), QStringLiteral("Move 2 items"));
    t.f.editor().undo();
    QCOMPARE(positions(t.items()), before);
}

void TestGroupEditing::deleteAsksOnceNamingTheCount()
{
    TwoSelected t;
    // Answers are queued before the action that asks. The first round refuses, and both items must
    // remain.
    t.f.messages.confirmAnswers = {false};
    t.f.key(Qt::Key_Delete);
    QCOMPARE(t.f.messages.texts(), QStringList(QStringLiteral("Delete 2 items?")));
    QCOMPARE(t.f.page().items().size(), std::size_t(2));

    // Copied before the delete, so the checks after the undo need not go through the item
    // pointers.
    const QStringList names = {t.a->name(), t.b->name()};
    t.f.messages.clear();
    t.f.messages.confirmAnswers = {true};
    // The first round used the Delete key; this one calls the editor directly and must ask just as
    // often, once.
    t.f.editor().deleteSelected();
    QCOMPARE(t.f.messages.texts().size(), 1);
    QVERIFY(t.f.page().items().empty());
    QVERIFY(t.f.editor().selection().isEmpty());
    QCOMPARE(t.f.document().undoStack().undoText(), QStringLiteral("Delete 2 items"));

    // Undone, both come back at their places in the stack, selected.
    t.f.editor().undo();
    QCOMPARE(t.f.page().items().size(), std::size_t(2));
    QCOMPARE(t.f.page().items().front()->name(), names.first());
    QCOMPARE(t.f.selectedNames(), names);
    QVERIFY(!t.f.modified());
}

void TestGroupEditing::restackingKeepsTheGroupsOrder()
{
    EditorCore f;
    std::vector<PageItem*> items;
    for (const char* sample : {"img23", "img26", "img27", "img28"})
        items.push_back(f.placeAt(QString::fromLatin1(sample), QPoint(10, 10)));
    f.document().markSaved();
    // Reads the page afresh at each call, from the back of the stack to the front, so the last
    // name is the item on top.
    const auto stack = [&f] {
        QStringList names;
        for (const auto& item : f.page().items())
            names << item->name();
        return names;
    };
    // VF01 and VF03 selected.
    f.editor().select({items[2], items[0]}, items[0]);
    // The selection lists VF03 before VF01, yet VF01 ends up below VF03: their order in the stack
    // decides, not the order of selection.
    f.editor().bringSelectedToFront();
    QCOMPARE(stack(), QStringList({"VF02", "VF04", "VF01", "VF03"}));
    f.editor().sendSelectedToBack();
    QCOMPARE(stack(), QStringList({"VF01", "VF03", "VF02", "VF04"}));
    // One step each, named for the group; the page file is not edited.
    QCOMPARE(f.editor().undoAction()->text(), QStringLiteral("Undo Send 2 items to back"));
    QVERIFY(!f.modified());
    f.editor().undo();
    QCOMPARE(stack(), QStringList({"VF02", "VF04", "VF01", "VF03"}));
    f.editor().undo();
    QCOMPARE(stack(), QStringList({"VF01", "VF02", "VF03", "VF04"}));
    QVERIFY(!f.modified());
}

void TestGroupEditing::copyAndPasteKeepRelativePlaces()
{
    EditorCore f;
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(10, 20));
    PageItem* map = f.placeAt(QStringLiteral("gra150"), QPoint(70, 120));
    // Has to be queued before the text item is placed, since placing it asks for its text.
    f.messages.inputAnswers = {QStringLiteral("HI")};
    PageItem* text = f.placeAt(QStringLiteral("txt100"), QPoint(5, 290));
    QVERIFY(field && map && text);
    f.editor().select({field, map, text}, text);
    f.editor().copySelected();
    // Saved as plain points because the document is cleared before they are compared.
    const QList<QPoint> places = positions({field, map, text});

    const QString path = f.saveAs(QStringLiteral("empty.dat"));
    // Also empties the history, which is why the paste is later expected to be the only step. The
    // copy must outlive this.
    f.document().clear();
    f.messages.clear();
    f.editor().paste();
    QCOMPARE(f.messages.texts(), QStringList());
    QCOMPARE(f.page().items().size(), std::size_t(3));
    QCOMPARE(f.document().undoStack().count(), 1);
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Paste 3 items"));
    std::vector<PageItem*> pasted;
    for (const auto& item : f.page().items())
        pasted.push_back(item.get());
    // Each at its place, in the order the page file keeps them.
    QList<QPoint> pastedPlaces = positions(pasted);
    QList<QPoint> copiedPlaces = places;
    // The page may keep the items in another order than they were selected, so both lists are
    // sorted by x, then y, before comparing. QPoint has no ordering of its own, hence the pairs.
    const auto leftToRight = [](QPoint p, QPoint q) {
        return std::pair(p.x(), p.y()) < std::pair(q.x(), q.y());
    };
    std::sort(pastedPlaces.begin(), pastedPlaces.end(), leftToRight);
    std::sort(copiedPlaces.begin(), copiedPlaces.end(), leftToRight);
    QCOMPARE(pastedPlaces, copiedPlaces);
    QCOMPARE(f.editor().selection().size(), std::size_t(3));
    f.editor().undo();
    QVERIFY(f.page().items().empty());
    QVERIFY(!path.isEmpty());
}

void TestGroupEditing::pasteOnTheSamePageTakesWhatFits()
{
    EditorCore f;
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(10, 20));
    f.messages.inputAnswers = {QStringLiteral("HI"), QStringLiteral("HO")};
    PageItem* hi = f.placeAt(QStringLiteral("txt100"), QPoint(5, 290));
    PageItem* ho = f.placeAt(QStringLiteral("txt000"), QPoint(100, 200));
    QVERIFY(field && hi && ho);
    f.editor().select({field, hi, ho}, ho);
    f.editor().copySelected();
    f.messages.clear();

    // The variometer is on the page already: the two texts alone come.
    f.editor().paste();
    QCOMPARE(f.messages.texts(RecordingMessages::Error),
             QStringList(oneItemPerType() +
                         QStringLiteral("\nNot pasted, already on the page: VF01 \u00b7 "
                                        "Variometer.")));
    // Three placed and two pasted. The step's name likewise counts the two that came, not the
    // three copied.
    QCOMPARE(f.page().items().size(), std::size_t(5));
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Paste 2 items"));
    // The variometer that stayed, with the texts, marked as a single paste's
    // refusal marks it.
    QCOMPARE(f.selectedNames(), QStringList({"VT03", "VT04", "VF01"}));
    // The primary was the second text when copying; after the paste it is the item that was
    // refused.
    QCOMPARE(f.page().selected(), field);
}

// Names in the message are those of the target page, numbered by placement there, while their
// order follows the copy. In the first row the altimeter is placed first and becomes VF01, yet the
// variometer, VF02, is named first. In both rows the first item named ends up as the primary.
void TestGroupEditing::pasteNamesWhatThePageHasAlready_data()
{
    QTest::addColumn<QStringList>("onTarget");  // samples the other page holds already
    QTest::addColumn<QStringList>("notPasted"); // the items that have them, as named
    QTest::addColumn<QStringList>("selected");  // the primary last
    QTest::addColumn<int>("steps");             // of the target page's history

    // The copy holds the variometer and the altimeter 1, fields first in
    // the order of their ids, and with a text in the first row.
    QTest::newRow("two of three there")
        << QStringList{"img26", "img23"}
        << QStringList{"VF02 \u00b7 Variometer", "VF01 \u00b7 Altimeter 1"}
        << QStringList{"VT01", "VF01", "VF02"} << 1;
    // Nothing is left to paste, so the selection is just the two items already there and the
    // history gains no step.
    QTest::newRow("all there") << QStringList{"img23", "img26"}
                               << QStringList{"VF01 \u00b7 Variometer", "VF02 \u00b7 Altimeter 1"}
                               << QStringList{"VF02", "VF01"} << 0;
}

void TestGroupEditing::pasteNamesWhatThePageHasAlready()
{
    QFETCH(QStringList, onTarget);
    QFETCH(QStringList, notPasted);
    QFETCH(QStringList, selected);
    QFETCH(int, steps);
    EditorCore f;
    std::vector<PageItem*> copied{f.placeAt(QStringLiteral("img23"), QPoint(10, 20)),
                                  f.placeAt(QStringLiteral("img26"), QPoint(60, 100))};
    // The expected step count also decides what is copied: the text is the one item the target
    // page can accept, so without it the paste adds nothing.
    if (steps > 0) {
        f.messages.inputAnswers = {QStringLiteral("HI")};
        copied.push_back(f.placeAt(QStringLiteral("txt100"), QPoint(5, 290)));
    }
    f.editor().select(copied, copied.back());
    f.editor().copySelected();
    // The pointers in copied are not used after this; the paste works from what was copied.
    f.document().clear();
    // Spaces the target items 80 apart, at y 10 and 90.
    int place = 0;
    for (const QString& sample : onTarget)
        QVERIFY(f.placeAt(sample, QPoint(100, 10 + 80 * place++)));
    f.document().markSaved();
    f.messages.clear();

    f.editor().paste();
    // The list is joined by QLocale, so the expected wording follows the locale the test runs
    // under. The arg call applies to the last literal alone, leaving the text from oneItemPerType
    // untouched.
    QCOMPARE(f.messages.texts(RecordingMessages::Error),
             QStringList(oneItemPerType() + QStringLiteral("\nNot pasted, already on the page: %1.")
                                                .arg(QLocale().createSeparatedList(notPasted))));
    QCOMPARE(f.selectedNames(), selected);
    // Measured from the saved state because placing the target items has already added steps: in
    // the first row the saved index is 2 and the paste brings it to 3.
    QCOMPARE(f.document().undoStack().index(), f.document().undoStack().cleanIndex() + steps);
    QCOMPARE(f.modified(), steps > 0);
}

// Supplies main() and runs the private slots. As the Q_OBJECT class is defined in a source file,
// the moc output is included after it.
QTEST_MAIN(TestGroupEditing)
#include "test_groupediting.moc"
