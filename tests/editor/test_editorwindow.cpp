// SPDX-License-Identifier: GPL-3.0-or-later
// The page editor in the designer window: what reaches it through real widget
// events (the page canvas's mouse, keys and menus, the palette, the property
// controls, the window's buttons and shortcuts) and what the widgets show of
// it. The editor's own rules are tested without a window (editorcore.h).
#include "app/userdialogs.h"
#include "editorfixture.h"
#include "model/items.h"
#include "render/itemfactory.h"
#include "views/radiogroup.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QRadioButton>

using namespace vyx;
using namespace vyx::test;

// Drives a real designer window through EditorFixture and checks both directions: widget events
// must reach the editor, and the widgets must show the state the editor ends up in. A test starts
// a window, drops samples on the page, sends mouse, key or menu events and then reads positions,
// the selection, the undo stack and the panel. Answers to questions and file dialogs are queued
// before the action that asks, because the asking happens inside that call. Tests that depend on
// keyboard focus or shortcuts activate the window first. Each run, and each row of a table, has
// its own window.
class TestEditorWindow : public QObject
{
    Q_OBJECT
private slots:
    void canvasShowsTheEditorsCursorAndLabels();
    void doubleClickOnAPlacedTextEditsIt();
    void copyAndPasteKeys();
    void panelControlsReachTheEditor_data();
    void panelControlsReachTheEditor();
    void placedInstrumentsDimTheirSamples();
    void panelByKind_data();
    void panelByKind();
    void rightClickActsOnWhatItHits();
    void labelsFollowThePointerAfterTheItemMenusDelete_data();
    void labelsFollowThePointerAfterTheItemMenusDelete();
    void keysStayWithThePage();
    void tabWalksTheItemsCtrlTabLeaves();
    void panelWithSeveralItems();
    void openAndClearStartAFreshHistory_data();
    void openAndClearStartAFreshHistory();
    void menuAndKeysNameTheSteps();
    void rightPressWithoutReleaseHoldsNothing();
    void everyEndOfAMoveIsARelease_data();
    void everyEndOfAMoveIsARelease();
};

namespace {

// For numeric fields only: the parsed hint is dereferenced as it is, so the item must have a
// field's hint.
FieldAttributes attributesOf(const PageItem& item)
{
    return *parseFieldHint(item.hint);
}

// Presses the real Save button and returns the path, so that the caller can open the same file
// again.
QString saveAs(EditorFixture& f, const QString& name)
{
    const QString path = f.window->pgDir() + QLatin1Char('/') + name;
    // Queued before the click, which asks for the name while it runs.
    f.dialogs.saveAnswers = {SaveChoice{path, SaveType::PageFile}};
    f.click(QStringLiteral("pnsave"));
    return path;
}

// A saved page of three items, opened again: the history starts here.
void openStartingPage(EditorFixture& f)
{
    Page& page = f.page();
    // The items go straight onto the page and not through drops, so no sample, prompt or snapping
    // plays a part in where they land.
    page.addItem(makeNumericItem(DIS_VARIO, {6, 4, 0, 2, 2}, QPoint(10, 250)));
    page.addItem(makeGraphicItem(findInstrugraph(DIS_MAPPA, 0), QSize(168, 120), QPoint(0, 100)));
    page.addItem(makeTextItem(1, 3, "AB", QPoint(5, 7)));
    const QString path = saveAs(f, QStringLiteral("start.dat"));
    // Opening the file just saved gives the page a known file and an empty undo stack.
    f.dialogs.openAnswers = {path};
    f.click(QStringLiteral("pnopen"));
}

} // namespace

