// SPDX-License-Identifier: GPL-3.0-or-later
// The Pages window in the designer: the set's tiles and their states, a swap,
// pages opened through the document's question, a saved page's tile, and the
// set uploaded to vyxsim on the designer's worker thread.
#include "../link/simulator.h"
#include "editor/document.h"
#include "editor/pageeditor.h"
#include "editor/setdocument.h"
#include "link/uploadjob.h"
#include "model/definitions.h"
#include "model/pagefile.h"
#include "model/pageset.h"
#include "model/savetarget.h"
#include "render/itemfactory.h"
#include "shell/instrumentrecords.h"
#include "support/cliprocess.h"
#include "views/pageswindow.h"
#include "views/palette.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <sys/stat.h>

using namespace vyx;
using vyx::test::Simulator;
using vyx::test::WindowFixture;
using vyx::test::writePortMapping;

namespace {

// A page file with one free text, different for every `text`.
QString writePage(const QString& folder, const QString& name, const char* text)
{
    // The file is written at folder/name and an existing one is overwritten. uploadAllThenChanged
    // relies on this when it writes b.dat a second time with other text to make the file differ
    // from what was sent.
    Page page;
    page.addItem(makeTextItem(1, 3, text, {5, 7}));
    const QString path = folder + QLatin1Char('/') + name;
    test::writeFileBytes(path, EncodePageFile(page));
    return path;
}

// Slot 1 thermal.dat, slot 2 a missing file, slot 3 empty, slot 4 not a page,
// slot 5 a named pipe nobody writes into, slot 12 map.dat.
QString writeSet(const QString& folder)
{
    // The pages are indexed from 0 and the slots are counted from 1, so pages[11] is slot 12. Slot
    // 3 is pages[2], which is left as a new PageSet has it.
    PageSet set;
    set.pages[0] = writePage(folder, QStringLiteral("thermal.dat"), "THERMAL");
    set.pages[1] = folder + QStringLiteral("/gone.dat");
    set.pages[3] = folder + QStringLiteral("/notes.dat");
    test::writeFileBytes(set.pages[3], "not a page");
    set.pages[4] = folder + QStringLiteral("/pipe.dat");
    // mkfifo fails when the path already exists, so this helper can run once per folder.
    // encodeName turns the QString into the bytes the system call takes.
    if (::mkfifo(QFile::encodeName(set.pages[4]).constData(), 0600) != 0)
        qFatal("no named pipe");
    set.pages[11] = writePage(folder, QStringLiteral("map.dat"), "MAP");
    const QString path = folder + QStringLiteral("/comp.vyxset");
    QString error;
    // QVERIFY returns without a value when it fails, so it cannot stand in a helper that returns a
    // QString. A failure here ends the whole run instead.
    if (!writePageSet(path, set, &error))
        qFatal("%s", qPrintable(error));
    return path;
}

// An edit of the page open in the designer, as the editor's commands leave it.
void edit(TSMain& window, const char* text)
{
    // The item goes straight into the page and the flag is set by hand, without the palette. Where
    // a test needs a step in the page's own undo history it calls placeVariometer() instead.
    window.page().addItem(makeTextItem(2, 3, text, {5, 100}));
    window.page().setModified(true);
}

// Joins the two lines a tile shows with a bar, so that one comparison covers both. A slot without
// a file starts with the bar, as in "|empty slot", and the state line can hold a line break
// itself. The slot is the index from 0.
QString tileText(PagesWindow* pages, int slot)
{
    return pages->tile(slot)->fileLine() + QLatin1Char('|') + pages->tile(slot)->stateLine();
}

// A Variometer placed as a double-click on its palette sample would: one undo step.
void placeVariometer(TSMain& window)
{
    // The palette's signal is emitted in place of real mouse events, so the item takes the same
    // path from the signal onward as a user's double-click.
    Palette* palette = window.samplePalette();
    emit palette->sampleDoubleClicked(palette->sample(QStringLiteral("img23")));
}

// Page files dragged from a file manager and dropped on `target`.
void dropFiles(QWidget* target, const QStringList& paths)
{
    // The mime data lives on the stack here. That is enough because sendEvent delivers both events
    // before it returns, so the target has to read the paths while it handles the drop.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Qt hands a drop to a widget that accepted the drag first, but sendEvent skips that rule, so
    // it is checked here. A failed QVERIFY leaves just this helper: the test is marked as failed,
    // yet its caller goes on with no files dropped.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// "Upload all" or "Upload changed", waited for to its end.
bool uploadAndWait(WindowFixture& f, const QString& button)
{
    // The spy has to exist before the click, or an early signal would be missed. The result is
    // false after 60 seconds without the signal. True means that the job ended, not that it
    // succeeded: failedUploadEndsWithABox expects true for an upload that breaks off.
    QSignalSpy finished(&f.window->uploadJob(), &UploadJob::finished);
    f.click(button);
    return finished.wait(60000);
}

} // namespace

// QTest::addColumn and QFETCH carry these two enums in a QVariant, which needs them declared as
// meta types at global scope.
Q_DECLARE_METATYPE(vyx::Messages::DiskAnswer)
Q_DECLARE_METATYPE(vyx::Messages::SaveAnswer)

class TestPagesWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it made. Every test builds its own WindowFixture, so rows do not share a window.
    void tilesShowTheSlots_data();
    void tilesShowTheSlots();
    void keyAndMenuShowTheWindow();
    void dragSwapsTwoSlots();
    void setFileKeepsItsOwnState();
    void doubleClickOpensThroughTheQuestion_data();
    void doubleClickOpensThroughTheQuestion();
    void tilesTakeTheKeys();
    void savingThePageRefreshesItsTile();
    void uploadAllThenChanged();
    void unsavedPageQuestion_data();
    void unsavedPageQuestion();
    void followsTheDisk();
    void showsTheInstrumentOfThePort();
    void keysActOnTheSet();
    void pageFilesFillSlots();
    void failedUploadEndsWithABox();
    void uploadSendsWhatIsOnDisk();
    void closingAsksOnceForPageAndSet();
    void setUploadAbortsInTheWindow_data();
    void setUploadAbortsInTheWindow();
    void setFileChangedUnderUnsavedSwap_data();
    void setFileChangedUnderUnsavedSwap();
    void replacingTheSetOffersToSave_data();
    void replacingTheSetOffersToSave();
    void tilesNameWhatTheyShow_data();
    void tilesNameWhatTheyShow();
};

