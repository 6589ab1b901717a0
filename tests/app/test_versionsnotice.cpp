// SPDX-License-Identifier: GPL-3.0-or-later
// The versions check the window runs at start: its log lines once it ends, the
// window in use while it waits, and the firmware notice of an upload to vyxsim.
#include "../link/simulator.h"
#include "shell/versioncheck.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

using namespace vyx;
using namespace vyx::test;

namespace {

// Drives a real main window against a local HTTP server and reads its log memo to see what the
// versions check writes and when. The tests set the server's answer and the fixture's versionsHost
// before start(), since start() hands the host on and then builds the window that runs the check.
// They either let start() wait for the check's end or pass false to act while it still runs. Tests
// that upload map port 3 to a simulator's device path, pick port and page from the menus, click
// the update button and wait for uploadEnded.
QStringList logLines(const WindowFixture& f)
{
    return f.control<QPlainTextEdit>(QStringLiteral("Memo1"))
        ->toPlainText()
        .split('\n', Qt::SkipEmptyParts);
}

QString versionsCopy(const WindowFixture& f)
{
    return foldersUnder(f.home.documentsDir()).versionsFile;
}

// Puts text on disk as the versions file of an earlier run. It has to be called before start() so
// that the check finds the copy there. A failed QVERIFY leaves only this helper: the test is
// marked as failed, but its body runs on.
void writeVersionsCopy(const WindowFixture& f, const QByteArray& text)
{
    QVERIFY(QDir().mkpath(QFileInfo(versionsCopy(f)).absolutePath()));
    QFile file(versionsCopy(f));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Triggers the first action whose text equals the caption exactly, without opening the menu.
// Reaching the end of the loop means that no action matched, and the failure then shows the
// caption looked for.
void choose(WindowFixture& f, const QString& menuName, const QString& caption)
{
    for (QAction* action : f.control<QMenu>(menuName)->actions()) {
        if (action->text() == caption) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(caption));
}

// Starts an upload of the empty page to the instrument mapped to COM3 and waits for its end.
void uploadToCom3(WindowFixture& f)
{
    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM3"));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 1 Ravolux flight thermal"));
    f.messages.confirmAnswers << true; // the empty page, written all the same
    // The spy exists before the click, so an upload that ends very quickly is still counted.
    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);
    f.click(QStringLiteral("pnupdate"));
    QVERIFY(ended.wait(30000));
    // The last line, not just one of them: nothing else may have been logged after it by the time
    // the signal is seen.
    QCOMPARE(logLines(f).last(), QStringLiteral("Page upload finished."));
}

// QStringList::contains compares whole lines, so this has to be the complete log line and not a
// part of it.
const QString NEW_FIRMWARE =
    QStringLiteral("NEW VELMORA VYX FIRMWARE AVAILABLE. Please visit Velmora web site.");

} // namespace

class TestVersionsNotice : public QObject
{
    Q_OBJECT
private slots:
    void startLogsTheCheck_data();
    void startLogsTheCheck();
    void noDocumentsFolderNoCheck();
    void quietStart_data();
    void quietStart();
    void firmwareNotice_data();
    void firmwareNotice();
    void windowInUseWhileTheServerIsSilent();
    void closesWhileTheServerIsSilent();
    void linesWaitForTheUploadsEnd();
};

void TestVersionsNotice::startLogsTheCheck_data()
{
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("copy");
    const QByteArray oldCopy = "[Velmora]\nVyxPages=1.2.0\n";
    const QByteArray served = "[Velmora]\nVyxPages=1.2.1\n";
    QTest::newRow("fresh copy names a newer program")
        << QByteArray("HTTP/1.1 200 OK") << QStringList{VERSIONS_UPDATED, NEW_VERSION_AVAILABLE}
        << served;
    // The server still sends a body naming 1.2.1, but under a 404 status. The copy on disk has to
    // keep 1.2.0 and be the one compared, so the program counts as current.
    QTest::newRow("not found: the old copy is read")
        << QByteArray("HTTP/1.1 404 Not Found")
        << QStringList{VERSIONS_NOT_UPDATED, VERSION_IS_CURRENT} << oldCopy;
}

void TestVersionsNotice::startLogsTheCheck()
{
    QFETCH(QByteArray, statusLine);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, copy);
    TestHttpServer server;
    TestHttpServer::Answer answer;
    answer.statusLine = statusLine;
    answer.body = "[Velmora]\nVyxPages=1.2.1\n";
    server.setAnswer(answer);
    WindowFixture f;
    f.versionsHost = server.host();
    // This text differs from the served one by its version, so the comparison with the file at the
    // end shows which of the two was kept.
    writeVersionsCopy(f, "[Velmora]\nVyxPages=1.2.0\n");

    QVERIFY(f.start());
    QCOMPARE(logLines(f), lines);
    QFile file(versionsCopy(f));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), copy);
    // The row answered with 404 expects the same two requests in the same order.
    QCOMPARE(server.requests(), (QStringList{"HEAD /velmora.inf", "GET /velmora.inf"}));
    QVERIFY(f.control<QLabel>(QStringLiteral("lbprogress"))->text().isEmpty());
    // Even a failed update is told in the log alone and raises no message box.
    QVERIFY(f.messages.entries.isEmpty());
}

