// SPDX-License-Identifier: GPL-3.0-or-later
// Port choice, search, connection and page upload as the uploader tab runs
// them, against vyxsim devices named through a [Ports] mapping.
#include "link/devicelink.h"
#include "model/definitions.h"
#include "shell/settings.h"
#include "simulator.h"
#include "support/testenv.h"

#include <QSettings>
#include <QTest>
#include <functional>

using namespace vyx;
using vyx::test::Simulator;
using vyx::test::TestHome;
using vyx::test::writePortMapping;

namespace {

// Everything the uploader tab would show; `onEvent` may act (set Abort) at a
// chosen moment, as the operator would.
class RecordingObserver : public LinkObserver
{
public:
    QStringList log; // since the last clear
    QStringList statuses;
    // Positions in the order they came. An upload ends by going back to 0, so the last entry is
    // not the highest.
    QList<int> progress;
    int firmwareNotices = 0;
    QStringList warnings;
    // Runs inside the callback that DeviceLink makes, so an Abort given here takes hold at exactly
    // that step. It receives log lines and status texts as they are, and progress as "progress 13"
    // or "slot 3: 770 / 4112".
    std::function<void(const QString& event)> onEvent;

    void logAppended(const QString& line) override
    {
        // Recorded before the hook runs, so the line is in the log even when the hook aborts the
        // upload.
        log << line;
        notify(line);
    }
    void logCleared() override { log.clear(); }
    void statusChanged(const QString& text) override
    {
        statuses << text;
        notify(text);
    }
    void progressChanged(int position) override
    {
        progress << position;
        notify(QStringLiteral("progress %1").arg(position));
    }
    void slotProgress(int slotNumber, int bytes, int total) override
    {
        // Slot progress is only offered to the hook and not kept. The number counts from 1, and
        // the tests match this text exactly when they pick the moment to abort.
        notify(QStringLiteral("slot %1: %2 / %3").arg(slotNumber).arg(bytes).arg(total));
    }
    void firmwareNoticeShown() override { ++firmwareNotices; }
    void pageMissing(const QString& warning) override { warnings << warning; }

private:
    void notify(const QString& event)
    {
        if (onEvent)
            onEvent(event);
    }
};

// The lines the simulator should report for one full page in bank 1. 4112 bytes in steps of 110
// make 38 sentences: 37 full ones, then offset 4070 with the remaining 42 bytes.
QStringList sentencesFor(int block)
{
    QStringList sentences;
    for (int offset = 0; offset < 4112; offset += 110)
        sentences << QStringLiteral("WMM 1 %1 %2 %3")
                         .arg(block)
                         .arg(offset)
                         .arg(qMin(110, 4112 - offset));
    return sentences;
}

// Twelve different page streams, one for each slot in menu order.
QList<PageUpload> twelvePages(const QByteArray& stream)
{
    // The first page equals the given stream, since its slot is 0. The others differ from it and
    // from each other, so a page written to the wrong block shows up in a comparison.
    QList<PageUpload> pages;
    for (int slot = 0; slot < 12; ++slot) {
        QByteArray page = stream;
        // A step of 97 is shorter than a sentence of 110 bytes, so each full chunk has a changed
        // byte. The short last chunk, 4070 to 4111, has one at 4074.
        for (int i = 0; i < page.size(); i += 97)
            page[i] = char(page[i] + slot);
        // Slots count from 0 here, while file names and messages count from 1: slot 6 is page7.dat
        // and "slot 7".
        pages << PageUpload{slot, page, QStringLiteral("page%1.dat").arg(slot + 1), QString(), {}};
    }
    return pages;
}

// Reads the key through its own QSettings instead of asking the link, so a test can tell what was
// stored from what the link uses. A missing key gives an empty string.
QString storedComPort()
{
    return QSettings(Settings::defaultPath(), QSettings::IniFormat)
        .value(QStringLiteral("Application/ComPort"))
        .toString();
}

} // namespace