void TestPagesWindow::tilesShowTheSlots_data()
{
    // The slot is an index from 0 and the text has the form that tileText() builds.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::newRow("page") << 0 << QStringLiteral("thermal.dat|page");
    QTest::newRow("missing file") << 1 << QStringLiteral("gone.dat|missing file");
    QTest::newRow("empty slot") << 2 << QStringLiteral("|empty slot");
    QTest::newRow("not a page") << 3 << QStringLiteral("notes.dat|not a page file");
    // Read on the designer's thread: refused at once instead of waiting for a writer.
    QTest::newRow("named pipe") << 4 << QStringLiteral("pipe.dat|not a page file");
    // The star comes from the edit and the first state line from the page being open in the
    // designer. The second line still gives the state of the file on disk.
    QTest::newRow("open, modified") << 11 << QStringLiteral("map.dat*|in the designer\npage");
}

void TestPagesWindow::tilesShowTheSlots()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    // The set is opened before the page is loaded and edited, and refresh() is not called in
    // between, so the tile of slot 12 has to follow the designer by itself.
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    f.window->loadPageFile(f.home.path() + QStringLiteral("/map.dat"));
    edit(*f.window, "EDIT");
    QCOMPARE(tileText(pages, slot), text);
    QCOMPARE(pages->record().serial, QByteArray()); // no instrument yet
    QCOMPARE(f.control<QLabel>(QStringLiteral("instrumentLabel"))->text(),
             QStringLiteral("No instrument connected yet."));
}

void TestPagesWindow::keyAndMenuShowTheWindow()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    // The window object exists from the start but is hidden. The same key first shows it and then
    // hides it again.
    QVERIFY(!pages->isVisible());
    QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(pages->isVisible());
    QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!pages->isVisible());
    // The action is found by its object name below the page menu. The check that follows stops the
    // test before a null pointer is used if the name or the parent changes.
    QAction* action =
        f.window->editor()->pageMenu()->findChild<QAction*>(QStringLiteral("pagesAction"));
    QVERIFY(action);
    action->trigger();
    QVERIFY(pages->isVisible());
    // Its place is kept in the settings file when it goes.
    pages->move(pages->pos() + QPoint(13, 0));
    pages->hide();
    // A new Settings object is asked, so the test does not depend on anything the window itself
    // still holds.
    QVERIFY(!Settings().windowGeometry(SavedWindow::Pages).isEmpty());
}

void TestPagesWindow::dragSwapsTwoSlots()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    // What a tile's drag carries, decoded as a drop on another tile.
    QMimeData drag;
    // A drag carries the slot's index from 0 as text, so "11" stands for slot 12.
    drag.setData(QStringLiteral("application/x-vyxpages-slot"), "11");
    QCOMPARE(SlotTile::draggedSlot(&drag), 11);
    QMimeData other;
    other.setText(QStringLiteral("11"));
    // Plain text is refused with -1 even though it reads "11": the mime type decides, not the
    // content.
    QCOMPARE(SlotTile::draggedSlot(&other), -1);

    // This is a copy, so it still holds the old order after the swap.
    const PageSet before = pages->pageSet();
    pages->swapSlots(SlotTile::draggedSlot(&drag), 2);
    // Swapping with an empty slot amounts to a move. Index 11 held map.dat and index 2 nothing, so
    // afterwards map.dat is in slot 3 and slot 12 is empty.
    QCOMPARE(pages->pageSet().pages[2], before.pages[11]);
    QVERIFY(pages->pageSet().pages[11].isEmpty());
    QCOMPARE(tileText(pages, 2), QStringLiteral("map.dat|page"));
    QCOMPARE(tileText(pages, 11), QStringLiteral("|empty slot"));
    QVERIFY(pages->isSetModified());
    QVERIFY(pages->isWindowModified());
}

void TestPagesWindow::setFileKeepsItsOwnState()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString file = writeSet(f.home.path());
    QVERIFY(pages->openSet(file));
    pages->emptySlot(0);
    // An edit of the page does not touch the set's state, nor the set the page's.
    edit(*f.window, "X");
    QVERIFY(pages->isSetModified());
    // Both the set and the page have changes at this point. Saving the set clears its own flag and
    // leaves the page's flag up, which shows that the two are kept apart.
    QVERIFY(pages->saveSet());
    QVERIFY(!pages->isSetModified());
    QVERIFY(f.window->document()->isModified());
    // The set is read back from the disk, so the checks cover what was written and not what the
    // window holds. writeSet() gave the set no name, yet it comes back as "comp", the base name of
    // its file.
    PageSet read;
    QString error;
    QVERIFY(readPageSet(file, read, &error));
    QVERIFY(read.pages[0].isEmpty());
    QCOMPARE(read.name, QStringLiteral("comp"));

    // A new set asks first when the set has unsaved changes.
    pages->setSlotFile(2, f.home.path() + QStringLiteral("/map.dat"));
    f.messages.saveAnswers = {Messages::SaveAnswer::Cancel};
    // Cancel makes newSet() return false and the changed set stays. With Discard the next call
    // goes through and leaves a set equal to a new PageSet.
    QVERIFY(!pages->newSet());
    QCOMPARE(pages->pageSet().pages[2], f.home.path() + QStringLiteral("/map.dat"));
    f.messages.saveAnswers = {Messages::SaveAnswer::Discard};
    QVERIFY(pages->newSet());
    QCOMPARE(pages->pageSet(), PageSet());

    // A bad set file leaves the set as it was and names the file.
    test::writeFileBytes(f.home.path() + QStringLiteral("/bad.vyxset"), "{");
    // The recorded questions from above are dropped, so that the counts and first() below see just
    // the error box. The set has no changes after newSet(), so openSet() gets to the file without
    // a save question.
    f.messages.clear();
    QVERIFY(!pages->openSet(f.home.path() + QStringLiteral("/bad.vyxset")));
    QCOMPARE(f.messages.texts(test::RecordingMessages::Error).size(), 1);
    QVERIFY(f.messages.texts().first().contains(QStringLiteral("bad.vyxset")));
}

void TestPagesWindow::doubleClickOpensThroughTheQuestion_data()
{
    // "answers" is what the confirmation box will return, in order. It is empty where no question
    // is expected.
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("opened");
    QTest::newRow("saved page: no question") << false << QList<bool>{} << true;
    QTest::newRow("edited, answered No") << true << QList<bool>{false} << false;
    QTest::newRow("edited, answered Yes") << true << QList<bool>{true} << true;
}