void TestEditorWindow::canvasShowsTheEditorsCursorAndLabels()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(100, 100));
    QVERIFY(field);
    // Any grip on the item would do: the move counts from the point pressed, so the item shifts by
    // the same 10 pixels as the pointer.
    const QPoint from = field->rect().center();

    f.press(from);
    f.moveTo(from + QPoint(10, 10));
    QCOMPARE(f.canvas()->cursor().shape(), Qt::SizeAllCursor);
    // The panel follows while the button is still down: 100 + 10 = 110.
    QCOMPARE(f.spin("SEXPos")->value(), 110);
    f.release(from + QPoint(10, 10));
    QCOMPARE(f.canvas()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(field->pos(), QPoint(110, 110));

    // Over the empty page the labels give page coordinates.
    f.moveTo(QPoint(10, 290));
    QCOMPARE(f.cursorLabels(), QPoint(10, 290));
    // Sent by hand, since the test moves no real pointer off the canvas. It must reset the labels
    // to 0, not leave the last position standing.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.canvas(), &leave);
    QCOMPARE(f.labelText("lbxpos"), QStringLiteral("0"));
    QCOMPARE(f.labelText("lbypos"), QStringLiteral("0"));
}

void TestEditorWindow::doubleClickOnAPlacedTextEditsIt()
{
    EditorFixture f;
    QVERIFY(f.start());
    // Dropping a text asks for its words, so the answer has to be ready before the drop.
    f.messages.inputAnswers = {QStringLiteral("HELLO")};
    PageItem* text = f.placeAt(QStringLiteral("txt000"), QPoint(100, 200));
    QVERIFY(text);
    // Removes the question asked by the drop, so that the comparison below sees just the one from
    // the double-click.
    f.messages.clear();
    f.messages.inputAnswers = {QStringLiteral("WORLD")};

    // The item's top-left corner in page pixels, turned into canvas coordinates by fromPage(),
    // which the mouse functions of QTest expect.
    QTest::mouseDClick(f.canvas(), Qt::LeftButton, {}, f.canvas()->fromPage(text->pos()));

    // The last part of the entry is the text offered for editing: the present one, not an empty
    // line.
    QCOMPARE(f.messages.texts(RecordingMessages::TextInput),
             QStringList(freeTextCaption() + '|' + freeTextPrompt() + "|HELLO"));
    QCOMPARE(text->text(), QByteArray("WORLD"));
}

void TestEditorWindow::copyAndPasteKeys()
{
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    f.messages.inputAnswers = {QStringLiteral("HELLO")};
    PageItem* text = f.placeAt(QStringLiteral("txt000"), QPoint(100, 200));
    QVERIFY(text);

    // No click comes first: a dropped item is selected, and Ctrl+C copies it.
    QTest::keyClick(f.canvas(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f.canvas(), Qt::Key_V, Qt::ControlModifier);

    // The dropped text is VT01, so the pasted one gets the next number.
    const PageItem* pasted = f.page().find(QStringLiteral("VT02"));
    QVERIFY(pasted);
    QCOMPARE(pasted->hint, text->hint);
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Paste Text \u201cHELLO\u201d"));
}

void TestEditorWindow::panelControlsReachTheEditor_data()
{
    QTest::addColumn<QString>("sample");
    // The name also decides how the test works the control: SE names are typed into, chkreverse is
    // clicked, and the rest are radio groups.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value"); // typed, or the choice clicked
    QTest::addColumn<QString>("undoText");

    // The item is dropped at 20, 20, so both new positions differ from it and a step must result.
    QTest::newRow("X") << "img23"
                       << "SEXPos" << 30 << "Move Variometer";
    QTest::newRow("Y") << "img23"
                       << "SEYPos" << 40 << "Move Variometer";
    // From x 20 a width of 200 ends at 220, inside the 240 of the page, so the value is not cut
    // down.
    QTest::newRow("width") << "gra150"
                           << "SEwdt" << 200 << "Resize Map";
    QTest::newRow("height") << "gra150"
                            << "SEhgt" << 200 << "Resize Map";
    // The value is not used for the check box; one click flips it.
    QTest::newRow("reverse") << "img23"
                             << "chkreverse" << 0 << "Change reverse color of Variometer";
    // Counts from 0, so 1 is the second button of the group.
    QTest::newRow("border") << "img23"
                            << "rgborder" << 1 << "Change border of Variometer";
    QTest::newRow("label") << "img23"
                           << "rglabel" << 1 << "Change label of Variometer";
    QTest::newRow("size") << "img23"
                          << "rgsize" << 1 << "Change size of Variometer";
}

void TestEditorWindow::panelControlsReachTheEditor()
{
    QFETCH(QString, sample);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QString, undoText);
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.placeAt(sample, QPoint(20, 20)));
    // Taken after the drop, so that the comparison counts the panel's step alone.
    const int steps = f.document().undoStack().count();

    if (control.startsWith(QLatin1String("SE"))) {
        f.typeInto(qPrintable(control), value);
    } else if (control == QLatin1String("chkreverse")) {
        QTest::mouseClick(f.control<QCheckBox>(control), Qt::LeftButton);
    } else {
        // findChildren() lists the buttons in the order they were added to the group, which makes
        // the value an index.
        const QList<QRadioButton*> buttons =
            f.control<RadioGroup>(control)->findChildren<QRadioButton*>();
        QTest::mouseClick(buttons.at(value), Qt::LeftButton);
    }

    // Exactly one more: typing several digits and pressing Enter must not leave a step for each
    // key.
    QCOMPARE(f.document().undoStack().count(), steps + 1);
    QCOMPARE(f.document().undoStack().undoText(), undoText);
}