// Qt Test runs the slots in the order declared here, with init() and cleanup() around each test
// and each data row. A test first names its simulators through writePortMapping(), then drives a
// DeviceLink, and checks both sides: what the observer was told and what the simulator received
// and saved.
class TestDeviceLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storedPort_data();
    void storedPort();
    void pickedPortIsStoredAndLogged();
    void lastPickedPageIsTheDestination();
    void startWithoutPageOnlyWarns();
    void autosearchFindsAndStoresTheInstrument();
    void chosenPortUploadsWithoutSearch();
    void searchStopsAtAnUnacceptedModel();
    void searchHonoursAbortBeforeTheNextPort();
    void connectionFailure_data();
    void connectionFailure();
    void abortWhileIdentifyingWritesNothing();
    void abortDuringTheLastChunkHasNoEffect();
    void everyStartCountsFromZero();
    void twelvePagesInOneConnection();
    void failureAtTheSeventhPage_data();
    void failureAtTheSeventhPage();
    void partlyWrittenSlot_data();
    void partlyWrittenSlot();
    void partlyWrittenSlotAmongSeveral();

private:
    std::unique_ptr<TestHome> m_home;
    // Built once with the test object, before the first init(). The tests share it, so it must
    // stay unchanged; twelvePages() alters copies.
    QByteArray m_stream = test::samplePageStream();
};

void TestDeviceLink::init()
{
    // A new home for each data row means no stored port is left over. Tests that pass a plain
    // Settings() rely on this to begin with Autosearch.
    m_home = std::make_unique<TestHome>();
}

void TestDeviceLink::cleanup()
{
    m_home.reset();
}

// Only the exact names COM1 to COM100 are taken over. Other texts fall back to Autosearch, whose
// menu number is 0, while COMn has number n.
void TestDeviceLink::storedPort_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("used");
    QTest::addColumn<int>("checked");
    QTest::newRow("COM7") << QStringLiteral("COM7") << QStringLiteral("COM7") << 7;
    QTest::newRow("COM100") << QStringLiteral("COM100") << QStringLiteral("COM100") << 100;
    QTest::newRow("Autosearch") << QStringLiteral("Autosearch") << AUTOSEARCH << 0;
    // One past the last menu entry, as COM0 below is one before the first.
    QTest::newRow("COM101") << QStringLiteral("COM101") << AUTOSEARCH << 0;
    QTest::newRow("COM0") << QStringLiteral("COM0") << AUTOSEARCH << 0;
    // The number would be valid, but the text is not the one in the menu, so it is refused as a
    // whole.
    QTest::newRow("leading zero") << QStringLiteral("COM07") << AUTOSEARCH << 0;
    QTest::newRow("lowercase") << QStringLiteral("com7") << AUTOSEARCH << 0;
    QTest::newRow("device path") << QStringLiteral("/dev/ttyUSB0") << AUTOSEARCH << 0;
}

void TestDeviceLink::storedPort()
{
    QFETCH(QString, stored);
    QFETCH(QString, used);
    QFETCH(int, checked);
    Settings settings;
    settings.setComPort(stored);
    RecordingObserver observer;
    DeviceLink link(settings, observer);
    // Autosearch at index 0 plus COM1 to COM100, which makes an entry's index equal to its port
    // number.
    QCOMPARE(link.comMenu().size(), 101);
    QCOMPARE(link.comMenu().first(), AUTOSEARCH);
    QCOMPARE(link.comMenu().last(), QStringLiteral("COM100"));
    QCOMPARE(link.comPort(), used);
    QCOMPARE(link.comChecked(), checked);
    // Nothing is written until the user picks a port or a search succeeds.
    QCOMPARE(storedComPort(), stored);
    QVERIFY(observer.log.isEmpty());
}

void TestDeviceLink::pickedPortIsStoredAndLogged()
{
    RecordingObserver observer;
    DeviceLink link(Settings(), observer);
    link.HandlePmComItem(3);
    QCOMPARE(link.comPort(), QStringLiteral("COM3"));
    QCOMPARE(link.comChecked(), 3);
    QCOMPARE(observer.log, QStringList{"Selected com port: COM3"});
    QCOMPARE(storedComPort(), QStringLiteral("COM3"));

    // Going back to Autosearch is a choice like any other: it replaces the stored COM3 and does
    // not leave it for the next start.
    link.HandlePmComItem(0);
    QCOMPARE(storedComPort(), AUTOSEARCH);
    QCOMPARE(link.comChecked(), 0);
}