void TestPagesWindow::doubleClickOpensThroughTheQuestion()
{
    QFETCH(bool, edited);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, opened);
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    pages->show();
    if (edited)
        edit(*f.window, "EDIT");
    f.messages.confirmAnswers = answers;
    QTest::mouseDClick(pages->tile(0), Qt::LeftButton, {}, QPoint(30, 80));
    // The box has to appear once for an edited page and not at all for a saved one. A needless
    // question would fail the first row even though its page opens.
    QCOMPARE(f.messages.texts(test::RecordingMessages::Confirmation).size(), edited ? 1 : 0);
    // Both sides are bools: the designer's file is slot 1's file exactly when the row expects the
    // page to open. After No the designer keeps the page it had.
    QCOMPARE(f.window->document()->fileName() == pages->pageSet().pages[0], opened);
    if (opened)
        QCOMPARE(tileText(pages, 0), QStringLiteral("thermal.dat|in the designer\npage"));
}

void TestPagesWindow::tilesTakeTheKeys()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    // Focus goes to a widget for certain once its window is shown and active, so the test waits
    // for both before it asks for focusWidget().
    pages->toggle(f.window.get());
    QVERIFY(QTest::qWaitForWindowExposed(pages));
    pages->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pages));

    // Tab reaches a tile; the arrow keys go along the rows of six and down.
    pages->tile(10)->setFocus(Qt::TabFocusReason);
    // Index 10 is the fifth tile of the second row. Right leads to 11 and Up from there to 11 - 6
    // = 5, the last tile of the top row.
    QTest::keyClick(pages->tile(10), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), pages->tile(11));
    QTest::keyClick(pages->tile(11), Qt::Key_Up);
    // There is no row above index 5, so Up has to leave the focus where it is.
    QTest::keyClick(pages->tile(5), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), pages->tile(5));
    // Five steps lead from 5 down to 0, and the sixth press, on tile 0, must not leave it or wrap
    // round. The keys are sent to the named tiles whatever has the focus, so the check after the
    // last press tells where the focus ended up.
    QTest::keyClick(pages->tile(5), Qt::Key_Left);
    QTest::keyClick(pages->tile(4), Qt::Key_Left);
    QTest::keyClick(pages->tile(3), Qt::Key_Left);
    QTest::keyClick(pages->tile(2), Qt::Key_Left);
    QTest::keyClick(pages->tile(1), Qt::Key_Left);
    QTest::keyClick(pages->tile(0), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), pages->tile(0));
    QTest::keyClick(pages->tile(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pages->tile(1));

    // The Menu key opens the tile's menu.
    bool menuShown = false;
    // The timer is armed before the key press because a menu that runs its own event loop would
    // hold keyClick() until it closes. The zero timer fires inside that loop, notes that a popup
    // is up and closes it. Without a popup the flag stays false and the test fails instead of
    // hanging.
    QTimer::singleShot(0, [&menuShown] {
        QWidget* menu = QApplication::activePopupWidget();
        menuShown = menu != nullptr;
        if (menu)
            menu->close();
    });
    QTest::keyClick(pages->tile(1), Qt::Key_Menu);
    QVERIFY(menuShown);

    // Enter opens the slot's page.
    pages->tile(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pages->tile(0), Qt::Key_Return);
    // The page in the designer had no edits, so it is replaced without a question.
    QCOMPARE(f.window->document()->fileName(), pages->pageSet().pages[0]);
}

void TestPagesWindow::savingThePageRefreshesItsTile()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    // The page is opened before the first picture is taken. The file line is then "thermal.dat" in
    // both pictures, and the difference at the end has to come from the page drawn on the tile.
    pages->openSlot(0);
    const QImage before = pages->tile(0)->grab().toImage();
    edit(*f.window, "NEW");
    // The star has to appear on the edit and go on the save, without a call to refresh().
    QCOMPARE(pages->tile(0)->fileLine(), QStringLiteral("thermal.dat*"));
    QVERIFY(f.window->document()->save());
    QCOMPARE(pages->tile(0)->fileLine(), QStringLiteral("thermal.dat"));
    QVERIFY(pages->tile(0)->grab().toImage() != before);
}

void TestPagesWindow::uploadAllThenChanged()
{
    WindowFixture f;
    Simulator device({QStringLiteral("--serial"), QStringLiteral("4242")});
    QVERIFY(device.isRunning());
    // The simulator and the mapping of COM4 to its device are in place before the window starts,
    // so the window's port search can find it.
    writePortMapping({{4, device.devicePath()}});
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString folder = f.home.path();
    PageSet set;
    // The two pages sit in slots 1 and 7, with empty slots between, so a mix-up of the place in
    // the upload and the slot number would show.
    set.pages[0] = writePage(folder, QStringLiteral("a.dat"), "A");
    set.pages[6] = writePage(folder, QStringLiteral("b.dat"), "B");
    QString error;
    QVERIFY(writePageSet(folder + QStringLiteral("/s.vyxset"), set, &error));
    QVERIFY(pages->openSet(folder + QStringLiteral("/s.vyxset")));

    // One spy serves both uploads, because wait() waits for a signal that comes after the call and
    // not for one already recorded.
    QSignalSpy ended(&f.window->uploadJob(), &UploadJob::finished);
    f.click(QStringLiteral("uploadAll"));
    // This is checked before the event loop runs again, so the buttons have to be locked in the
    // click itself and not when the worker thread reports back.
    QVERIFY(!f.control<QWidget>(QStringLiteral("uploadChanged"))->isEnabled());
    QVERIFY(ended.wait(60000));
    QVERIFY(f.control<QWidget>(QStringLiteral("uploadChanged"))->isEnabled());
    // A page is sent as the bytes of its file, so the block in the simulator can be compared with
    // the file directly.
    QCOMPARE(device.block(1, PAGES[0].ADDR), test::readFileBytes(set.pages[0]));
    QCOMPARE(device.block(1, PAGES[6].ADDR), test::readFileBytes(set.pages[6]));
    // One search and one identification: the port is Autosearch.
    QCOMPARE(device.reports().count(QStringLiteral("VID")), 2);
    QCOMPARE(tileText(pages, 0), QStringLiteral("a.dat|on the instrument"));
    QCOMPARE(tileText(pages, 6), QStringLiteral("b.dat|on the instrument"));
    QCOMPARE(tileText(pages, 1), QStringLiteral("|empty slot"));
    // The search found the instrument on COM4: it is what the window shows now.
    QCOMPARE(f.control<QLabel>(QStringLiteral("instrumentLabel"))->text(),
             QStringLiteral("Instrument: VYX BT, serial number 4242, last connected on COM4"));
    // The target line names the port that the search found, together with the device behind it.
    QCOMPARE(pages->targetText(), QStringLiteral("Upload to COM4 (%1)").arg(device.devicePath()));

    // The same path gets a new page. The file then no longer matches what the last upload put on
    // the instrument, and the tile turns to "differs".
    writePage(folder, QStringLiteral("b.dat"), "B2");
    // The call makes the tile current at once. Without it the next line would depend on when the
    // window notices the change on disk.
    pages->refresh();
    QCOMPARE(tileText(pages, 6), QStringLiteral("b.dat|differs"));
    // The simulator's report keeps growing, so its length is noted and mid() later takes just the
    // lines of the second upload.
    const int writesBefore = int(device.reports().size());
    f.click(QStringLiteral("uploadChanged"));
    QVERIFY(ended.wait(60000));
    const QStringList added = device.reports().mid(writesBefore);
    QCOMPARE(added.filter(QStringLiteral("WMM 1 %1 ").arg(PAGES[0].ADDR)).size(), 0);
    // A page is 4112 bytes and a sentence carries 110: 37 sentences make 4070 bytes and one more
    // takes the last 42, which gives 38. No such line for slot 1 means that the unchanged page was
    // not sent again.
    QCOMPARE(added.filter(QStringLiteral("WMM 1 %1 ").arg(PAGES[6].ADDR)).size(), 38);
    QCOMPARE(tileText(pages, 6), QStringLiteral("b.dat|on the instrument"));
    // A new window finds the record of the instrument last connected.
    QCOMPARE(InstrumentRecords().lastConnected()->serial, QByteArray("4242"));
}