void TestEditorWindow::placedInstrumentsDimTheirSamples()
{
    EditorFixture f;
    QVERIFY(f.start());
    // Checked on the untouched page first, so that a sample dimmed later was dimmed by the
    // placing.
    for (const PaletteSample* sample : f.window->samplePalette()->samples())
        QVERIFY2(!sample->dimmed(), qPrintable(sample->name()));
    QVERIFY(f.placeAt(QStringLiteral("gra100"), QPoint(0, 0)));
    f.messages.inputAnswers = {QStringLiteral("Hi")};
    QVERIFY(f.placeAt(QStringLiteral("txt000"), QPoint(100, 200)));

    // Both options of the battery share its instrument; texts never dim.
    QVERIFY(f.sample(QStringLiteral("gra100"))->dimmed());
    QVERIFY(f.sample(QStringLiteral("gra101"))->dimmed());
    // A different instrument, not on the page, so its sample stays bright.
    QVERIFY(!f.sample(QStringLiteral("img23"))->dimmed());
    QVERIFY(!f.sample(QStringLiteral("txt000"))->dimmed());
    // Still draggable: a second try hears why not.
    QVERIFY(!f.drop(QStringLiteral("gra101"), QPoint(0, 0), QPoint(100, 100)));
    // The refusal is the one error reported; both successful drops were silent.
    QCOMPARE(f.messages.texts(RecordingMessages::Error), QStringList(oneItemPerType()));

    // Gone from the page, the sample is bright again.
    f.document().undoStack().undo();
    // The first undo took away the text, placed last, and this one takes away the battery. The
    // refused drop left no step in between, or two undos would not get this far.
    f.document().undoStack().undo();
    QVERIFY(!f.sample(QStringLiteral("gra100"))->dimmed());
    QVERIFY(!f.sample(QStringLiteral("gra101"))->dimmed());
}

void TestEditorWindow::panelByKind_data()
{
    QTest::addColumn<QString>("sample");
    // The controls that must be usable. The ones not listed must be disabled, so a row checks both
    // ways.
    QTest::addColumn<QStringList>("enabled");
    // The labels that must read "Fixed"; the others must be empty. In these rows a label reads so
    // exactly where its spin edit is disabled.
    QTest::addColumn<QStringList>("fixed");

    QTest::newRow("free text") << "txt000" << QStringList{"SEXPos", "SEYPos"}
                               << QStringList{"LBWFixed", "LBHFixed"};
    // Nothing can be changed here: position and size are both given by the instrument.
    QTest::newRow("HSI, fixed on both axes")
        << "gra060" << QStringList{} << QStringList{"LBXFixed", "LBYFixed", "LBWFixed", "LBHFixed"};
    QTest::newRow("wide compass, fixed x")
        << "gra030" << QStringList{"SEYPos"} << QStringList{"LBXFixed", "LBWFixed", "LBHFixed"};
    // The one row where the size can be set, so none of the labels is filled.
    QTest::newRow("map") << "gra150" << QStringList{"SEXPos", "SEYPos", "SEwdt", "SEhgt"}
                         << QStringList{};
    QTest::newRow("variometer") << "img23" << QStringList{"SEXPos",   "SEYPos",  "chkreverse",
                                                          "rgborder", "rglabel", "rgsize"}
                                << QStringList{"LBWFixed", "LBHFixed"};
}

