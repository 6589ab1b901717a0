// The uploader tab driving a real upload to vyxsim: the window locks while the
// worker thread runs and shows the link's log, then unlocks.
#include "../link/simulator.h"
#include "render/itemfactory.h"
#include "shell/versioncheck.h"
#include "windowfixture.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>

using namespace vyx;
using namespace vyx::test;

namespace {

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

QStringList logLines(const WindowFixture& f)
{
    return f.control<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText().split('\n');
}

bool locked(const WindowFixture& f)
{
    return !f.window->canClose() && !f.window->canChangeTab() &&
           !f.control<QWidget>(QStringLiteral("pnupdate"))->isEnabled();
}

// Counts how often a widget is enabled or disabled.
class EnabledChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestUploaderTab : public QObject
{
    Q_OBJECT
private slots:
    void uploadsThePageAndUnlocks();
    void abortStopsTheWrite();
    void startWithoutPageOnlyWarns();
    void portMenuShowsPresentDevices();
    void faultEndsUnlocked_data();
    void faultEndsUnlocked();
};

void TestUploaderTab::uploadsThePageAndUnlocks()
{
    WindowFixture f;
    Simulator device({QStringLiteral("--delay"), QStringLiteral("20")});
    QVERIFY(device.isRunning());
    writePortMapping({{5, device.devicePath()}});
    QVERIFY(f.start());
    f.window->page().addItem(makeTextItem(1, 3, "AB", {5, 7}));
    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM5"));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 3 Ravolux start thermal"));

    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);
    f.click(QStringLiteral("pnupdate"));
    QVERIFY(locked(f));
    QVERIFY(!f.window->close()); // refused while the connection runs
    QVERIFY(ended.wait(30000));

    QVERIFY(!locked(f));
    QCOMPARE(logLines(f).last(), QStringLiteral("Page upload finished."));
    QVERIFY(logLines(f).contains(QStringLiteral("Connected on COM5")));
    QCOMPARE(device.block(1, 203), f.window->pageStream());
    QCOMPARE(f.window->pageStream().size(), 4112);
    QVERIFY(f.control<QWidget>(QStringLiteral("ProgressBar1"))->isHidden());
    QVERIFY(f.control<QWidget>(QStringLiteral("lbabort"))->isHidden());
}

void TestUploaderTab::abortStopsTheWrite()
{
    WindowFixture f;
    Simulator device({QStringLiteral("--delay"), QStringLiteral("100")});
    writePortMapping({{2, device.devicePath()}});
    QVERIFY(f.start());
    choose(f, QStringLiteral("FComPopup"), QStringLiteral("COM2"));
    choose(f, QStringLiteral("FPagePopup"), QStringLiteral("Page 12 Map"));
    f.control<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);

    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);
    f.click(QStringLiteral("pnupdate"));
    QTRY_VERIFY_WITH_TIMEOUT(logLines(f).contains(QStringLiteral(" ")), 15000);
    QWidget* abort = f.control<QWidget>(QStringLiteral("lbabort"));
    QVERIFY(abort->isVisible());
    QTest::mouseClick(abort, Qt::LeftButton);
    QVERIFY(ended.wait(30000));
    QCOMPARE(logLines(f).last(), QStringLiteral("Operation aborted..."));
    QVERIFY(!locked(f));
}

void TestUploaderTab::startWithoutPageOnlyWarns()
{
    WindowFixture f;
    QVERIFY(f.start());
    // The lock would disable Start; nothing may, not even for a moment.
    QWidget* start = f.control<QWidget>(QStringLiteral("pnupdate"));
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

void TestUploaderTab::portMenuShowsPresentDevices()
{
    WindowFixture f;
    Simulator device;
    writePortMapping({{2, device.devicePath()}, {3, QStringLiteral("/nonexistent/ttyUSB9")}});
    QVERIFY(f.start());
    auto* menu = f.control<QMenu>(QStringLiteral("FComPopup"));
    menu->popup(QPoint(0, 0));
    QTRY_VERIFY(menu->isVisible());
    const QList<QAction*> items = menu->actions();
    // A pseudo-terminal has no description; a name whose device is absent stays bare.
    QCOMPARE(items.at(0)->text(), QStringLiteral("Autosearch"));
    QCOMPARE(items.at(2)->text(), QStringLiteral("COM2 \u2014 ") + device.devicePath());
    QCOMPARE(items.at(3)->text(), QStringLiteral("COM3"));
    QCOMPARE(items.at(4)->text(), QStringLiteral("COM4"));

    items.at(2)->trigger();
    menu->hide();
    QCOMPARE(f.window->comPort(), QStringLiteral("COM2"));
    QCOMPARE(Settings().comPort(), QStringLiteral("COM2"));
    QCOMPARE(logLines(f).last(), QStringLiteral("Selected com port: COM2"));
}

void TestUploaderTab::faultEndsUnlocked_data()
{
    QTest::addColumn<QStringList>("simulator");
    QTest::addColumn<QString>("abortOn"); // log line on which Abort is clicked; empty: none
    QTest::addColumn<QString>("logEnd");
    QTest::newRow("vanishes during identification")
        << QStringList{"--vanish-on-identity"} << QString() << "Unable to connect to device...";
    QTest::newRow("vanishes during the upload")
        << QStringList{"--vanish-after", "10"} << QString() << "Failed to write device...";
    QTest::newRow("100 KB without CR LF")
        << QStringList{"--flood", "100000"} << QString() << "Unable to connect to device...";
    QTest::newRow("abort while the identity reply trickles")
        << QStringList{"--trickle", "2500"} << "Connected on COM3"
        << "Operation aborted...";
}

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

    QSignalSpy ended(f.window.get(), &TSMain::uploadEnded);
    f.click(QStringLiteral("pnupdate"));
    if (!abortOn.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(logLines(f).contains(abortOn), 15000);
        QTest::mouseClick(f.control<QWidget>(QStringLiteral("lbabort")), Qt::LeftButton);
    }
    QVERIFY(ended.wait(20000));
    QCOMPARE(logLines(f).last(), logEnd);
    QVERIFY(!locked(f));
}

QTEST_MAIN(TestUploaderTab)
#include "test_uploadertab.moc"