void TestPagesWindow::unsavedPageQuestion_data()
{
    QTest::addColumn<int>("answer"); // PagesWindow::UnsavedAnswer
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("asShown");
    // "asShown" tells which of the two streams is expected in the plan. In the cancel row it is
    // not looked at, since the test returns as soon as there is no plan.
    QTest::newRow("as shown") << int(PagesWindow::UnsavedAnswer::AsShown) << true << true;
    QTest::newRow("as saved") << int(PagesWindow::UnsavedAnswer::AsSaved) << true << false;
    QTest::newRow("cancel") << int(PagesWindow::UnsavedAnswer::Cancel) << false << false;
}

void TestPagesWindow::unsavedPageQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, sent);
    QFETCH(bool, asShown);
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    // A missing or unreadable page stops the upload before it starts, and
    // every such slot is named.
    QVERIFY(!pages->planUpload());
    QCOMPARE(f.messages.texts(test::RecordingMessages::Error).size(), 1);
    // The three problems share one box, one line for each. Slots are counted from 1 in the text,
    // and the empty slot 3 is not among them: an empty slot does not stop an upload.
    const QStringList problems = f.messages.texts().last().split(QLatin1Char('\n'));
    QCOMPARE(problems.size(), 3);
    QVERIFY(problems[0].startsWith("Slot 2 cannot be written: missing file ("));
    QVERIFY(problems[1].startsWith("Slot 4 cannot be written: not a page file ("));
    QVERIFY(problems[2].startsWith("Slot 5 cannot be written: not a page file ("));
    // These indexes are slots 2, 4 and 5, the ones named in the box. With them emptied just
    // thermal.dat and map.dat are left.
    for (const int unsendable : {1, 3, 4})
        pages->emptySlot(unsendable);
    pages->openSlot(0);
    edit(*f.window, "NEW");
    QStringList asked;
    // The dialog is replaced by a function that notes the question and gives the row's answer. It
    // refers to local variables, so it must not be called after this test returns.
    pages->dialogs().unsavedPage = [&](const QString& question) {
        asked << question;
        return PagesWindow::UnsavedAnswer(answer);
    };
    const std::optional<SetUpload> plan = pages->planUpload();
    // The question comes once, though two pages are going to be sent: map.dat is not open in the
    // designer. The page is named without its ".dat".
    QCOMPARE(asked, QStringList{"thermal (slot 1) has unsaved changes: upload as shown / upload "
                                "as saved / cancel"});
    QCOMPARE(plan.has_value(), sent);
    if (!sent)
        return;
    const QList<PageUpload>& uploads = plan->pages;
    QCOMPARE(uploads.size(), 2);
    // The plan counts slots from 0. Two pages at 0 and 11 and the ten indexes 1 to 10 in
    // emptySlots add up to the 12 slots.
    QCOMPARE(uploads[0].slot, 0);
    QCOMPARE(uploads[1].slot, 11);
    QCOMPARE(plan->emptySlots, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QString fault;
    // The edit made the shown page differ from its file, so one of these two comparisons has to
    // hold and the other has to fail. Checking both catches a plan that takes the wrong stream.
    QCOMPARE(uploads[0].stream == f.window->document()->streamAsShown(&fault), asShown);
    QCOMPARE(uploads[0].stream == test::readFileBytes(pages->pageSet().pages[0]), !asShown);
}

void TestPagesWindow::followsTheDisk()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString folder = f.home.path();
    QVERIFY(pages->openSet(writeSet(folder)));
    // The state before any change on disk, so that the waits below see a real change and not
    // something that was there from the start.
    QCOMPARE(tileText(pages, 11), QStringLiteral("map.dat|page"));

    // Rewritten by another program: the tile shows the new page.
    const QImage before = pages->tile(11)->grab().toImage();
    QString error;
    Page other;
    other.addItem(makeTextItem(1, 3, "OTHER", {40, 200}));
    // Neither here nor in the steps below is refresh() called. The window has to notice the change
    // itself, which takes turns of the event loop, hence the QTRY macros.
    QVERIFY(replaceFile(folder + QStringLiteral("/map.dat"), EncodePageFile(other), &error));
    QTRY_VERIFY(pages->tile(11)->grab().toImage() != before);
    // Deleted: "missing file".
    QVERIFY(QFile::remove(folder + QStringLiteral("/thermal.dat")));
    QTRY_COMPARE(tileText(pages, 0), QStringLiteral("thermal.dat|missing file"));
    // The command line writes a page: its record shows at once.
    Simulator device({QStringLiteral("--serial"), QStringLiteral("7007")});
    // The command line counts slots from 1, so "12" is the tile at index 11. It gets the device's
    // path directly and needs no port mapping, and it runs outside the window's own upload job.
    QCOMPARE(test::runCli({"upload", folder + QStringLiteral("/map.dat"), "--slot", "12", "--port",
                           device.devicePath()})
                 .status,
             0);
    QTRY_COMPARE(tileText(pages, 11), QStringLiteral("map.dat|on the instrument"));
    QVERIFY(f.control<QLabel>(QStringLiteral("instrumentLabel"))
                ->text()
                .contains(QStringLiteral("serial number 7007")));
}