void TestEditorWindow::panelByKind()
{
    QFETCH(QString, sample);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, fixed);
    EditorFixture f;
    QVERIFY(f.start());
    // A rounded variometer selected first leaves nothing behind.
    QVERIFY(f.placeAt(QStringLiteral("img25"), QPoint(120, 250)));
    // Used by the free text row; the other samples ask nothing.
    f.messages.inputAnswers = {QStringLiteral("Text")};
    // Placed by double-click, not by a drop, so that the editor picks the position. That suits
    // instruments that may not stand just anywhere.
    PageItem* item = f.doubleClick(sample);
    QVERIFY(item);

    for (const char* name :
         {"SEXPos", "SEYPos", "SEwdt", "SEhgt", "chkreverse", "rgborder", "rglabel", "rgsize"})
        QVERIFY2(f.control<QWidget>(QLatin1String(name))->isEnabled() ==
                     enabled.contains(QLatin1String(name)),
                 name);
    for (const char* name : {"LBXFixed", "LBYFixed", "LBWFixed", "LBHFixed"})
        QCOMPARE(f.labelText(name),
                 fixed.contains(QLatin1String(name)) ? QStringLiteral("Fixed") : QString());
    QVERIFY(f.labelText("lbname").startsWith(item->name() + QStringLiteral(" \u00b7 ")));
    // The numbers are shown even where the edit is disabled: a single item has a size to show,
    // though it cannot be changed.
    QCOMPARE(f.spin("SEwdt")->value(), item->width());
    QCOMPARE(f.spin("SEhgt")->value(), item->height());
    QCOMPARE(f.spin("SEXPos")->value(), item->left);
}

void TestEditorWindow::rightClickActsOnWhatItHits()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* a = f.placeAt(QStringLiteral("img26"), QPoint(10, 10));
    PageItem* b = f.placeAt(QStringLiteral("img23"), QPoint(10, 200));
    QVERIFY(a && b);
    // A is selected first, so that B being selected later can only come from the right press.
    f.click(f.visiblePoint(*a));
    // Sets the saved point, so that Modified() below tells whether the press alone changed the
    // page.
    f.document().markSaved();
    const QString aName = a->name();

    // The press selects B without moving it; the menu then acts on B.
    f.press(f.visiblePoint(*b), Qt::RightButton);
    const QPoint onB = EditorFixture::onCanvas(f.visiblePoint(*b));
    // The mouse events sent here do not raise a context menu by themselves, so its event is sent
    // separately, at the same point.
    QContextMenuEvent event(QContextMenuEvent::Mouse, onB, f.canvas()->mapToGlobal(onB));
    QApplication::sendEvent(f.canvas(), &event);
    QMenu* menu = f.editor().itemMenu();
    // Waits with the event loop running, because the menu need not be visible as soon as the event
    // returns.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(f.page().selected(), b);
    QCOMPARE(b->pos(), QPoint(10, 200));
    QVERIFY(!f.window->Modified());
    QStringList entries;
    // Separators are written as "-", so the grouping is compared along with the texts.
    for (QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(entries, QStringList({"Delete", "-", "Bring to front", "Send to back", "-", "Copy",
                                   "-", "Align"}));

    // No, the default, keeps it.
    f.messages.confirmAnswers = {false, true};
    menu->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
    // The first answer was No, so both items are still there; the second trigger uses the Yes.
    QCOMPARE(f.page().items().size(), std::size_t(2));
    menu->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
    menu->close();

    // The same question twice. VF02 is B, the second field placed, so the menu asked about the
    // item under the pointer and not about A.
    QCOMPARE(f.messages.texts(RecordingMessages::Confirmation),
             QStringList(2, QStringLiteral("Delete Variometer (VF02)?")));
    QCOMPARE(f.page().items().size(), std::size_t(1));
    // Asked by name, so that no pointer to an item is used after the deletion.
    QVERIFY(f.page().find(aName));
    QVERIFY(!f.page().selected());
}