// Two page picks are both logged, but only the second counts for the upload: item 2 goes to block
// 203, and no other block file appears.
void TestDeviceLink::lastPickedPageIsTheDestination()
{
    Simulator simulator;
    writePortMapping({{2, simulator.devicePath()}});
    RecordingObserver observer;
    DeviceLink link(Settings(), observer);
    link.HandlePmPageItem(11);
    link.HandlePmPageItem(2);
    QCOMPARE(observer.log, (QStringList{"Selected page: Page 12 Map",
                                        "Selected page: Page 3 Ravolux start thermal"}));
    QCOMPARE(link.pageChecked(), 2);
    QCOMPARE(link.pageSelected(), QStringLiteral("Page 3 Ravolux start thermal"));

    link.useComPort(QStringLiteral("COM2"));
    QCOMPARE(link.pnupdateClick(m_stream), DeviceLink::UploadResult::Finished);
    QCOMPARE(simulator.savedBlocks(), QStringList{"bank1-block203.bin"});
    QCOMPARE(simulator.block(1, 203), m_stream);
}

// Without a page the start is refused before any connection, so no simulator is needed. The
// warning arrives through pageMissing() and is not a log line.
void TestDeviceLink::startWithoutPageOnlyWarns()
{
    RecordingObserver observer;
    DeviceLink link(Settings(), observer);
    QCOMPARE(link.pnupdateClick(m_stream), DeviceLink::UploadResult::NoPageSelected);
    QCOMPARE(observer.log, QStringList{"Selected com port: Autosearch"});
    QCOMPARE(observer.warnings, QStringList{NO_PAGE_SELECTED});
}

void TestDeviceLink::autosearchFindsAndStoresTheInstrument()
{
    // This one answers the identity query with a bad checksum, so the search must pass over it and
    // go on.
    Simulator garbled({"--wrong-checksum"});
    Simulator instrument({"--firmware", "1.2.3"});
    // COM1 leads to a device that does not exist and COM3 is not mapped. The search has to get
    // past both, and past the garbled answer on COM2, to reach COM4.
    writePortMapping({{1, QStringLiteral("/nonexistent/tty")},
                      {2, garbled.devicePath()},
                      {4, instrument.devicePath()}});
    RecordingObserver observer;
    DeviceLink link(Settings(), observer);
    // The instrument reports 1.2.3, which is older than 1.3, so exactly one firmware notice is
    // due.
    link.setFirmware(QStringLiteral("1.3"));
    link.HandlePmPageItem(0);

    QCOMPARE(link.pnupdateClick(m_stream), DeviceLink::UploadResult::Finished);
    // The page was picked before the start, yet the port line comes first: starting clears the log
    // and writes both selections anew.
    QCOMPARE(
        observer.log,
        (QStringList{"Selected com port: Autosearch",
                     "Selected page: Page 1 Ravolux flight thermal", "Device discovery...",
                     "Device found connected to COM4", "Model: VYX BT        Ver.:1.2.3 SN:100042",
                     "Try to connect to port COM4", "Connected on COM4",
                     "Model found: VYX BT        Serial number: 100042 Version: 1.2.3",
                     "NEW VELMORA VYX FIRMWARE AVAILABLE. Please visit Velmora web site.",
                     "PLEASE WAIT. Do not disconnect the device.", " ", "Page upload finished."}));
    QCOMPARE(observer.firmwareNotices, 1);
    QVERIFY(observer.statuses.contains("Connection search: COM3"));
    // The search ends at the first accepted instrument, so the port after COM4 is never tried.
    QVERIFY(!observer.statuses.contains("Connection search: COM5"));
    QVERIFY(observer.statuses.contains("Writing..."));

    // The identity query went to the found port twice: by the search and by the connection.
    QCOMPARE(garbled.reports(), QStringList{"VID"});
    QCOMPARE(instrument.reports(), QStringList({"VID", "VID"}) + sentencesFor(201));
    QCOMPARE(instrument.block(1, 201), m_stream);
    // 13 characters of identity query and 9300 for the 38 sentences. everyStartCountsFromZero()
    // gets the same total without a search, so the search's own query is not part of it.
    QCOMPARE(link.totalByteWritten(), 9313);
    // The highest position is compared, because the last one is the reset to 0.
    QCOMPARE(*std::max_element(observer.progress.begin(), observer.progress.end()), 9313);
    QCOMPARE(observer.progress.last(), 0);

    // The port that was found replaces Autosearch in the settings, so a second link made from them
    // goes straight to COM4, as after a restart of the program.
    QCOMPARE(storedComPort(), QStringLiteral("COM4"));
    RecordingObserver restarted;
    DeviceLink later(Settings(), restarted);
    QCOMPARE(later.comPort(), QStringLiteral("COM4"));
    QCOMPARE(later.comChecked(), 4);
}