void TestPagesWindow::showsTheInstrumentOfThePort()
{
    WindowFixture f;
    QVERIFY(f.start());
    // The records are saved after the window has started and through an object of the test's own,
    // so the window has to look them up when the port is chosen.
    const InstrumentRecords records;
    QString error;
    for (const auto& [serial, port] :
         {std::pair{"ON-COM2", "COM2"}, std::pair{"ON-COM3", "COM3"}}) {
        InstrumentRecord record;
        record.serial = serial;
        record.model = QStringLiteral("VYX BT");
        record.port = QString::fromLatin1(port);
        // The COM3 record is saved last. The label for COM2 can then be right only if the record
        // is picked by port and not by the latest connection.
        record.lastConnected = QDateTime::currentDateTimeUtc();
        QVERIFY2(records.save(record, &error), qPrintable(error));
    }
    PagesWindow* pages = f.window->pagesWindow();
    // Finds the label and reads it anew at each call, so a comparison sees the text after the port
    // was changed.
    const auto shown = [&] { return f.control<QLabel>(QStringLiteral("instrumentLabel"))->text(); };
    f.window->uploadJob().choosePort(2); // COM2
    QCOMPARE(shown(), QStringLiteral("Instrument: VYX BT, serial number ON-COM2, last connected "
                                     "on COM2"));
    f.window->uploadJob().choosePort(3);
    QCOMPARE(pages->record().serial, QByteArray("ON-COM3"));
    // COM6 has neither a record nor a mapped device, so the label and the target line each have to
    // say so and must not keep the text of COM3.
    f.window->uploadJob().choosePort(6);
    QCOMPARE(shown(), QStringLiteral("No instrument connected yet on COM6."));
    QCOMPARE(pages->targetText(), QStringLiteral("Upload to COM6 (no device)"));
}

void TestPagesWindow::keysActOnTheSet()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString file = writeSet(f.home.path());
    QVERIFY(pages->openSet(file));
    // This leaves a step in the page's own undo history. If Ctrl+Z in the Pages window reached the
    // designer, the item would vanish and the count compared below would be off.
    placeVariometer(*f.window);
    const std::size_t items = f.window->page().items().size();
    QVERIFY(f.window->Modified());
    pages->toggle(f.window.get());

    const PageSet before = pages->pageSet();
    pages->swapSlots(0, 11);
    // The keys go to the window in front, as a user's do.
    pages->activateWindow();
    QTRY_VERIFY(pages->isActiveWindow());
    // The swap of slots 1 and 12 is taken back while the page keeps its items. Ctrl+Shift+Z then
    // does the swap again, so that there is a change for Ctrl+S to save.
    QTest::keyClick(pages, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pages->pageSet(), before);
    QCOMPARE(f.window->page().items().size(), items);
    QTest::keyClick(pages, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->pageSet().pages[0], before.pages[11]);
    // Ctrl+S saves the set, not the page.
    QTest::keyClick(pages, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!pages->isSetModified());
    PageSet saved;
    QString error;
    QVERIFY(readPageSet(file, saved, &error));
    QCOMPARE(saved.pages[0], before.pages[11]);
    // The page is still modified and still without a file, so Ctrl+S did not reach the designer.
    QVERIFY(f.window->Modified());
    QCOMPARE(f.window->document()->fileName(), QString());
}

void TestPagesWindow::pageFilesFillSlots()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString folder = f.home.path() + QStringLiteral("/pages");
    QVERIFY(QDir().mkpath(folder));
    const QString a = writePage(folder, QStringLiteral("a.dat"), "A");
    const QString c2 = writePage(folder, QStringLiteral("c2.dat"), "C2");
    const QString c10 = writePage(folder, QStringLiteral("c10.dat"), "C10");
    // Slots 4 and 5 are taken before the drop, so the files have to skip over them.
    pages->setSlotFile(3, a);
    pages->setSlotFile(4, a);

    // Dropped on slot 3: that slot, then the next empty ones, in name order.
    dropFiles(pages->tile(2), {c10, a, c2});
    // Sorted by name with numbers as numbers, the files are a, c2, c10; by characters alone c10
    // would come before c2. The first goes to index 2, where it was dropped, 3 and 4 are taken,
    // and the others go to 5 and 6. A drop puts a.dat in again although the set already has it.
    QCOMPARE(pages->pageSet().pages[2], a);
    QCOMPARE(pages->pageSet().pages[5], c2);
    QCOMPARE(pages->pageSet().pages[6], c10);
    QCOMPARE(tileText(pages, 6), QStringLiteral("c10.dat|page"));
    // One step of the set's history.
    pages->setDocument().history().undo();
    // The drop filled several slots, and one undo has to empty them again.
    QVERIFY(pages->pageSet().pages[2].isEmpty());
    QVERIFY(pages->pageSet().pages[5].isEmpty());

    // From a folder: the empty slots, in name order, pages already there left out.
    pages->dialogs().chooseFolder = [&](const QString&) { return folder; };
    pages->fillFromFolder();
    // The empty slots now start at 0, 1 and 2. a.dat is in slots 4 and 5 and is left out, so c2
    // goes to 0, c10 to 1, and index 2 stays empty.
    QCOMPARE(pages->pageSet().pages[0], c2);
    QCOMPARE(pages->pageSet().pages[1], c10);
    QVERIFY(pages->pageSet().pages[2].isEmpty());
    QCOMPARE(pages->pageSet().pages[3], a);
}