void TestEditorWindow::labelsFollowThePointerAfterTheItemMenusDelete_data()
{
    // Where the pointer is once the menu and its box are gone: no leave or
    // move event told the page.
    QTest::addColumn<bool>("onPage");
    // Page coordinates on the empty page, and 0, 0 away from it. Values still measured from the
    // deleted item would read 180, 280.
    QTest::addColumn<QPoint>("labels");
    QTest::newRow("outside the window") << false << QPoint(0, 0);
    QTest::newRow("on the empty page") << true << QPoint(200, 300);
}

void TestEditorWindow::labelsFollowThePointerAfterTheItemMenusDelete()
{
    QFETCH(bool, onPage);
    QFETCH(QPoint, labels);
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(20, 20));
    QVERIFY(field);
    // The pointer put there, and whatever the platform made of that taken in
    // now: from here on the page hears only of the events sent to it.
    QCursor::setPos(onPage ? f.canvas()->mapToGlobal(f.canvas()->fromPage(QPoint(200, 300)))
                           : f.window->frameGeometry().bottomRight() + QPoint(50, 50));
    QCoreApplication::processEvents();
    // The item is at 20, 20, so this is 27, 29 on the page.
    const QPoint onField = field->pos() + QPoint(7, 9);
    f.moveTo(onField);
    // Over an item the labels count from its corner, which gives 7, 9 and tells these labels from
    // the ones expected at the end.
    QCOMPARE(f.cursorLabels(), QPoint(7, 9));

    f.press(onField, Qt::RightButton);
    const QPoint at = EditorFixture::onCanvas(onField);
    // Opens the item menu as a right click would. The press before it gets no release, just as
    // when a menu takes it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.canvas()->mapToGlobal(at));
    QApplication::sendEvent(f.canvas(), &event);
    QMenu* menu = f.editor().itemMenu();
    QTRY_VERIFY(menu->isVisible());
    f.messages.confirmAnswers = {true};
    menu->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
    menu->close();

    QVERIFY(f.page().items().empty());
    // Retried for a while, since the labels may be brought up to date after the menu has closed.
    QTRY_COMPARE(f.cursorLabels(), labels);
}

void TestEditorWindow::keysStayWithThePage()
{
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(50, 50));
    QVERIFY(field);
    f.click(f.visiblePoint(*field));
    f.canvas()->setFocus();
    // Sends the key to whatever widget has the focus, not to the canvas. If a control kept the
    // focus, the item would stay put and the next comparison would fail.
    const auto arrowRight = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); };

    // Clicks on a choice and on the check box leave the keys with the page.
    const QList<QRadioButton*> borders =
        f.control<QWidget>(QStringLiteral("rgborder"))->findChildren<QRadioButton*>();
    QTest::mouseClick(borders.at(1), Qt::LeftButton);
    // Shows that the click did its work, and did not merely leave the focus alone.
    QCOMPARE(attributesOf(*field).border, 1);
    arrowRight();
    // One pixel for each arrow key. The x counts the keys that reached the page: 51, 52, 53.
    QCOMPARE(field->pos(), QPoint(51, 50));
    QTest::mouseClick(f.control<QCheckBox>(QStringLiteral("chkreverse")), Qt::LeftButton);
    arrowRight();
    QCOMPARE(field->pos(), QPoint(52, 50));
    // So does the Save button, once its dialog is cancelled.
    f.click(QStringLiteral("pnsave"));
    // One dialog was opened. No answer was queued for it, which counts as cancelling.
    QCOMPARE(f.dialogs.calls.size(), 1);
    arrowRight();
    QCOMPARE(field->pos(), QPoint(53, 50));

    // A spin edit keeps the keys while typed in; Enter hands them back.
    f.typeInto("SEXPos", 100);
    // typeInto() ends with Enter, which sets the value and gives the focus back.
    QCOMPARE(field->pos(), QPoint(100, 50));
    arrowRight();
    QCOMPARE(field->pos(), QPoint(101, 50));
    // Escape drops what was typed and hands them back too.
    QSpinBox* y = f.spin("SEYPos");
    y->setFocus();
    y->selectAll();
    QTest::keyClicks(y, QStringLiteral("7"));
    QTest::keyClick(y, Qt::Key_Escape);
    // The item's own y, not the 7 that was typed. The text is compared too, because a spin box can
    // hold one value and still show other characters.
    QCOMPARE(y->value(), 50);
    QCOMPARE(y->text(), QStringLiteral("50"));
    QCOMPARE(QApplication::focusWidget(), f.canvas());
    arrowRight();
    QCOMPARE(field->pos(), QPoint(102, 50));
}