// With a stored port the discovery lines are missing from the log and the identity query is sent
// once, not twice.
void TestDeviceLink::chosenPortUploadsWithoutSearch()
{
    Simulator instrument({"--model", "VELMORA VYX SE", "--firmware", "1.30"});
    writePortMapping({{5, instrument.devicePath()}});
    Settings settings;
    settings.setComPort(QStringLiteral("COM5"));
    RecordingObserver observer;
    DeviceLink link(settings, observer);
    // The instrument reports 1.30, which must not count as older than 1.3, so no notice is
    // expected.
    link.setFirmware(QStringLiteral("1.3"));
    link.HandlePmPageItem(9);

    QCOMPARE(link.pnupdateClick(m_stream), DeviceLink::UploadResult::Finished);
    QCOMPARE(
        observer.log,
        (QStringList{"Selected com port: COM5", "Selected page: Page 10 Relax",
                     "Try to connect to port COM5", "Connected on COM5",
                     "Model found: VYX SE        Serial number: 100042 Version: 1.30",
                     "PLEASE WAIT. Do not disconnect the device.", " ", "Page upload finished."}));
    QCOMPARE(observer.firmwareNotices, 0);
    QCOMPARE(instrument.reports(), QStringList{"VID"} + sentencesFor(207));
    QCOMPARE(instrument.block(1, 207), m_stream);
}

// A well-formed answer from a model that is not accepted ends the search, unlike a bad checksum,
// which only skips the port. The good instrument on COM2 is therefore never asked, and no port is
// stored.
void TestDeviceLink::searchStopsAtAnUnacceptedModel()
{
    // The model name differs from an accepted one only in letter case, which is enough to refuse
    // it.
    Simulator other({"--model", "VELMORA vyx bt"});
    Simulator instrument;
    writePortMapping({{1, other.devicePath()}, {2, instrument.devicePath()}});
    RecordingObserver observer;
    DeviceLink link(Settings(), observer);
    link.HandlePmPageItem(0);

    QCOMPARE(link.pnupdateClick(m_stream), DeviceLink::UploadResult::NotConnected);
    QCOMPARE(observer.log, (QStringList{"Selected com port: Autosearch",
                                        "Selected page: Page 1 Ravolux flight thermal",
                                        "Device discovery...", STATUS_DEVICE_RESPONSE_ERROR,
                                        "Device not found. Please verify the connection cable."}));
    QCOMPARE(other.reports(), QStringList{"VID"});
    QCOMPARE(instrument.reports(), QStringList());
    QCOMPARE(link.comPort(), AUTOSEARCH);
    QCOMPARE(storedComPort(), QString());
}

void TestDeviceLink::searchHonoursAbortBeforeTheNextPort()
{
    writePortMapping({{100, QStringLiteral("/nonexistent/tty")}});
    RecordingObserver observer;
    // lbabortClick() is static and sets the shared Abort flag, so the hook needs no link. Given
    // while COM2 is announced, it must stop the search before COM3.
    observer.onEvent = [](const QString& event) {
        if (event == QLatin1String("Connection search: COM2"))
            DeviceLink::lbabortClick();
    };
    DeviceLink link(Settings(), observer);
    link.HandlePmPageItem(0);

    // An aborted search counts as not connected. The result Aborted is for an abort after the
    // connection is made.
    QCOMPARE(link.pnupdateClick(m_stream), DeviceLink::UploadResult::NotConnected);
    // The first two lines are the port and page selections, which are not of interest here.
    QCOMPARE(observer.log.mid(2),
             (QStringList{"Device discovery...", "Device discovery cancelled.",
                          "Device not found. Please verify the connection cable."}));
    QVERIFY(!observer.statuses.contains("Connection search: COM3"));
}