void TestPagesWindow::failedUploadEndsWithABox()
{
    WindowFixture f;
    // Slot 1 whole (38 sentences), then two of slot 2, then silence.
    Simulator device({QStringLiteral("--stop-after"), QStringLiteral("40")});
    writePortMapping({{4, device.devicePath()}});
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString folder = f.home.path();
    // The loop counts from 0 and the file names from 1, so p2.dat is the page of slot 2 in the
    // message below.
    for (int slot = 0; slot < 3; ++slot)
        pages->setSlotFile(slot, writePage(folder, QStringLiteral("p%1.dat").arg(slot + 1), "P"));

    QVERIFY(uploadAndWait(f, QStringLiteral("uploadAll")));
    // The limit of 40 sentences is 38 for slot 1 and 2 for slot 2. At 110 bytes each, those two
    // make the 220 of 4112 bytes in the text. Slot 3 was not begun.
    QCOMPARE(f.messages.texts(test::RecordingMessages::Error),
             QStringList{"Failed to write device... while writing slot 2 (Page 2 Ravolux flight "
                         "glide).\nWritten: slot 1. Written in part: slot 2 (220 of 4112 bytes). "
                         "Not touched: slot 3."});
    // The tiles keep the same three outcomes as the box, so the user can still see after closing
    // it which page is incomplete.
    QCOMPARE(pages->tile(0)->outcome(), SlotOutcome::Written);
    QCOMPARE(pages->tile(1)->outcome(), SlotOutcome::WrittenInPart);
    QCOMPARE(pages->tile(2)->outcome(), SlotOutcome::NotTouched);
    QCOMPARE(tileText(pages, 1), QStringLiteral("p2.dat|written in part"));
    // The main window stays on the designer tab.
    QCOMPARE(f.control<QTabWidget>(QStringLiteral("PageControl1"))->currentIndex(), 0);
}

void TestPagesWindow::uploadSendsWhatIsOnDisk()
{
    WindowFixture f;
    Simulator device;
    writePortMapping({{4, device.devicePath()}});
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString folder = f.home.path();
    PageSet set;
    set.pages[0] = writePage(folder, QStringLiteral("a.dat"), "A");
    set.pages[1] = writePage(folder, QStringLiteral("b.dat"), "B");
    set.pages[2] = writePage(folder, QStringLiteral("c.dat"), "C");
    QString error;
    QVERIFY(writePageSet(folder + QStringLiteral("/s.vyxset"), set, &error));
    QVERIFY(pages->openSet(folder + QStringLiteral("/s.vyxset")));

    // After the set was opened: b rewritten by the command line, c deleted.
    const QString json = folder + QStringLiteral("/b.json");
    // The command line builds b.dat from this description, so the file changes without the window
    // taking part.
    test::writeFileBytes(json, R"({"texts": [{"number": 1, "x": 9, "y": 9, "size": 2, "color": 3,
        "text": "B FROM THE CLI"}]})");
    QCOMPARE(test::runCli({"build", json, "-o", set.pages[1]}).status, 0);
    QVERIFY(QFile::remove(set.pages[2]));
    // There is no wait for the end here: the missing file is found before the job starts, so a
    // finished signal would not come and waiting would run out.
    f.click(QStringLiteral("uploadAll"));
    QCOMPARE(f.messages.texts(test::RecordingMessages::Error).size(), 1);
    QVERIFY(f.messages.texts().last().startsWith(QStringLiteral("Slot 3 cannot be written: "
                                                                "missing file (")));
    QVERIFY(!f.window->uploadRunning());
    // The simulator got nothing, not even a search. One bad slot holds back the pages that could
    // be sent, so the instrument is not left with part of a set.
    QCOMPARE(device.reports(), QStringList());

    pages->emptySlot(2);
    // The uploader tab shows the page being written, and how far the set is.
    QStringList shown;
    // With the Pages window as context object the function runs in that window's thread, where a
    // label may be read, and the connection ends with the window. The label is read at the signal
    // because the next page overwrites it.
    connect(&f.window->uploadJob(), &UploadJob::pageStarted, pages,
            [&] { shown << f.control<QLabel>(QStringLiteral("lbuploadname"))->text(); });
    QVERIFY(uploadAndWait(f, QStringLiteral("uploadAll")));
    QCOMPARE(shown, (QStringList{"a.dat \u2192 slot 1 (1 of 2)", "b.dat \u2192 slot 2 (2 of 2)"}));
    // For slot 2 this compares with the file as the command line left it. The page that b.dat held
    // when the set was opened would not match.
    for (int slot = 0; slot < 2; ++slot)
        QCOMPARE(device.block(1, PAGES[slot].ADDR), test::readFileBytes(set.pages[slot]));
    // Two saved blocks for two pages: nothing was written for the slot that was emptied.
    QCOMPARE(device.savedBlocks().size(), 2);

    test::writeFileBytes(json, R"({"texts": [{"number": 1, "x": 9, "y": 30, "size": 2,
        "color": 3, "text": "B AGAIN"}]})");
    QCOMPARE(test::runCli({"build", json, "-o", set.pages[1]}).status, 0);
    const int before = int(device.reports().size());
    // refresh() is not called after the file was rebuilt, and the upload still has to find that
    // slot 2 differs from what was sent before.
    QVERIFY(uploadAndWait(f, QStringLiteral("uploadChanged")));
    QCOMPARE(device.block(1, PAGES[1].ADDR), test::readFileBytes(set.pages[1]));
    const QStringList added = device.reports().mid(before);
    QCOMPARE(added.filter(QStringLiteral("WMM 1 %1 ").arg(PAGES[0].ADDR)).size(), 0);
    // The 38 sentences of one page, all for slot 2, and none for slot 1, whose file did not
    // change.
    QCOMPARE(added.filter(QStringLiteral("WMM 1 %1 ").arg(PAGES[1].ADDR)).size(), 38);
}

void TestPagesWindow::closingAsksOnceForPageAndSet()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString file = writeSet(f.home.path());
    QVERIFY(pages->openSet(file));
    // The set and the page both have changes now, so the closing question has to name both of
    // them.
    pages->emptySlot(0);
    placeVariometer(*f.window);
    const QString page = f.home.path() + QStringLiteral("/closing.dat");
    f.messages.saveAnswers = {Messages::SaveAnswer::Save};
    // The page has no file yet and needs a name from the save dialog. The set has one, and goes
    // back to it.
    f.dialogs.saveAnswers = {SaveChoice{page, SaveType::PageFile}};

    QVERIFY(f.window->close());
    // The comparison is with the whole list of texts, so a second question or an error box would
    // fail it too.
    QCOMPARE(f.messages.texts(), QStringList{"The page Untitled and the page set comp.vyxset have "
                                             "unsaved changes. Save them before the program "
                                             "closes?"});
    QVERIFY(QFile::exists(page));
    PageSet saved;
    QString error;
    QVERIFY(readPageSet(file, saved, &error));
    QVERIFY(saved.pages[0].isEmpty());
}