void TestEditorWindow::tabWalksTheItemsCtrlTabLeaves()
{
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    PageItem* low = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    PageItem* high = f.placeAt(QStringLiteral("img26"), QPoint(10, 100));
    QVERIFY(low && high);
    f.canvas()->setFocus();
    // The item placed last is selected, which is where the walk begins.
    QCOMPARE(f.page().selected(), high);

    QTest::keyClick(f.canvas(), Qt::Key_Tab);
    // From the topmost item the walk goes round to the lowest.
    QCOMPARE(f.page().selected(), low);
    QCOMPARE(QApplication::focusWidget(), f.canvas());
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so that is what is sent.
    QTest::keyClick(f.canvas(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.page().selected(), high);
    QTest::keyClick(f.canvas(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.editor().selection().size(), std::size_t(2));
    // Ctrl+Tab hands the keys on, as Tab does in other windows.
    QTest::keyClick(f.canvas(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(QApplication::focusWidget() != f.canvas());
    // Leaving the page by key keeps the selection, so the panel still refers to both items.
    QCOMPARE(f.editor().selection().size(), std::size_t(2));
}

void TestEditorWindow::panelWithSeveralItems()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* plain = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    PageItem* reversed = f.placeAt(QStringLiteral("img26"), QPoint(10, 100));
    QVERIFY(plain && reversed);
    // Applies to the selection, which is the item just placed; the first one stays unreversed.
    f.editor().chkreverseClick(true);
    QVERIFY(attributesOf(*reversed).reverse);
    PageItem* map = f.page().addItem(
        makeGraphicItem(findInstrugraph(DIS_MAPPA, 0), QSize(130, 120), QPoint(100, 190)));
    // Two fields that disagree on reverse, and one map that has a size: a mix for each way the
    // panel can show a value.
    f.editor().select({plain, reversed, map}, plain);

    // The values they share shown, the others blank or in the third state.
    QCOMPARE(f.labelText("lbname"), QStringLiteral("3 items"));
    auto* reverse = f.control<QCheckBox>(QStringLiteral("chkreverse"));
    QCOMPARE(reverse->checkState(), Qt::PartiallyChecked);
    // The left edge of the box around the three: the smallest of 10, 10 and 100.
    QCOMPARE(f.spin("SEXPos")->value(), 10);
    // The map alone can be resized. The fields do not count for the size, so its 130 is shown and
    // not a blank.
    QVERIFY(f.spin("SEwdt")->isEnabled());
    QCOMPARE(f.spin("SEwdt")->text(), QStringLiteral("130"));
    QCOMPARE(f.spin("SEhgt")->text(), QStringLiteral("120"));

    // A click checks it for both fields, one step.
    const int steps = f.document().undoStack().count();
    QTest::mouseClick(reverse, Qt::LeftButton);
    // The third state goes to checked, so the field that was already reversed keeps its value.
    QVERIFY(attributesOf(*plain).reverse && attributesOf(*reversed).reverse);
    QCOMPARE(reverse->checkState(), Qt::Checked);
    // The third state is for display. Left on, further clicks would step through it.
    QVERIFY(!reverse->isTristate());
    QCOMPARE(f.document().undoStack().count(), steps + 1);
    // The position moves the group's box.
    f.typeInto("SEXPos", 15);
    // The box goes from 10 to 15, so each item moves by 5: the fields to 15 and the map from 100
    // to 105. The y values stay.
    QCOMPARE(plain->pos(), QPoint(15, 10));
    QCOMPARE(map->pos(), QPoint(105, 190));
    // Two sizes that differ leave the spin edit blank.
    f.editor().select({map, f.page().addItem(makeGraphicItem(findInstrugraph(DIS_THERMAL_ASSIST, 0),
                                                             QSize(84, 84), QPoint(0, 200)))},
                      map);
    // The widths are 130 and 84. The blank may be a space, hence trimmed().
    QCOMPARE(f.spin("SEwdt")->text().trimmed(), QString());
    // Fields take no size: no number shown, where a 0 would read as theirs.
    f.editor().select({plain, reversed}, plain);
    for (const char* name : {"SEwdt", "SEhgt"}) {
        // Disabled and blank together, unlike a single field, which shows its size in a disabled
        // edit.
        QVERIFY(!f.spin(name)->isEnabled());
        QCOMPARE(f.spin(name)->text().trimmed(), QString());
    }
}

void TestEditorWindow::openAndClearStartAFreshHistory_data()
{
    // The name of the button to press; the rest of the test is the same for both.
    QTest::addColumn<QString>("command");
    QTest::newRow("open") << "pnopen";
    QTest::newRow("clear") << "pnclear";
}

void TestEditorWindow::openAndClearStartAFreshHistory()
{
    QFETCH(QString, command);
    EditorFixture f;
    QVERIFY(f.start());
    openStartingPage(f);
    // Leaves a step on the stack and an unsaved page, so there is something for the command to
    // drop.
    QVERIFY(f.placeAt(QStringLiteral("img43"), QPoint(100, 20)));
    const QString path = f.window->pgDir() + QStringLiteral("/start.dat");
    // Both answers are prepared for both rows: Yes to giving up the change, and a file that only
    // pnopen asks for.
    f.messages.confirmAnswers = {true};
    f.dialogs.openAnswers = {path};

    f.click(command);

    // An old step left here would undo changes on a page that no longer holds the items.
    QCOMPARE(f.document().undoStack().count(), 0);
    QVERIFY(!f.editor().undoAction()->isEnabled());
    QVERIFY(!f.window->Modified());
}

void TestEditorWindow::menuAndKeysNameTheSteps()
{
    EditorFixture f;
    QVERIFY(f.start());
    // The pointer's own geometry: nothing snaps.
    f.editor().setSnapping(false);
    QVERIFY(f.activate());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(50, 50));
    QVERIFY(field);
    // The item is gripped 5 pixels inside its corner and pulled by 20, from 50 to 70. Its several
    // moves make one step.
    f.dragMouse(QPoint(55, 55), QPoint(75, 55));

    // An empty spot of the page, which is what gives the page menu and not the item menu.
    QMenu* menu = f.editor().contextMenuAt(QPoint(200, 300));
    QCOMPARE(menu, f.editor().pageMenu());
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Undo Move Variometer"));
    // The second entry is Redo, and nothing has been undone yet.
    QVERIFY(!menu->actions().at(1)->isEnabled());

    // Sent to the window and not to the canvas, so the keys have to work as shortcuts.
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->pos(), QPoint(50, 50));
    // The same menu object, not opened again: its texts follow the undo stack by themselves.
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Redo Move Variometer"));
    QTest::keyClick(f.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(field->pos(), QPoint(70, 50));
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    // A second set of keys for Redo, with the same result as Ctrl+Y.
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field->pos(), QPoint(70, 50));

    // Undo waits while the mouse holds an item.
    f.press(QPoint(75, 55));
    f.moveTo(QPoint(95, 55));
    // Comes between press and release and is ignored, so the move goes on from 70 to 90.
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    f.release(QPoint(95, 55));
    QCOMPARE(field->pos(), QPoint(90, 50));
    // The drop and two moves. The second move is not merged into the first, though both are of the
    // same item.
    QCOMPARE(f.document().undoStack().count(), 3);
}

void TestEditorWindow::rightPressWithoutReleaseHoldsNothing()
{
    // X11 opens the item menu on the press, and the menu takes the release.
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    PageItem* a = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    PageItem* b = f.placeAt(QStringLiteral("img26"), QPoint(10, 200));
    QVERIFY(a && b);
    f.click(f.visiblePoint(*a));
    const QString aName = a->name();
    const QString bName = b->name();

    // No release follows anywhere in this test; what comes after must work as if no button were
    // down.
    f.press(f.visiblePoint(*b), Qt::RightButton);
    QCOMPARE(f.page().selected(), b);
    // The labels measure from the page, not from the item pressed.
    f.moveTo(QPoint(150, 250));
    QCOMPARE(f.cursorLabels(), QPoint(150, 250));

    f.canvas()->setFocus();
    f.messages.confirmAnswers = {true};
    // A held item would block editing, as it blocks undo in the test above; here the deletion goes
    // through.
    QTest::keyClick(f.canvas(), Qt::Key_Delete);
    QVERIFY(!f.page().find(bName));
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    // The item is looked up by name after each step, because the pointer b is not relied on once
    // the item has left the page.
    QVERIFY(f.page().find(bName));
    // Redo takes the item away again and the undo below brings it back: neither is held up by the
    // missing release.
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!f.page().find(bName));
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.page().find(bName));
    // Selects A again, so that the arrow key has a known item to move.
    f.editor().Highlight(f.page().find(aName));
    QTest::keyClick(f.canvas(), Qt::Key_Right);
    QCOMPARE(f.page().find(aName)->pos(), QPoint(11, 10));
}

