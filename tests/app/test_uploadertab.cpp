// SPDX-License-Identifier: GPL-3.0-or-later
// The uploader tab driving a real upload to vyxsim: the window locks while the
// worker thread runs and shows the link's log, then unlocks.
#include "../link/simulator.h"
#include "editor/document.h"
#include "editor/setdocument.h"
#include "model/pagefile.h"
#include "render/itemfactory.h"
#include "render/pageloader.h"
#include "render/pagepreview.h"
#include "shell/instrumentrecords.h"
#include "shell/versioncheck.h"
#include "views/magnifier.h"
#include "views/palette.h"
#include "windowfixture.h"

#include <QAction>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace vyx;
using namespace vyx::test;

namespace {

// Picks a menu entry as a user would, but without opening the menu. The caption must equal the
// whole text of the entry. That suits the ports only while their menu is closed: once popped up, a
// present device is shown as "COM2 — " and its path, which "COM2" no longer matches. QVERIFY and
// QFAIL return from this helper alone, so the calling test runs on with the failure already
// recorded.
void choose(WindowFixture& f, const QString& menuName, const QString& caption)
{
    auto* menu = f.control<QMenu>(menuName);
    QVERIFY(menu);
    for (QAction* action : menu->actions()) {
        if (action->text() == caption) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(caption));
}

// An empty log still gives a list of one empty string, since split keeps empty parts, so callers
// may use last() without checking.
QStringList logLines(const WindowFixture& f)
{
    return f.control<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText().split('\n');
}

// What the uploader tab shows of the page, as the designer composes it.
QImage uploadPicture(const WindowFixture& f)
{
    // Both pictures are brought to RGB32 before a comparison, because QImage counts images of
    // different formats as unequal even when their pixels look the same.
    return f.control<QLabel>(QStringLiteral("imgupload"))
        ->pixmap()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The page Start sends, drawn without the designer's selection mark.
QImage designerPicture(const WindowFixture& f)
{
    // Goes through the encoded page file, not the page in memory, so the picture shows what the
    // bytes hold and nothing that lives only in the designer.
    return pictureOfStream(EncodePageFile(f.window->page())).convertToFormat(QImage::Format_RGB32);
}

// Emits the palette's signal directly, with no mouse event. This also works while the palette is
// not on screen, which showsWhatStartSends needs.
void doubleClickSample(const WindowFixture& f, const QString& name)
{
    Palette* palette = f.window->samplePalette();
    emit palette->sampleDoubleClicked(palette->sample(name));
}

// True only when closing is refused, changing the tab is refused and Start is disabled, all at
// once. A window with just one of these released already counts as not locked.
bool locked(const WindowFixture& f)
{
    return !f.window->canClose() && !f.window->canChangeTab() &&
           !f.control<QWidget>(QStringLiteral("pnupdate"))->isEnabled();
}

// Counts how often a widget is enabled or disabled.
class EnabledChanges : public QObject
{
public:
    // Disabling and enabling again adds 2, so a lock that comes and goes leaves a trace although
    // the widget ends as it began.
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends EnabledChange for either direction. The event is only counted and then passed
        // on, so the watched widget behaves as without the filter.
        if (event->type() == QEvent::EnabledChange)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// QTest runs a slot with a matching _data slot once per row, the others once. Each test builds its
// own WindowFixture, so no page, log or queued answer carries over. Where a port mapping is needed
// it is written before f.start(), and the spy on uploadEnded is set up before the click on Start.
class TestUploaderTab : public QObject
{
    Q_OBJECT
private slots:
    void uploadsThePageAndUnlocks();
    void abortStopsTheWrite_data();
    void abortStopsTheWrite();
    void startWithoutPageOnlyWarns();
    void portMenuShowsPresentDevices();
    void unsavedPortChoiceIsShown();
    void faultEndsUnlocked_data();
    void faultEndsUnlocked();
    void showsWhatStartSends();
    void emptyPageAsksFirst();
    void partlyWrittenSlotIsNamed_data();
    void partlyWrittenSlotIsNamed();
    void startFollowsTheSet();
    void startRecordsWhereThePageCameFrom_data();
    void startRecordsWhereThePageCameFrom();
};

// Follows one upload from the click to the unlocked window, and compares the bytes the simulator
// received with those of the page.
void TestUploaderTab::uploadsThePageAndUnlocks()
{
    WindowFixture f;
    Simulator device({QStringLiteral("--delay"), QStringLiteral("20")});
    QVERIFY(device.isRunning());
    writePortMapping({{5, device.devicePath()}});
    QVERIFY(f.start());
    // An item keeps the page from being empty. An empty page would bring up the question tested in
    // emptyPageAsksFirst, and the upload would not start without a Yes.
    f.window->page().addItem(makeTextItem(1, 3, "AB", {5, 7}));
    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM5"));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 3 Ravolux start thermal"));

    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);
    f.click(QStringLiteral("pnupdate"));
    QVERIFY(locked(f));
    QVERIFY(!f.window->close()); // refused while the connection runs
    // The magnifier edits the page too: not while it is being sent.
    QVERIFY(!f.window->magnifier()->isEnabled());
    // wait() runs the event loop and counts only signals that arrive while it runs, so the checks
    // of the locked state above have to come before it.
    QVERIFY(ended.wait(30000));