void TestPagesWindow::setUploadAbortsInTheWindow_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Abort clicked") << false;
    QTest::newRow("Escape") << true;
}

void TestPagesWindow::setUploadAbortsInTheWindow()
{
    QFETCH(bool, byKey);
    WindowFixture f;
    // Slow answers: three pages take seconds, and the test reaches Abort as
    // soon as the first page's line shows.
    Simulator device({QStringLiteral("--delay"), QStringLiteral("100")});
    writePortMapping({{4, device.devicePath()}});
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    for (int slot = 0; slot < 3; ++slot)
        pages->setSlotFile(slot,
                           writePage(f.home.path(), QStringLiteral("p%1.dat").arg(slot + 1), "P"));
    pages->toggle(f.window.get());
    QVERIFY(QTest::qWaitForWindowExposed(pages));
    pages->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pages));
    auto* abort = pages->findChild<QPushButton*>(QStringLiteral("abortUpload"));
    auto* status = pages->findChild<QLabel*>(QStringLiteral("uploadStatus"));
    // Both are looked up by object name, so a renamed widget fails here and not by a null pointer
    // below.
    QVERIFY(abort && status);
    QVERIFY(!abort->isVisible());

    // The spy is set up before the click, as the test comes back to wait for the end only after it
    // has aborted.
    QSignalSpy ended(&f.window->uploadJob(), &UploadJob::finished);
    QTest::mouseClick(pages->findChild<QPushButton*>(QStringLiteral("uploadAll")), Qt::LeftButton);
    // The line stays empty until the job has found the instrument and begun the first page, hence
    // the long limit.
    QTRY_VERIFY_WITH_TIMEOUT(status->isVisible() && !status->text().isEmpty(), 30000);
    QCOMPARE(status->text(), QStringLiteral("Writing p1.dat into slot 1 (1 of 3)"));
    QVERIFY(abort->isVisible());
    if (byKey)
        QTest::keyClick(pages, Qt::Key_Escape);
    else
        QTest::mouseClick(abort, Qt::LeftButton);
    // The abort takes effect in the worker thread, so the end has to be waited for before the
    // outcomes are read.
    QVERIFY(ended.wait(60000));

    const QStringList errors = f.messages.texts(test::RecordingMessages::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith(QStringLiteral("Operation aborted...")), qPrintable(errors[0]));
    // Slot 3 is what the test can be sure of. How far slots 1 and 2 got depends on when the abort
    // arrived, so nothing is checked about them.
    QCOMPARE(pages->tile(2)->outcome(), SlotOutcome::NotTouched);
    // The tile says what the window believes; this asks the simulator, which must not have saved a
    // block for slot 3.
    QVERIFY(!device.savedBlocks().contains(QStringLiteral("bank1-block%1.bin").arg(PAGES[2].ADDR)));
    QVERIFY(!abort->isVisible());
    QVERIFY(!status->isVisible());
}

void TestPagesWindow::setFileChangedUnderUnsavedSwap_data()
{
    QTest::addColumn<Messages::DiskAnswer>("answer");
    QTest::newRow("keep the swap") << Messages::DiskAnswer::KeepShown;
    QTest::newRow("load the file") << Messages::DiskAnswer::LoadFile;
}

void TestPagesWindow::setFileChangedUnderUnsavedSwap()
{
    QFETCH(Messages::DiskAnswer, answer);
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString folder = f.home.path();
    PageSet set;
    set.pages[0] = writePage(folder, QStringLiteral("a.dat"), "A");
    set.pages[1] = writePage(folder, QStringLiteral("b.dat"), "B");
    const QString file = folder + QStringLiteral("/s.vyxset");
    QString error;
    QVERIFY(writePageSet(file, set, &error));
    QVERIFY(pages->openSet(file));
    pages->toggle(f.window.get());
    QVERIFY(QTest::qWaitForWindowExposed(pages));
    // The unsaved swap is what makes the change on disk a conflict: loading the file now would
    // lose it.
    pages->swapSlots(0, 1);
    QVERIFY(pages->isWindowModified());

    // Another program puts a third page into slot 3.
    PageSet theirs = set;
    theirs.pages[2] = writePage(folder, QStringLiteral("c.dat"), "C");
    // The answer is set before the file is written, because the question can come up as soon as
    // the event loop runs.
    f.messages.diskAnswers = {answer};
    QVERIFY(writePageSet(file, theirs, &error));
    QTRY_COMPARE(f.messages.texts(test::RecordingMessages::ChangedFileQuestion).size(), 1);
    QVERIFY(f.messages.texts().first().startsWith(QStringLiteral("s.vyxset was changed by "
                                                                 "another program")));
    if (answer == Messages::DiskAnswer::LoadFile) {
        // The set is the one from the file, without the swap, and therefore has no changes left to
        // save.
        QCOMPARE(pages->pageSet(), theirs);
        QCOMPARE(tileText(pages, 2), QStringLiteral("c.dat|page"));
        QVERIFY(!pages->isWindowModified());
        return;
    }
    QCOMPARE(tileText(pages, 0), QStringLiteral("b.dat|page"));
    QVERIFY(pages->isWindowModified());

    // Undone back to the set as it was opened: still not the file's set.
    pages->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pages));
    QTest::keyClick(pages, Qt::Key_Z, Qt::ControlModifier);
    // The undo history is back at the set that was opened, but the file now holds the other
    // program's set with its third page. Unmodified means the same as the file, so the flag has to
    // stay up. Otherwise the window could be closed with no hint of the difference.
    QCOMPARE(pages->pageSet(), set);
    QVERIFY(pages->isSetModified());
    QVERIFY(pages->isWindowModified());
    // Ctrl+S asks before it writes over the other program's set; No keeps it.
    f.messages.confirmAnswers = {false};
    QTest::keyClick(pages, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.messages.texts(test::RecordingMessages::Confirmation).size(), 1);
    PageSet onDisk;
    QVERIFY(readPageSet(file, onDisk, &error));
    // After No the file keeps all three pages and the window stays modified, so the user can still
    // decide otherwise.
    QCOMPARE(onDisk, theirs);
    QVERIFY(pages->isWindowModified());
    f.messages.confirmAnswers = {true};
    QTest::keyClick(pages, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(readPageSet(file, onDisk, &error));
    // After Yes the file holds a.dat and b.dat in their first order, and the other program's c.dat
    // is gone from slot 3.
    QCOMPARE(onDisk.pages, set.pages);
    QVERIFY(!pages->isWindowModified());
}