// Each row gives the simulator's arguments, the expected result and the last log lines. Most rows
// fail at the connection; one fails during the upload and so also leaves a partly written slot.
void TestDeviceLink::connectionFailure_data()
{
    QTest::addColumn<QStringList>("arguments"); // empty: no device behind the name
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("logEnd");
    // The port itself opens in the rows that use these lines, so the failure lies in the answer
    // and not in the device.
    const QStringList connected{"Try to connect to port COM1", "Connected on COM1"};
    using Result = DeviceLink::UploadResult;

    // With nothing behind the name the port cannot be opened, so "Connected on COM1" is missing
    // and the cable hint follows.
    QTest::newRow("no device") << QStringList() << int(Result::NotConnected)
                               << QStringList{"Try to connect to port COM1", STATUS_NOT_CON,
                                              VERIFY_REQUEST};
    QTest::newRow("bad checksum") << QStringList{"--wrong-checksum"} << int(Result::NotConnected)
                                  << connected + QStringList{STATUS_NO_DEVICE};
    QTest::newRow("empty model field") << QStringList{"--model", ""} << int(Result::NotConnected)
                                       << connected + QStringList{STATUS_NO_DEVICE};
    // A readable answer with the wrong model has its own message, while a damaged, empty or absent
    // answer is logged as no device.
    QTest::newRow("model in other case")
        << QStringList{"--model", "VELMORA Vyx BT"} << int(Result::NotConnected)
        << connected + QStringList{STATUS_DEVICE_RESPONSE_ERROR};
    // 20 acknowledged sentences of 110 bytes make 2200 of 4112. The slot is number 1 because the
    // test picks page item 0.
    QTest::newRow("device disappears mid-upload")
        << QStringList{"--vanish-after", "20"} << int(Result::WriteFailed)
        << QStringList{WAIT, EMPTY_LINE, STATUS_WRITE_FAILURE, partlyWrittenLine(1, 2200, 4112)};
    // These two wait out the reply time-out.
    QTest::newRow("silence") << QStringList{"--silent"} << int(Result::NotConnected)
                             << connected + QStringList{STATUS_NO_DEVICE};
    QTest::newRow("LF-only ending") << QStringList{"--lf-only"} << int(Result::NotConnected)
                                    << connected + QStringList{STATUS_NO_DEVICE};
}

void TestDeviceLink::connectionFailure()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, result);
    QFETCH(QStringList, logEnd);
    // Declared outside the condition so that the simulator lives until the upload is over.
    std::unique_ptr<Simulator> simulator;
    if (!arguments.isEmpty())
        simulator = std::make_unique<Simulator>(arguments);
    writePortMapping(
        {{1, simulator ? simulator->devicePath() : QStringLiteral("/nonexistent/tty")}});
    Settings settings;
    settings.setComPort(QStringLiteral("COM1"));
    RecordingObserver observer;
    DeviceLink link(settings, observer);
    link.HandlePmPageItem(0);

    QCOMPARE(int(link.pnupdateClick(m_stream)), result);
    // Only the end is compared, so rows need not repeat the selection lines that open each log.
    QCOMPARE(observer.log.mid(observer.log.size() - logEnd.size()), logEnd);
    // Progress returns to 0 after a failure as well as after a finished upload.
    QCOMPARE(observer.progress.last(), 0);
}

void TestDeviceLink::abortWhileIdentifyingWritesNothing()
{
    Simulator instrument;
    writePortMapping({{1, instrument.devicePath()}});
    RecordingObserver observer;
    // The model line appears after the identity reply and before the first write, the last moment
    // at which an abort leaves the slot untouched.
    observer.onEvent = [](const QString& event) {
        if (event.startsWith(QLatin1String("Model found: ")))
            DeviceLink::lbabortClick();
    };
    DeviceLink link(Settings(), observer);
    link.useComPort(QStringLiteral("COM1"));
    link.HandlePmPageItem(0);

    QCOMPARE(link.pnupdateClick(m_stream), DeviceLink::UploadResult::Aborted);
    QCOMPARE(observer.log.mid(observer.log.size() - 3),
             (QStringList{WAIT, EMPTY_LINE, STATUS_ABORT}));
    // The query is all the instrument received. With no sentence sent, the log ends with the abort
    // and has no line about a partly written slot.
    QCOMPARE(instrument.reports(), QStringList{"VID"});
    QCOMPARE(instrument.savedBlocks(), QStringList());
}