    QVERIFY(!locked(f));
    QVERIFY(f.window->magnifier()->isEnabled());
    QCOMPARE(logLines(f).last(), QStringLiteral("Page upload finished."));
    QVERIFY(logLines(f).contains(QStringLiteral("Connected on COM5")));
    // Byte for byte what the window encodes for the page. Its 4112 bytes are the total named in
    // the messages about partly written slots.
    QCOMPARE(device.block(1, 203), f.window->pageStream());
    QCOMPARE(f.window->pageStream().size(), 4112);
    // isHidden() asks whether the widget itself was hidden. isVisible() would also be false merely
    // because its tab is not the current one, and would prove nothing here.
    QVERIFY(f.control<QWidget>(QStringLiteral("ProgressBar1"))->isHidden());
    QVERIFY(f.control<QWidget>(QStringLiteral("lbabort"))->isHidden());
}

void TestUploaderTab::abortStopsTheWrite_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("clicked") << false;
    QTest::newRow("Escape") << true;
}

// Aborts a running upload by a click or by Escape, and expects the log to end with the abort and
// the window to be free again.
void TestUploaderTab::abortStopsTheWrite()
{
    QFETCH(bool, byKey);
    WindowFixture f;
    Simulator device({QStringLiteral("--delay"), QStringLiteral("100")});
    writePortMapping({{2, device.devicePath()}});
    QVERIFY(f.start());
    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM2"));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 12 Map"));
    // The abort control must really be on screen for the isVisible() check below, so its tab is
    // made current first.
    f.control<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    f.messages.confirmAnswers << true; // an empty page, written all the same

    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);
    f.click(QStringLiteral("pnupdate"));
    // A log line of exactly one space is the cue to abort. contains() on a string list compares
    // whole lines, so a space inside a longer line does not end the wait early.
    QTRY_VERIFY_WITH_TIMEOUT(logLines(f).contains(QStringLiteral(" ")), 15000);
    QWidget* abort = f.control<QWidget>(QStringLiteral("lbabort"));
    QVERIFY(abort->isVisible());
    if (byKey) {
        // Escape goes to the window, not to the abort control. Qt matches window shortcuts only in
        // the active window, hence the activation and the wait for it.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
    } else {
        QTest::mouseClick(abort, Qt::LeftButton);
    }
    QVERIFY(ended.wait(30000));
    // The first sentence may or may not have been acknowledged by then.
    const QStringList log = logLines(f);
    // Searched from the end. A missing line gives -1 and a first line gives 0; both fail, as other
    // lines must come before the verdict.
    const qsizetype verdict = log.lastIndexOf(QStringLiteral("Operation aborted..."));
    QVERIFY(verdict > 0);
    // Two endings are right: the verdict as the last line, or the verdict followed by one line
    // naming slot 12, the page chosen above. The byte count is left out of the comparison because
    // it depends on how far the write had come.
    QVERIFY(verdict == log.size() - 1 ||
            (verdict == log.size() - 2 &&
             log.last().startsWith(QStringLiteral("Slot 12 now holds a partly written page ("))));
    QVERIFY(!locked(f));
}