void TestPagesWindow::replacingTheSetOffersToSave_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Messages::SaveAnswer>("answer");
    QTest::addColumn<bool>("named"); // the set has a file of its own
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");
    using A = Messages::SaveAnswer;
    // Both buttons have to behave alike, so the four rows are made for each of them, eight in all.
    for (const QString& button : {QStringLiteral("newSet"), QStringLiteral("openSet")}) {
        // Makes a row named after the button with its first column filled in. It returns the row
        // by reference so that the remaining columns can be chained on.
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", qPrintable(button), name) << button;
        };
        row("save") << A::Save << true << true << true;
        // Save is answered, but the set has no file and the name dialog gives none. Nothing is
        // saved, so the set must not be replaced either.
        row("save, name dialog cancelled") << A::Save << false << false << false;
        row("discard") << A::Discard << true << true << false;
        row("cancel") << A::Cancel << true << false << false;
    }
}

void TestPagesWindow::replacingTheSetOffersToSave()
{
    QFETCH(QString, button);
    QFETCH(Messages::SaveAnswer, answer);
    QFETCH(bool, named);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString folder = f.home.path();
    const QString file = folder + QStringLiteral("/mine.vyxset");
    const QString other = folder + QStringLiteral("/other.vyxset");
    QString error;
    // The file is written in the rows without a name too, because it is read back in every row
    // further down.
    QVERIFY(writePageSet(file, PageSet(), &error));
    PageSet otherSet;
    otherSet.pages[4] = writePage(folder, QStringLiteral("other.dat"), "O");
    QVERIFY(writePageSet(other, otherSet, &error));
    if (named)
        QVERIFY(pages->openSet(file));
    const QString page = writePage(folder, QStringLiteral("a.dat"), "A");
    // This is the unsaved change that leads to the question.
    pages->setSlotFile(0, page);
    QStringList dialogs;
    // Returns no path, which stands for a cancelled dialog. It matters in the row without a name;
    // a set with a file is saved there.
    pages->dialogs().saveSet = [&](const QString&, const QString&) {
        dialogs << QStringLiteral("save");
        return QString();
    };
    pages->dialogs().openSet = [&](const QString&) {
        dialogs << QStringLiteral("open");
        return other;
    };
    f.messages.saveAnswers = {answer};

    QTest::mouseClick(pages->findChild<QPushButton*>(button), Qt::LeftButton);
    // A set without a file is called "New set" in the question.
    QCOMPARE(
        f.messages.texts(test::RecordingMessages::SaveQuestion),
        QStringList{QStringLiteral("The page set %1 has unsaved changes. Save them first?")
                        .arg(named ? QStringLiteral("mine.vyxset") : QStringLiteral("New set"))});
    PageSet onDisk;
    QVERIFY(readPageSet(file, onDisk, &error));
    // a.dat is in the file exactly when the row expects a save. After Discard the file must still
    // hold the empty set.
    QCOMPARE(onDisk.pages[0] == page, saved);
    if (!replaced) {
        QCOMPARE(pages->pageSet().pages[0], page);
        QVERIFY(pages->isSetModified());
        // When the question ends without a replacement, the dialog for choosing another set must
        // not come up at all.
        QVERIFY(!dialogs.contains(QStringLiteral("open")));
        return;
    }
    // The Open button leads to the set that the replaced dialog returned, with its page in slot 5.
    // The New button leads to an empty one.
    QCOMPARE(pages->pageSet(), button == QLatin1String("newSet") ? PageSet() : otherSet);
    QVERIFY(!pages->isSetModified());
}

void TestPagesWindow::tilesNameWhatTheyShow_data()
{
    QTest::addColumn<QString>("name"); // the file the set names for slot 1
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("hint"); // in the tile's tool tip
    // loop.dat is a link to itself, so opening it fails with the system's own error. The tile puts
    // that text on a line of its own, the tool tip after a colon.
    QTest::newRow("loop of links") << "loop.dat"
                                   << "loop.dat"
                                   << "cannot be read\nToo many levels of symbolic links"
                                   << "cannot be read: Too many levels of symbolic links";
    // A line feed is the byte 0x0a and is shown as \x0a, so the name stays on one line. The file
    // itself is found under its real name and counts as a page.
    QTest::newRow("line break in the name")
        << "two\nlines.dat"
        << "two\\x0alines.dat"
        << "page"
        << "no instrument has been connected on the upload's port yet, so what this slot of "
           "the instrument holds is not known.";
    // The empty hint is contained in any tool tip, so this row checks the name and the state
    // alone.
    QTest::newRow("a link to nowhere") << "dangling.dat"
                                       << "dangling.dat"
                                       << "missing file"
                                       << "";
}

void TestPagesWindow::tilesNameWhatTheyShow()
{
    QFETCH(QString, name);
    QFETCH(QString, shownName);
    QFETCH(QString, state);
    QFETCH(QString, hint);
    WindowFixture f;
    QVERIFY(f.start());
    const QString folder = f.home.path();
    // A link can be made before or without its target, so a link to its own path works. The files
    // for all three rows are made in each row, and "name" picks the one that goes into slot 1.
    QVERIFY(
        QFile::link(folder + QStringLiteral("/loop.dat"), folder + QStringLiteral("/loop.dat")));
    QVERIFY(QFile::link(folder + QStringLiteral("/nowhere.dat"),
                        folder + QStringLiteral("/dangling.dat")));
    writePage(folder, QStringLiteral("two\nlines.dat"), "TWO");
    PagesWindow* pages = f.window->pagesWindow();
    pages->setSlotFile(0, folder + QLatin1Char('/') + name);
    SlotTile* tile = pages->tile(0);
    QCOMPARE(tileText(pages, 0), shownName + QLatin1Char('|') + state);
    // The case is ignored because the tool tip may begin a sentence with the hint.
    QVERIFY2(tile->toolTip().contains(hint, Qt::CaseInsensitive), qPrintable(tile->toolTip()));
    // The instrument's own name for the slot has to be there in all three rows, even when the file
    // cannot be read.
    QVERIFY(tile->toolTip().contains(QStringLiteral("Page 1 Ravolux flight thermal")));
    // Read out as shown: one line for the name.
    QVERIFY(tile->accessibleName().contains(shownName));
}

// Makes the application object that widgets need and runs the private slots. The moc file is
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestPagesWindow)
#include "test_pageswindow.moc"