void TestDeviceLink::abortDuringTheLastChunkHasNoEffect()
{
    Simulator instrument;
    writePortMapping({{1, instrument.devicePath()}});
    RecordingObserver observer;
    // The last sentence has been handed to the port once all 9313 characters are.
    observer.onEvent = [](const QString& event) {
        if (event == QLatin1String("progress 9313"))
            DeviceLink::lbabortClick();
    };
    DeviceLink link(Settings(), observer);
    link.useComPort(QStringLiteral("COM1"));
    link.HandlePmPageItem(0);

    // At this point no further sentence is left to hold back and the page arrives whole, so the
    // result is Finished and not Aborted.
    QCOMPARE(link.pnupdateClick(m_stream), DeviceLink::UploadResult::Finished);
    QCOMPARE(observer.log.last(), STATUS_PAGE_FINISHED);
    // The flag is still set, which shows that the hook did fire and that the upload finished in
    // spite of it.
    QVERIFY(Abort);
    QCOMPARE(instrument.block(1, 201), m_stream);
}

void TestDeviceLink::twelvePagesInOneConnection()
{
    Simulator instrument;
    writePortMapping({{1, instrument.devicePath()}});
    RecordingObserver observer;
    DeviceLink link(Settings(), observer);
    link.useComPort(QStringLiteral("COM1"));
    // The destinations come with the list, so no page is picked in the menu beforehand.
    const QList<PageUpload> pages = twelvePages(m_stream);

    // Uploads the whole list over one connection. The report lists slots from 0, in the order they
    // were written.
    const DeviceLink::UploadReport report = link.uploadPages(pages);
    QCOMPARE(report.result, DeviceLink::UploadResult::Finished);
    QCOMPARE(report.written, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    QVERIFY(report.complete());
    QVERIFY(report.failure.isEmpty());

    // Identified once, then every page in the given order.
    QStringList sentences{"VID"};
    for (const PageUpload& page : pages)
        sentences << sentencesFor(PAGES[page.slot].ADDR);
    QCOMPARE(instrument.reports(), sentences);
    for (const PageUpload& page : pages)
        QCOMPARE(instrument.block(1, PAGES[page.slot].ADDR), page.stream);

    QCOMPARE(observer.log.mid(0, 3),
             (QStringList{"Selected com port: COM1", "Selected page: Page 1 Ravolux flight thermal",
                          "Selected page: Page 2 Ravolux flight glide"}));
    // One port line and twelve page lines take up indexes 0 to 12, so the connection begins at 13.
    QCOMPARE(
        observer.log.mid(13, 4),
        (QStringList{"Try to connect to port COM1", "Connected on COM1",
                     "Model found: VYX BT        Serial number: 100042 Version: 1.3.0", WAIT}));
    // Each page has its own lines.
    QCOMPARE(
        observer.log.mid(17, 6),
        (QStringList{EMPTY_LINE, "Writing page1.dat into Page 1 Ravolux flight thermal",
                     STATUS_PAGE_FINISHED, EMPTY_LINE,
                     "Writing page2.dat into Page 2 Ravolux flight glide", STATUS_PAGE_FINISHED}));
    // Each of the twelve pages adds three lines from index 17 on, and one summary line closes the
    // log.
    QCOMPARE(observer.log.count(STATUS_PAGE_FINISHED), 12);
    QCOMPARE(observer.log.last(),
             QStringLiteral("Written: slots 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12."));
}

// Three ways to fail at the same place, after six whole pages. What differs is whether a sentence
// of the seventh page went out, since that decides if slot 7 counts as touched.
void TestDeviceLink::failureAtTheSeventhPage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("abortAtSeventh");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("seventhSent"); // its first sentence went out, unacknowledged
    using Result = DeviceLink::UploadResult;
    // 6 pages of 38 sentences each are acknowledged.
    QTest::newRow("instrument gone") << QStringList{"--vanish-after", "228"} << false
                                     << int(Result::WriteFailed) << STATUS_WRITE_FAILURE << true;
    // The abort comes with the line that announces page 7, before its first sentence is sent.
    QTest::newRow("operator abort")
        << QStringList() << true << int(Result::Aborted) << STATUS_ABORT << false;
    // Waits out the reply time-out.
    QTest::newRow("instrument silent") << QStringList{"--stop-after", "228"} << false
                                       << int(Result::WriteFailed) << STATUS_WRITE_FAILURE << true;
}