// With no destination page chosen, Start must stop at the warning, before the window is locked and
// before anything about a connection is logged.
void TestUploaderTab::startWithoutPageOnlyWarns()
{
    WindowFixture f;
    QVERIFY(f.start());
    // The lock would disable Start; nothing may, not even for a moment.
    QWidget* start = f.control<QWidget>(QStringLiteral("pnupdate"));
    // Has to be installed before the click. A check of isEnabled() afterwards would miss a lock
    // that was already released.
    EnabledChanges changes;
    start->installEventFilter(&changes);

    f.click(QStringLiteral("pnupdate"));
    QTRY_COMPARE(f.messages.texts(RecordingMessages::Warning),
                 QStringList{QStringLiteral("You must select the destination page. Please use set "
                                            "page button to select the destination page ID")});
    // After the lines of the versions check at start.
    QCOMPARE(logLines(f), (QStringList{VERSIONS_NOT_UPDATED, VERSIONS_NOT_KNOWN,
                                       QStringLiteral("Selected com port: Autosearch")}));
    QCOMPARE(changes.count, 0);
    QVERIFY(!f.window->uploadRunning());
    QVERIFY(!locked(f));
}

// Maps COM2 to a device that exists and COM3 to one that does not, and leaves COM4 unmapped. Only
// COM2 may show a path in the opened menu.
void TestUploaderTab::portMenuShowsPresentDevices()
{
    WindowFixture f;
    Simulator device;
    writePortMapping({{2, device.devicePath()}, {3, QStringLiteral("/nonexistent/ttyUSB9")}});
    QVERIFY(f.start());
    auto* menu = f.control<QMenu>(QStringLiteral("FComPopup"));
    // popup() returns at once, whereas exec() would block the test until the menu closes.
    menu->popup(QPoint(0, 0));
    QTRY_VERIFY(menu->isVisible());
    // Autosearch takes index 0, so the entry of COMn is at index n.
    const QList<QAction*> items = menu->actions();
    // A pseudo-terminal has no description; a name whose device is absent stays bare.
    QCOMPARE(items.at(0)->text(), QStringLiteral("Autosearch"));
    QCOMPARE(items.at(2)->text(), QStringLiteral("COM2 \u2014 ") + device.devicePath());
    QCOMPARE(items.at(3)->text(), QStringLiteral("COM3"));
    QCOMPARE(items.at(4)->text(), QStringLiteral("COM4"));

    items.at(2)->trigger();
    menu->hide();
    // The entry's text now carries the device path, but the window, the settings file and the log
    // must all get the bare port name.
    QCOMPARE(f.window->comPort(), QStringLiteral("COM2"));
    QCOMPARE(Settings().comPort(), QStringLiteral("COM2"));
    QCOMPARE(logLines(f).last(), QStringLiteral("Selected com port: COM2"));
}

// The search stores the port it found from the worker thread; a store that
// fails is shown in a box all the same, and the upload goes on.
void TestUploaderTab::unsavedPortChoiceIsShown()
{
    // No port is chosen in this test, so Autosearch stands and the upload itself has to find COM5
    // and store it.
    WindowFixture f;
    Simulator device;
    writePortMapping({{5, device.devicePath()}});
    QVERIFY(f.start());
    f.window->page().addItem(makeTextItem(1, 3, "AB", {5, 7}));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 3 Ravolux start thermal"));
    const QString settings = Settings::defaultPath();
    // Plays another program by holding the lock file of the settings until the test ends. It is
    // taken only after the start and the page choice, so the store made during the upload is the
    // one that meets it.
    QLockFile otherProgram(settings + QStringLiteral(".lock"));
    QVERIFY(otherProgram.tryLock(0));

    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);
    f.click(QStringLiteral("pnupdate"));
    QVERIFY(ended.wait(30000));
    QCOMPARE(logLines(f).last(), QStringLiteral("Page upload finished."));
    // Retried, since the box may be shown only after the upload has ended. Exactly one error is
    // expected.
    QTRY_COMPARE(f.messages.texts(RecordingMessages::Error),
                 QStringList{"The settings file " + settings +
                             " cannot be written: another program has held its lock file " +
                             settings +
                             ".lock for 5 seconds. The changed settings are not saved."});
    // The port found stays in use in the window although it could not be saved.
    QCOMPARE(f.window->comPort(), QStringLiteral("COM5"));
}

