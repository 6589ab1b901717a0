// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorcore.h"
#include "model/definitions.h"
#include "render/itemfactory.h"

using namespace vyx;
using namespace vyx::test;

// Checks that the undo stack can carry a page back and forth through a session, and that the
// modified state depends on where the stack stands relative to the last save. Edits are made
// through simulated mouse, keys and editor handlers, and pages are compared by their encoded bytes
// or by single items. Two tests begin from openStartingPage, the other two place a field and save
// partway, because the position of the save within the history is what they examine.
class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    void undoAndRedoWalkTheWholeSession();
    void undoneDeletionBringsTheItemBackWhole();
    void modifiedFollowsTheSavedState();
    void nudgesMergeButNeverIntoTheSavedStep();
};

namespace {

// A saved page of three items, opened again: the history starts here.
void openStartingPage(EditorCore& f)
{
    // Items are added to the page directly, then saved and opened again, which gives an empty
    // history and an unmodified document. Tests look items up afresh afterwards.
    Page& page = f.page();
    page.addItem(makeNumericItem(DIS_VARIO, {6, 4, 0, 2, 2}, QPoint(10, 250)));
    page.addItem(makeGraphicItem(findInstrugraph(DIS_MAPPA, 0), QSize(168, 120), QPoint(0, 100)));
    page.addItem(makeTextItem(1, 3, "AB", QPoint(5, 7)));
    f.open(f.saveAs(QStringLiteral("start.dat")));
}

} // namespace

void TestHistory::undoAndRedoWalkTheWholeSession()
{
    EditorCore f;
    openStartingPage(f);
    QVERIFY(!f.modified());
    QList<QByteArray> states = {EncodePageFile(f.page())};
    QList<bool> modified = {false};
    // Records the page after each edit, so states[i] is the page after i steps and states[0] the
    // page as opened.
    const auto step = [&] {
        states << EncodePageFile(f.page());
        modified << f.modified();
    };

    QVERIFY(f.placeAt(QStringLiteral("img43"), QPoint(100, 20)));
    step();
    // Shifts the variometer by 40 right and 40 up, from (10, 250) to (50, 210).
    f.dragMouse(QPoint(20, 255), QPoint(60, 215));
    step();
    f.click(QPoint(5, 105));
    // The map covers 168x120 from (0, 100), so (167, 219) is its last pixel at the bottom right.
    // Dragging from there, once the click has selected the map, resizes it.
    f.dragMouse(QPoint(167, 219), QPoint(200, 260));
    step();
    // This point lies inside both the map and the moved variometer, so the next check makes sure
    // the right one was hit before its border is changed.
    f.click(QPoint(55, 215));
    QCOMPARE(f.page().selected()->tag, qint64(DIS_VARIO));
    f.editor().rgborderSelectionChanged(1);
    step();
    f.messages.confirmAnswers = {true};
    f.editor().deleteSelected();
    step();
    f.messages.inputAnswers = {QStringLiteral("Hello")};
    QVERIFY(f.doubleClick(QStringLiteral("txt200")));
    step();

    QCOMPARE(states.size(), 7);
    // Neighbouring states must differ, or the comparisons while undoing could pass without
    // anything having been undone.
    for (int i = 1; i < states.size(); ++i)
        QVERIFY2(states[i] != states[i - 1], qPrintable(QString::number(i)));
    QUndoStack& history = f.document().undoStack();
    QCOMPARE(history.count(), 6);

    // Starts at index 5, the page before the last edit, and ends at 0, the only state that matches
    // the saved file.
    for (int i = states.size() - 2; i >= 0; --i) {
        history.undo();
        QCOMPARE(EncodePageFile(f.page()), states[i]);
        QCOMPARE(f.modified(), i != 0);
    }
    for (int i = 1; i < states.size(); ++i) {
        history.redo();
        QCOMPARE(EncodePageFile(f.page()), states[i]);
        QVERIFY(f.modified());
    }
}

void TestHistory::undoneDeletionBringsTheItemBackWhole()
{
    EditorCore f;
    openStartingPage(f);
    // Fields load by instrument id: the map (15) is VF01.
    PageItem* map = f.page().find(QStringLiteral("VF01"));
    QVERIFY(map && map->tag == DIS_MAPPA);
    f.click(QPoint(100, 200));
    QCOMPARE(f.page().selected(), map);
    // Copies are taken before the deletion, and the item is looked up again after the undo instead
    // of relying on the old pointer.
    const QImage picture = map->picture;
    const QByteArray hint = map->hint;
    const int place = f.page().stackIndex(map);

    f.messages.confirmAnswers = {true};
    f.editor().deleteSelected();
    QVERIFY(!f.page().find(QStringLiteral("VF01")));
    f.document().undoStack().undo();

    PageItem* back = f.page().find(QStringLiteral("VF01"));
    QVERIFY(back);
    QCOMPARE(back->hint, hint);
    QCOMPARE(back->picture, picture);
    QCOMPARE(back->pos(), QPoint(0, 100));
    QCOMPARE(f.page().stackIndex(back), place);
    QCOMPARE(f.page().selected(), back);
    QCOMPARE(f.panel.shown.name, QStringLiteral("VF01 \u00b7 Map"));
    QVERIFY(!f.modified());
}

void TestHistory::modifiedFollowsTheSavedState()
{
    EditorCore f;
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(50, 50));
    QVERIFY(field);
    f.dragMouse(QPoint(55, 55), QPoint(75, 55));
    // The save falls after the second step, the move to (70, 50), so undoing that move leaves the
    // saved state and redoing it returns to it.
    f.saveAs(QStringLiteral("saved.dat"));
    QVERIFY(!f.modified());
    QUndoStack& history = f.document().undoStack();

    history.undo();
    QVERIFY(f.modified());
    QCOMPARE(field->pos(), QPoint(50, 50));
    history.redo();
    QVERIFY(!f.modified());
    f.dragMouse(QPoint(75, 55), QPoint(75, 95));
    QVERIFY(f.modified());
    history.undo();
    QVERIFY(!f.modified());
}

void TestHistory::nudgesMergeButNeverIntoTheSavedStep()
{
    EditorCore f;
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(50, 50));
    QVERIFY(field);
    QUndoStack& history = f.document().undoStack();

    for (int i = 0; i < 3; ++i)
        f.key(Qt::Key_Right);
    // One step for the placement and one for all three nudges.
    QCOMPARE(history.count(), 2);
    f.saveAs(QStringLiteral("nudged.dat"));
    f.key(Qt::Key_Down);
    f.key(Qt::Key_Down);
    QCOMPARE(history.count(), 3);

    // Both downward nudges go at once, back to (53, 50) as saved. Had they merged into the step
    // before the save, this undo would have skipped the saved state.
    history.undo();
    QCOMPARE(field->pos(), QPoint(53, 50));
    QVERIFY(!f.modified());
    history.undo();
    QCOMPARE(field->pos(), QPoint(50, 50));
}

QTEST_MAIN(TestHistory)
#include "test_history.moc"