// The locator passed to start() finds no documents folder. The server would answer properly, so an
// empty request list shows that no check was begun, not that one failed.
void TestVersionsNotice::noDocumentsFolderNoCheck()
{
    TestHttpServer server;
    server.serve("[Velmora]\nVyxPages=1.2.1\n");
    WindowFixture f;
    f.versionsHost = server.host();
    // start() waits for any check to end: one that ran has asked the server.
    QVERIFY(f.start([] { return std::optional<QString>(); }));
    QVERIFY(!f.window->versionsCheckRunning());
    QVERIFY(server.requests().isEmpty());
    QVERIFY(logLines(f).isEmpty());
}

void TestVersionsNotice::quietStart_data()
{
    QTest::addColumn<QString>("checkVersions"); // [Application] CheckVersions; empty: none
    QTest::addColumn<QByteArray>("noNetwork");  // VYXPAGES_NO_NETWORK; empty: unset
    QTest::addColumn<bool>("checks");
    QTest::newRow("CheckVersions=false") << "false" << QByteArray() << false;
    QTest::newRow("CheckVersions=False") << "False" << QByteArray() << false;
    QTest::newRow("VYXPAGES_NO_NETWORK=1") << "" << QByteArray("1") << false;
    // The environment variable wins over the setting when the two disagree.
    QTest::newRow("VYXPAGES_NO_NETWORK=1 over CheckVersions=true")
        << "true" << QByteArray("1") << false;
    // Being set is not enough to switch the check off: the value 0 leaves it on.
    QTest::newRow("VYXPAGES_NO_NETWORK=0") << "" << QByteArray("0") << true;
    QTest::newRow("CheckVersions=true") << "true" << QByteArray() << true;
}

void TestVersionsNotice::quietStart()
{
    QFETCH(QString, checkVersions);
    QFETCH(QByteArray, noNetwork);
    QFETCH(bool, checks);
    // A server that never answers: a check once started runs until its time limit.
    TestHttpServer server;
    server.keepSilent();
    WindowFixture f;
    f.versionsHost = server.host();
    f.setQuietStart(checkVersions, noNetwork);
    writeVersionsCopy(f, "[Velmora]\nVyxPages=1.2.0\nVyxFirmware=1.3\n");

    QVERIFY(f.start(GetMyDocuments, false));
    // Can be asked at once because of the silent server: a check that was started cannot have
    // ended yet, so false means it never began.
    QCOMPARE(f.window->versionsCheckRunning(), checks);
    if (checks)
        return;
    // Off, the copy on disk still names the firmware an upload compares with.
    Simulator device({QStringLiteral("--firmware"), QStringLiteral("1.2.3")});
    writePortMapping({{3, device.devicePath()}});
    uploadToCom3(f);
    QVERIFY(logLines(f).contains(NEW_FIRMWARE));
    // A check that is switched off leaves no line, unlike one that ran and failed, which logs this
    // one.
    QVERIFY(!logLines(f).contains(VERSIONS_NOT_UPDATED));
    QVERIFY(!f.window->versionsCheckRunning());
    QCOMPARE(server.requests(), QStringList());
}

void TestVersionsNotice::firmwareNotice_data()
{
    QTest::addColumn<QString>("deviceFirmware");
    QTest::addColumn<bool>("notice");
    // The first part that differs decides: 1 equals 1, then 2 is below 3. The third part of 1.2.3
    // does not make it the newer one.
    QTest::newRow("1.2.3 before 1.3") << QStringLiteral("1.2.3") << true;
    // The second parts are whole numbers, and 30 is not below 3, so no notice is due.
    QTest::newRow("1.30 not before 1.3") << QStringLiteral("1.30") << false;
}

// No copy is written to disk beforehand, so the 1.3 that the upload compares with can come only
// from the served file. start() waits for the check, which puts that file in place before the
// upload begins.
void TestVersionsNotice::firmwareNotice()
{
    QFETCH(QString, deviceFirmware);
    QFETCH(bool, notice);
    TestHttpServer server;
    server.serve("[Velmora]\nVyxPages=1.2.0\nVyxFirmware=1.3\n");
    WindowFixture f;
    Simulator device({QStringLiteral("--firmware"), deviceFirmware});
    QVERIFY(device.isRunning());
    writePortMapping({{3, device.devicePath()}});
    f.versionsHost = server.host();
    QVERIFY(f.start());
    // Exactly these two lines: the served VyxFirmware entry brings no notice at start, when no
    // instrument has been asked for its firmware.
    QCOMPARE(logLines(f), (QStringList{VERSIONS_UPDATED, VERSION_IS_CURRENT}));

    uploadToCom3(f);
    QCOMPARE(logLines(f).contains(NEW_FIRMWARE), notice);
    QCOMPARE(f.control<QLabel>(QStringLiteral("lbnewfirmware"))->isVisible(), notice);
}