// Rows that fail before any page byte is written end with the verdict itself. Once part of the
// page is in the slot, the line naming that slot comes last instead.
void TestUploaderTab::faultEndsUnlocked_data()
{
    QTest::addColumn<QStringList>("simulator");
    QTest::addColumn<QString>("abortOn"); // log line on which Abort is clicked; empty: none
    QTest::addColumn<QString>("logEnd");  // the verdict, or what slot 1 now holds
    QTest::newRow("vanishes during identification")
        << QStringList{"--vanish-on-identity"} << QString() << "Unable to connect to device...";
    // 10 acknowledged sentences make 1100 bytes, 110 for each.
    QTest::newRow("vanishes during the upload")
        << QStringList{"--vanish-after", "10"} << QString()
        << "Slot 1 now holds a partly written page (1100 of 4112 bytes). Write it again before "
           "flying.";
    QTest::newRow("100 KB without CR LF")
        << QStringList{"--flood", "100000"} << QString() << "Unable to connect to device...";
    QTest::newRow("abort while the identity reply trickles")
        << QStringList{"--trickle", "2500"} << "Connected on COM3"
        << "Operation aborted...";
}

// Runs an upload against a simulator that misbehaves as the row says. However the connection ends,
// uploadEnded must arrive and the window must be unlocked.
void TestUploaderTab::faultEndsUnlocked()
{
    QFETCH(QStringList, simulator);
    QFETCH(QString, abortOn);
    QFETCH(QString, logEnd);
    WindowFixture f;
    Simulator device(simulator);
    writePortMapping({{3, device.devicePath()}});
    QVERIFY(f.start());
    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM3"));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 1 Ravolux flight thermal"));
    f.messages.confirmAnswers << true; // an empty page, written all the same

    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);
    f.click(QStringLiteral("pnupdate"));
    // Waits for the row's log line, so that the abort falls into the intended phase and not before
    // the connection.
    if (!abortOn.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(logLines(f).contains(abortOn), 15000);
        QTest::mouseClick(f.control<QWidget>(QStringLiteral("lbabort")), Qt::LeftButton);
    }
    QVERIFY(ended.wait(20000));
    QCOMPARE(logLines(f).last(), logEnd);
    QVERIFY(!locked(f));
}

// Checks that the uploader tab shows picture, name, port and slot as Start will use them, and that
// they follow each change.
void TestUploaderTab::showsWhatStartSends()
{
    WindowFixture f;
    // No simulator runs here. The mapping only supplies the path for the port's tooltip.
    writePortMapping({{3, QStringLiteral("/dev/ttyUSB0")}});
    QVERIFY(f.start());
    auto* tabs = f.control<QTabWidget>(QStringLiteral("PageControl1"));
    doubleClickSample(f, QStringLiteral("img23"));
    QCOMPARE(f.window->page().items().size(), std::size_t(1));

    tabs->setCurrentIndex(1);
    QCOMPARE(uploadPicture(f), designerPicture(f));
    QCOMPARE(uploadPicture(f).size(), QSize(240, 320));
    // The selected item's red mark is the designer's, not the instrument's.
    QVERIFY(composePage(f.window->page()).convertToFormat(QImage::Format_RGB32) !=
            uploadPicture(f));
    // The asterisk marks unsaved changes. It is gone after saveAs below, where only the file name
    // is shown and not its folder.
    QCOMPARE(f.control<QLabel>(QStringLiteral("lbuploadname"))->text(),
             QStringLiteral("Untitled*"));
    QCOMPARE(f.control<QWidget>(QStringLiteral("pncom"))->toolTip(),
             QStringLiteral("Set COM: Autosearch"));
    QCOMPARE(f.control<QWidget>(QStringLiteral("pnpage"))->toolTip(), QStringLiteral("Set page"));

    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM3"));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 2 Ravolux flight glide"));
    QCOMPARE(f.control<QWidget>(QStringLiteral("pncom"))->toolTip(),
             QStringLiteral("Set COM: COM3 \u2192 /dev/ttyUSB0"));
    // The caption "Page 2 Ravolux flight glide" is split into its number and its name for the
    // tooltip.
    QCOMPARE(f.control<QWidget>(QStringLiteral("pnpage"))->toolTip(),
             QStringLiteral("Set page: 2 \u2014 Ravolux flight glide"));

    // A double-click on the palette would change a page that is not on screen.
    doubleClickSample(f, QStringLiteral("img24"));
    QCOMPARE(f.window->page().items().size(), std::size_t(1));

    // The same double-click takes effect on the designer's tab, which shows that the tab, not the
    // sample, was why it was ignored before.
    tabs->setCurrentIndex(0);
    doubleClickSample(f, QStringLiteral("img24"));
    QCOMPARE(f.window->page().items().size(), std::size_t(2));
    QTemporaryDir dir;
    QVERIFY(f.window->document()->saveAs(dir.filePath(QStringLiteral("thermal.dat"))));
    tabs->setCurrentIndex(1);
    QCOMPARE(uploadPicture(f), designerPicture(f));
    QCOMPARE(f.control<QLabel>(QStringLiteral("lbuploadname"))->text(),
             QStringLiteral("thermal.dat"));
}