void TestDeviceLink::failureAtTheSeventhPage()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, abortAtSeventh);
    QFETCH(int, result);
    QFETCH(QString, verdict);
    QFETCH(bool, seventhSent);
    Simulator instrument(arguments);
    writePortMapping({{1, instrument.devicePath()}});
    RecordingObserver observer;
    if (abortAtSeventh) {
        observer.onEvent = [](const QString& event) {
            if (event.startsWith(QLatin1String("Writing page7.dat")))
                DeviceLink::lbabortClick();
        };
    }
    DeviceLink link(Settings(), observer);
    link.useComPort(QStringLiteral("COM1"));
    const QList<PageUpload> pages = twelvePages(m_stream);

    const DeviceLink::UploadReport report = link.uploadPages(pages);
    QCOMPARE(int(report.result), result);
    QCOMPARE(report.written, (QList<int>{0, 1, 2, 3, 4, 5}));
    // The failure text names the slot by its number from 1 and by its menu name, after the same
    // verdict that the log shows.
    QCOMPARE(report.failure,
             verdict + QStringLiteral(" while writing slot 7 (Page 7 Ravotrek cross thermal)."));
    for (int slot = 0; slot < 6; ++slot)
        QCOMPARE(instrument.block(1, PAGES[slot].ADDR), pages[slot].stream);
    // No row leaves a seventh file: the simulator saved nothing of page 7, even where a sentence
    // was sent.
    QCOMPARE(instrument.savedBlocks().size(), 6);
    if (!seventhSent) {
        // Nothing was sent for index 6, so it is listed as not touched along with the pages after
        // it.
        QCOMPARE(report.notTouched, (QList<int>{6, 7, 8, 9, 10, 11}));
        QVERIFY(report.partial.isEmpty());
        QCOMPARE(observer.log.mid(observer.log.size() - 4),
                 (QStringList{EMPTY_LINE, "Writing page7.dat into Page 7 Ravotrek cross thermal",
                              verdict,
                              "Written: slots 1, 2, 3, 4, 5, 6. Not touched: slots 7, 8, 9, 10, "
                              "11, 12."}));
        return;
    }
    // A sentence that went out may have reached the slot: it is written in
    // part, with nothing of it acknowledged, in the report and in the log.
    QCOMPARE(report.notTouched, (QList<int>{7, 8, 9, 10, 11}));
    // Index 6 moves from notTouched to partial, with 0 bytes because no acknowledgement came back.
    QCOMPARE(report.partial.size(), 1);
    QCOMPARE(report.partial.first().slot, 6);
    QCOMPARE(report.partial.first().bytes, 0);
    QCOMPARE(observer.log.mid(observer.log.size() - 3),
             (QStringList{verdict,
                          "Slot 7 now holds a partly written page (0 of 4112 bytes). Write it "
                          "again before flying.",
                          "Written: slots 1, 2, 3, 4, 5, 6. Written in part: slot 7 (0 of 4112 "
                          "bytes). Not touched: slots 8, 9, 10, 11, 12."}));
}

// Each row stops the upload to slot 3 at another point. The byte count is the number of
// acknowledged sentences times 110, so 7 give 770 and 20 give 2200.
void TestDeviceLink::partlyWrittenSlot_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("abortOn"); // the event on which Abort is given; empty: none
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("bytes"); // acknowledged
    using Result = DeviceLink::UploadResult;
    // Waits out the reply time-out.
    QTest::newRow("silent after 20 acknowledgements")
        << QStringList{"--stop-after", "20"} << QString() << int(Result::WriteFailed)
        << STATUS_WRITE_FAILURE << 2200;
    QTest::newRow("gone after 20 acknowledgements")
        << QStringList{"--vanish-after", "20"} << QString() << int(Result::WriteFailed)
        << STATUS_WRITE_FAILURE << 2200;
    QTest::newRow("abort after 7 acknowledgements")
        << QStringList() << "slot 3: 770 / 4112" << int(Result::Aborted) << STATUS_ABORT << 770;
    // The simulator goes silent after 20 sentences and the abort is given as the 20th is counted.
    // The wait for the 21st must then end as Aborted, not as a write failure.
    QTest::newRow("abort while the 21st acknowledgement is awaited")
        << QStringList{"--stop-after", "20"} << "slot 3: 2200 / 4112" << int(Result::Aborted)
        << STATUS_ABORT << 2200;
    // Not one byte is confirmed, yet the first sentence went out, so the slot is still reported as
    // partly written.
    QTest::newRow("gone before the first acknowledgement")
        << QStringList{"--vanish-after", "0"} << QString() << int(Result::WriteFailed)
        << STATUS_WRITE_FAILURE << 0;
}