void TestVersionsNotice::windowInUseWhileTheServerIsSilent()
{
    TestHttpServer server;
    server.keepSilent();
    WindowFixture f;
    Simulator device({QStringLiteral("--firmware"), QStringLiteral("1.2.3")});
    writePortMapping({{3, device.devicePath()}});
    f.versionsHost = server.host();
    writeVersionsCopy(f, "[Velmora]\nVyxPages=1.2.0\nVyxFirmware=1.3\n");

    QVERIFY(f.start(GetMyDocuments, false));
    QVERIFY(f.window->versionsCheckRunning());
    // Set up before the click and the upload, as the check may give up during either. The count is
    // looked at first further down, because wait() sees only signals that come after it is called.
    QSignalSpy checked(f.window.get(), &TSMain::versionsChecked);

    // The window answers clicks while the server keeps silent.
    QTabBar* tabs = f.control<QTabWidget>(QStringLiteral("PageControl1"))->tabBar();
    // A real click on the second tab, not a call that sets the index, so it passes only if the
    // window handles mouse events during the check.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(f.window->versionsCheckRunning());
    // An upload meanwhile compares with the firmware of the copy already on disk.
    uploadToCom3(f);
    QVERIFY(logLines(f).contains(NEW_FIRMWARE));
    QVERIFY(f.control<QLabel>(QStringLiteral("lbnewfirmware"))->isVisible());

    // The check gives up and logs after the upload's lines.
    QVERIFY(checked.count() == 1 || checked.wait(30000));
    QCOMPARE(logLines(f).mid(logLines(f).size() - 3),
             (QStringList{"Page upload finished.", VERSIONS_NOT_UPDATED, VERSION_IS_CURRENT}));
}

void TestVersionsNotice::closesWhileTheServerIsSilent()
{
    TestHttpServer server;
    server.keepSilent();
    WindowFixture f;
    f.versionsHost = server.host();
    QVERIFY(f.start(GetMyDocuments, false));
    QVERIFY(f.window->versionsCheckRunning());
    // Waits until the request has reached the server, so that the window is closed with an answer
    // outstanding and not before the check got going.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests(), QStringList{"HEAD /velmora.inf"}, 30000);
    // The check holds nothing up: the window closes and goes while it waits
    // for the answer.
    QVERIFY(f.window->versionsCheckRunning());
    QVERIFY(f.window->close());
    // Destroys the window with its check still running. The request list below then shows that no
    // GET followed the HEAD.
    f.window.reset();
    QCOMPARE(server.requests(), QStringList{"HEAD /velmora.inf"});
}

void TestVersionsNotice::linesWaitForTheUploadsEnd()
{
    TestHttpServer server;
    TestHttpServer::Answer held;
    held.body = "[Velmora]\nVyxPages=1.2.0\nVyxFirmware=1.3\n";
    held.holdAfter = 10; // the GET waits for release()
    server.setAnswer(held);
    WindowFixture f;
    // The identity reply trickles, a byte every 2.5 s: the upload runs until aborted.
    Simulator device({QStringLiteral("--trickle"), QStringLiteral("2500")});
    writePortMapping({{3, device.devicePath()}});
    f.versionsHost = server.host();
    // Has to pass false: the held GET keeps the check running, so a waiting start() would use up
    // its 30 seconds and return false.
    QVERIFY(f.start(GetMyDocuments, false));
    QSignalSpy checked(f.window.get(), &TSMain::versionsChecked);
    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);

    f.control<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM3"));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 1 Ravolux flight thermal"));
    f.messages.confirmAnswers << true; // the empty page
    f.click(QStringLiteral("pnupdate"));
    // The answer is released only once the upload has logged its connection, which puts the end of
    // the check surely inside the upload.
    QTRY_VERIFY(logLines(f).contains(QStringLiteral("Connected on COM3")));
    server.release();
    QVERIFY(checked.wait(30000));
    // The check has ended, but its lines never stand inside the upload's log.
    QVERIFY(f.window->uploadRunning());
    QVERIFY(!logLines(f).contains(VERSIONS_UPDATED));
    f.window->uploadJob().abort();
    QVERIFY(ended.wait(30000));
    // The two held lines follow the upload's own last line, in the order the check logs them.
    QCOMPARE(logLines(f).mid(logLines(f).size() - 3),
             (QStringList{"Operation aborted...", VERSIONS_UPDATED, VERSION_IS_CURRENT}));
}

QTEST_MAIN(TestVersionsNotice)
#include "test_versionsnotice.moc"