// Clicks Start twice on an empty page. No must leave the device untouched, and Yes must write the
// empty page.
void TestUploaderTab::emptyPageAsksFirst()
{
    WindowFixture f;
    Simulator device;
    writePortMapping({{4, device.devicePath()}});
    QVERIFY(f.start());
    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM4"));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 3 Ravolux start thermal"));
    const QString question = QStringLiteral("The page is empty. Write an empty page into slot 3?");

    f.click(QStringLiteral("pnupdate")); // No, the default
    QCOMPARE(f.messages.texts(RecordingMessages::Confirmation), QStringList{question});
    QVERIFY(!f.window->uploadRunning());
    // Not a single report: the question comes before any contact with the device.
    QCOMPARE(device.reports(), QStringList());

    f.messages.confirmAnswers << true;
    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);
    f.click(QStringLiteral("pnupdate"));
    QVERIFY(ended.wait(30000));
    QCOMPARE(logLines(f).last(), QStringLiteral("Page upload finished."));
    QCOMPARE(device.block(1, 203), EncodePageFile(Page()));
    // The recorder keeps all questions, so the same text twice means that the second Start asked
    // anew.
    QCOMPARE(f.messages.texts(RecordingMessages::Confirmation), (QStringList{question, question}));
}

// A device that falls silent and one that is gone must give the same verdict. All rows stop after
// 20 acknowledgements, so they share one byte count.
void TestUploaderTab::partlyWrittenSlotIsNamed_data()
{
    QTest::addColumn<QStringList>("simulator");
    QTest::addColumn<bool>("abort"); // once a sentence has been left unanswered
    QTest::addColumn<QString>("verdict");
    QTest::newRow("silent after 20 acknowledgements")
        << QStringList{"--stop-after", "20"} << false << "Failed to write device...";
    QTest::newRow("gone after 20 acknowledgements")
        << QStringList{"--vanish-after", "20"} << false << "Failed to write device...";
    QTest::newRow("abort after 20 acknowledgements")
        << QStringList{"--stop-after", "20"} << true << "Operation aborted...";
}

// Breaks the upload off at a known point and checks that the log says how much of the slot was
// written.
void TestUploaderTab::partlyWrittenSlotIsNamed()
{
    QFETCH(QStringList, simulator);
    QFETCH(bool, abort);
    QFETCH(QString, verdict);
    WindowFixture f;
    Simulator device(simulator);
    writePortMapping({{3, device.devicePath()}});
    QVERIFY(f.start());
    doubleClickSample(f, QStringLiteral("img23"));
    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM3"));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 3 Ravolux start thermal"));
    f.control<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);

    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);
    f.click(QStringLiteral("pnupdate"));
    if (abort) {
        // The simulator reports a sentence it leaves unanswered. By then its 20 acknowledgements
        // are given, so the abort finds a fixed count, unlike in abortStopsTheWrite.
        QTRY_VERIFY_WITH_TIMEOUT(
            !device.reports().filter(QRegularExpression(QStringLiteral("^IGNORED WMM "))).isEmpty(),
            15000);
        QTest::mouseClick(f.control<QWidget>(QStringLiteral("lbabort")), Qt::LeftButton);
    }
    QVERIFY(ended.wait(30000));
    // The verdict comes first, then the slot. 20 acknowledged sentences of 110 bytes make the 2200
    // bytes; the unanswered one is not counted.
    QCOMPARE(logLines(f).mid(logLines(f).size() - 2),
             (QStringList{verdict, QStringLiteral("Slot 3 now holds a partly written page (2200 of "
                                                  "4112 bytes). Write it again before flying.")}));
    QVERIFY(!locked(f));
}