void TestDeviceLink::partlyWrittenSlot()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, abortOn);
    QFETCH(int, result);
    QFETCH(QString, verdict);
    QFETCH(int, bytes);
    Simulator instrument(arguments);
    writePortMapping({{1, instrument.devicePath()}});
    RecordingObserver observer;
    // An empty abortOn means the row ends through the simulator alone, and the hook then does
    // nothing.
    observer.onEvent = [abortOn](const QString& event) {
        if (!abortOn.isEmpty() && event == abortOn)
            DeviceLink::lbabortClick();
    };
    DeviceLink link(Settings(), observer);
    link.useComPort(QStringLiteral("COM1"));
    link.HandlePmPageItem(2);

    QCOMPARE(int(link.pnupdateClick(m_stream)), result);
    // A single upload ends with the line about the slot. The summary of written and untouched
    // slots belongs to uploadPages().
    QCOMPARE(observer.log.mid(observer.log.size() - 2),
             (QStringList{verdict, QStringLiteral("Slot 3 now holds a partly written page (%1 of "
                                                  "4112 bytes). Write it again before flying.")
                                       .arg(bytes)}));
    // What the instrument holds is what was acknowledged.
    QCOMPARE(instrument.block(1, 203).left(bytes), m_stream.left(bytes));
}

// The instrument disappears in the middle of the seventh page. All three outcomes meet in one
// report: six slots written, one in part, five not touched.
void TestDeviceLink::partlyWrittenSlotAmongSeveral()
{
    // 6 times 38 is 228, and 7 more make 235. The 7 acknowledged sentences of page 7 account for
    // the 770 bytes expected below.
    Simulator instrument({"--vanish-after", "235"}); // 6 pages of 38 sentences, then 7
    writePortMapping({{1, instrument.devicePath()}});
    RecordingObserver observer;
    DeviceLink link(Settings(), observer);
    link.useComPort(QStringLiteral("COM1"));

    const DeviceLink::UploadReport report = link.uploadPages(twelvePages(m_stream));
    QCOMPARE(report.result, DeviceLink::UploadResult::WriteFailed);
    QCOMPARE(report.written, (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(report.partial.size(), 1);
    QCOMPARE(report.partial.first().slot, 6);
    QCOMPARE(report.partial.first().bytes, 770);
    QCOMPARE(report.notTouched, (QList<int>{7, 8, 9, 10, 11}));
    QCOMPARE(observer.log.mid(observer.log.size() - 3),
             (QStringList{STATUS_WRITE_FAILURE,
                          "Slot 7 now holds a partly written page (770 of 4112 bytes). Write it "
                          "again before flying.",
                          "Written: slots 1, 2, 3, 4, 5, 6. Written in part: slot 7 (770 of 4112 "
                          "bytes). Not touched: slots 8, 9, 10, 11, 12."}));
}

void TestDeviceLink::everyStartCountsFromZero()
{
    Simulator instrument;
    writePortMapping({{1, instrument.devicePath()}});
    RecordingObserver observer;
    DeviceLink link(Settings(), observer);
    link.useComPort(QStringLiteral("COM1"));
    link.HandlePmPageItem(0);
    QCOMPARE(link.pnupdateClick(m_stream), DeviceLink::UploadResult::Finished);
    QCOMPARE(link.totalByteWritten(), 9313);

    // Drops the positions of the first upload, so the check below sees how the second one begins.
    observer.progress.clear();
    QCOMPARE(link.pnupdateClick(m_stream), DeviceLink::UploadResult::Finished);
    // From 0, then the 13 characters of the identity query, not on top of 9313.
    QCOMPARE(observer.progress.mid(0, 2), (QList<int>{0, 13}));
}

QTEST_MAIN(TestDeviceLink)
#include "test_devicelink.moc"