void TestEditorWindow::everyEndOfAMoveIsARelease_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("left release") << "release";
    QTest::newRow("right press, Escape") << "right";
    QTest::newRow("focus lost") << "focus";
    QTest::newRow("view hidden") << "hide";
}

void TestEditorWindow::everyEndOfAMoveIsARelease()
{
    QFETCH(QString, end);
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    PageItem* item = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    QVERIFY(item);
    // The drop is taken as saved, so Modified() at the end speaks for the move alone.
    f.document().markSaved();
    const QPoint from = item->pos() + QPoint(3, 3);

    f.press(from);
    // The canvas needs the focus now: one row takes it away and another sends Escape to the
    // canvas.
    f.canvas()->setFocus();
    f.moveTo(from - QPoint(15, 0));
    f.moveTo(from - QPoint(30, 0));
    // 10 - 30 = -20: while held, the item may hang over the edge of the page.
    QCOMPARE(item->left, -20);
    if (end == "right") {
        // The right press, with the left button still down, must finish the move. The Escape after
        // it then finds nothing to cancel; otherwise the item would be back at x 10.
        f.press(from - QPoint(30, 0), Qt::RightButton);
        QTest::keyClick(f.canvas(), Qt::Key_Escape);
    } else if (end == "focus") {
        // Giving the focus to a spin edit takes it from the canvas in the middle of the move.
        f.window->findChild<QSpinBox*>(QStringLiteral("SEXPos"))->setFocus();
    } else if (end == "hide") {
        f.canvas()->hide();
    }
    // Only a plain release reaches the page: a menu or a modal box takes it.
    if (end == "release")
        f.release(from - QPoint(30, 0));

    // Ending the move brings the item back inside, from -20 to 0, whichever way it ended.
    QCOMPARE(item->pos(), QPoint(0, 10));
    QVERIFY(f.window->Modified());
    // The drop and the move. A second end, such as hiding after a release, must not add another.
    QCOMPARE(f.document().undoStack().count(), 2);
    f.document().undoStack().undo();
    // Undo goes to where the item stood before the press, not to a place it passed on the way.
    QCOMPARE(item->pos(), QPoint(10, 10));
}

QTEST_MAIN(TestEditorWindow)
#include "test_editorwindow.moc"