// Checks the slot proposed for a page that belongs to the set, and the question asked before it
// goes into a slot the set gives to another page.
void TestUploaderTab::startFollowsTheSet()
{
    WindowFixture f;
    Simulator device;
    writePortMapping({{1, device.devicePath()}});
    QVERIFY(f.start());
    doubleClickSample(f, QStringLiteral("img23"));
    const QString thermal = f.home.path() + QStringLiteral("/thermal.dat");
    const QString compass = f.home.path() + QStringLiteral("/compass.dat");
    // Three saves leave both files on disk and thermal.dat as the page that is open.
    QVERIFY(f.window->document()->saveAs(thermal));
    QVERIFY(f.window->document()->saveAs(compass));
    QVERIFY(f.window->document()->saveAs(thermal));
    // Slots are counted from 0 here and from 1 in menus and messages: index 2 is slot 3, index 4
    // is slot 5.
    f.window->setDocument()->setSlotFile(2, thermal);
    f.window->setDocument()->setSlotFile(4, compass);

    // The page open belongs to the set: its slot is proposed.
    f.control<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    QCOMPARE(f.window->pageSelected(), QStringLiteral("Page 3 Ravolux start thermal"));
    // Into another page's slot only after a question, and No writes nothing.
    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM1"));
    // Slot 5 is index 4, which the set gives to compass.dat, so Start has to ask.
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 5 Ravolux goal thermal"));
    f.messages.confirmAnswers = {false};
    f.click(QStringLiteral("pnupdate"));
    QCOMPARE(f.messages.texts(RecordingMessages::Confirmation),
             QStringList{"Write thermal.dat into slot 5? The set has compass.dat there."});
    QVERIFY(!f.window->uploadRunning());
    QCOMPARE(device.reports(), QStringList());
}

// The source column holds the text expected in the record, with "%1" in place of the path, which
// is known only once the test's home exists.
void TestUploaderTab::startRecordsWhereThePageCameFrom_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("afterwards"); // "", "edit" or "rewritten" by another program
    QTest::addColumn<QString>("source");     // "%1": the page file
    QTest::newRow("saved page") << true << ""
                                << "%1";
    QTest::newRow("never saved") << false << ""
                                 << "unsaved page";
    QTest::newRow("edited since saved") << true << "edit"
                                        << "unsaved changes to %1";
    // Nothing unsaved: the designer takes the other program's page, which goes out.
    QTest::newRow("file rewritten since saved") << true << "rewritten"
                                                << "%1";
}

// Uploads a page in one of four states and checks what is recorded for the slot: a text saying
// where the page came from and a digest of the bytes sent.
void TestUploaderTab::startRecordsWhereThePageCameFrom()
{
    QFETCH(bool, saved);
    QFETCH(QString, afterwards);
    QFETCH(QString, source);
    WindowFixture f;
    Simulator device;
    writePortMapping({{2, device.devicePath()}});
    QVERIFY(f.start());
    doubleClickSample(f, QStringLiteral("img23"));
    const QString path = f.home.path() + QStringLiteral("/thermal.dat");
    if (saved)
        QVERIFY(f.window->document()->saveAs(path));
    if (afterwards == QLatin1String("edit")) {
        doubleClickSample(f, QStringLiteral("img24"));
    } else if (afterwards == QLatin1String("rewritten")) {
        // A page unlike the designer's own is written straight to the file, behind the designer's
        // back, so the digests can tell which of the two was sent.
        Page other;
        other.addItem(makeTextItem(1, 3, "OTHER", {5, 7}));
        writeFileBytes(path, EncodePageFile(other));
    }
    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM2"));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 3 Ravolux start thermal"));

    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);
    f.click(QStringLiteral("pnupdate"));
    QVERIFY(ended.wait(30000));
    QCOMPARE(logLines(f).last(), QStringLiteral("Page upload finished."));
    const std::optional<InstrumentRecord> record = InstrumentRecords().lastConnected();
    // Index 2 is slot 3, the page chosen above. Both the record and the slot's entry may be
    // missing, so they are checked before they are dereferenced.
    QVERIFY(record && record->held[2]);
    // replace() changes its string in place, hence the copy of source. "unsaved page" has no "%1"
    // and stays as it is.
    QCOMPARE(record->held[2]->source, QString(source).replace(QLatin1String("%1"), path));
    // For the edited page this is the digest of the page with its unsaved second item, not of the
    // file named in the source.
    QCOMPARE(record->held[2]->digest, streamDigest(f.window->pageStream()));
    // Matching the file on disk as well proves that the other program's page was taken over before
    // it was sent.
    if (afterwards == QLatin1String("rewritten"))
        QCOMPARE(record->held[2]->digest, streamDigest(readFileBytes(path)));
}

QTEST_MAIN(TestUploaderTab)
#include "test_uploadertab.moc"
