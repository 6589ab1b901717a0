// SPDX-License-Identifier: GPL-3.0-or-later
// vyxpages-cli upload --set, slots and export --set, run as a user would,
// against vyxsim: what each instrument holds is recorded slot by slot.
#include "model/definitions.h"
#include "model/instrumentrecord.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "model/pageset.h"
#include "render/pagebuilder.h"
#include "render/pageloader.h"
#include "shell/instrumentrecords.h"
#include "simulator.h"
#include "support/cliprocess.h"
#include "support/testenv.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <memory>

using namespace vyx;
using vyx::test::CliRun;
using vyx::test::readFileBytes;
using vyx::test::runCli;
using vyx::test::Simulator;
using vyx::test::TestHome;

class TestSetCli : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void twelvePagesByteIdentical();
    void changedWritesOnlyTheEditedSlot();
    void instrumentsKeepSeparateRecords();
    void partialWriteIsRecordedAndResent();
    void recordSurvivesAKillBetweenSlots();
    void badSetOpensNoPort_data();
    void badSetOpensNoPort();
    void slotsWithoutARecord();
    void exportSheet();

private:
    // Writes page n (a free text "PAGE n", or `text`) and returns its path.
    QString writePage(int n, const QString& text = {});
    // A set of pages 1 … 12 in slots 1 … 12.
    QString writeFullSet();
    // Memory-write sentences the simulator received for a slot's block.
    static int writesInto(Simulator& instrument, int slot);

    std::unique_ptr<TestHome> m_home;
};

void TestSetCli::init()
{
    m_home = std::make_unique<TestHome>();
}

void TestSetCli::cleanup()
{
    m_home.reset();
}

QString TestSetCli::writePage(int n, const QString& text)
{
    const QString path = m_home->path() + QStringLiteral("/set/page%1.dat").arg(n);
    QDir().mkpath(m_home->path() + QStringLiteral("/set"));
    Page page;
    QString error;
    const QByteArray json = QStringLiteral(R"({"texts": [{"number": 1, "x": 5, "y": 7,
        "size": 1, "color": 3, "text": "%1"}]})")
                                .arg(text.isEmpty() ? QStringLiteral("PAGE %1").arg(n) : text)
                                .toUtf8();
    if (!buildPageFromJson(QJsonDocument::fromJson(json).object(), page, &error))
        qFatal("page %d: %s", n, qPrintable(error));
    test::writeFileBytes(path, EncodePageFile(page));
    return path;
}

QString TestSetCli::writeFullSet()
{
    PageSet set;
    set.name = QStringLiteral("Comp");
    for (int slot = 0; slot < SET_SLOTS; ++slot)
        set.pages[slot] = writePage(slot + 1);
    const QString path = m_home->path() + QStringLiteral("/set/comp.vyxset");
    QString error;
    if (!writePageSet(path, set, &error))
        qFatal("%s", qPrintable(error));
    return path;
}

int TestSetCli::writesInto(Simulator& instrument, int slot)
{
    const QString prefix = QStringLiteral("WMM 1 %1 ").arg(PAGES[slot - 1].ADDR);
    return int(instrument.reports().filter(QRegularExpression(QLatin1Char('^') + prefix)).size());
}

void TestSetCli::twelvePagesByteIdentical()
{
    const QString set = writeFullSet();
    Simulator instrument({"--serial", "5001"});
    const CliRun run = runCli({"upload", "--set", set, "--port", instrument.devicePath()});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    for (int slot = 1; slot <= SET_SLOTS; ++slot)
        QCOMPARE(instrument.block(1, PAGES[slot - 1].ADDR), readFileBytes(writePage(slot)));
    // One search, one identification.
    QCOMPARE(instrument.reports().count(QStringLiteral("VID")), 1);
    QCOMPARE(run.outLines().last(),
             QStringLiteral("Written: slots 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12."));

    const CliRun listed = runCli({"slots"});
    QCOMPARE(listed.status, 0);
    const QStringList lines = listed.outLines();
    QCOMPARE(lines.size(), 13);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Instrument VYX BT, serial number 5001,")),
             qPrintable(lines[0]));
    QVERIFY2(lines[12].startsWith(QStringLiteral("Slot 12 (Page 12 Map): written ")),
             qPrintable(lines[12]));
    QVERIFY(lines[12].contains(writePage(12)));
}

void TestSetCli::changedWritesOnlyTheEditedSlot()
{
    const QString set = writeFullSet();
    Simulator instrument;
    QCOMPARE(runCli({"upload", "--set", set, "--port", instrument.devicePath()}).status, 0);
    const int before = writesInto(instrument, 5);
    writePage(5, QStringLiteral("EDITED"));
    const CliRun run =
        runCli({"upload", "--set", set, "--changed", "--port", instrument.devicePath()});
    QCOMPARE(run.status, 0);
    QCOMPARE(instrument.block(1, PAGES[4].ADDR), readFileBytes(writePage(5, "EDITED")));
    for (int slot = 1; slot <= SET_SLOTS; ++slot)
        QCOMPARE(writesInto(instrument, slot), slot == 5 ? before + 38 : 38);
    const QStringList out = run.outLines();
    QVERIFY(out.contains(QStringLiteral("Slot 4 (Page 4 Ravolux start glide) skipped: the "
                                        "instrument holds this page already.")));
    QCOMPARE(out.last(), QStringLiteral("Written: slot 5. Skipped, already on the instrument: "
                                        "slots 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12."));
}

void TestSetCli::instrumentsKeepSeparateRecords()
{
    const QString set = writeFullSet();
    {
        Simulator first({"--serial", "A-1"});
        QCOMPARE(runCli({"upload", "--set", set, "--port", first.devicePath()}).status, 0);
    }
    // A second instrument has never seen the set: --changed writes it all.
    Simulator second({"--serial", "B-2"});
    const CliRun run =
        runCli({"upload", "--set", set, "--changed", "--port", second.devicePath()});
    QCOMPARE(run.status, 0);
    QCOMPARE(writesInto(second, 1), 38);
    writePage(1, QStringLiteral("ONLY ON B"));
    QCOMPARE(runCli({"upload", "--set", set, "--changed", "--port", second.devicePath()}).status,
             0);

    const InstrumentRecords records;
    const InstrumentRecord a = records.load(QStringLiteral("A-1"));
    const InstrumentRecord b = records.load(QStringLiteral("B-2"));
    const QByteArray edited = readFileBytes(writePage(1, QStringLiteral("ONLY ON B")));
    QCOMPARE(slotStateText(slotState(a, 0, edited)), QStringLiteral("differs"));
    QCOMPARE(slotStateText(slotState(b, 0, edited)), QStringLiteral("on the instrument"));
    QCOMPARE(records.lastConnected()->serial, QStringLiteral("B-2"));
    QVERIFY(runCli({"slots", "--serial", "A-1"}).outLines().value(0).contains("serial number A-1"));
    const QStringList instruments =
        runCli({"slots", "--all"}).outLines().filter(QRegularExpression("^Instrument "));
    QCOMPARE(instruments.size(), 2);
    QVERIFY(instruments[0].contains("serial number B-2"));
    const CliRun unknown = runCli({"slots", "--serial", "C-3"});
    QCOMPARE(unknown.status, 1);
    QCOMPARE(unknown.errLines(),
             QStringList{"vyxpages-cli slots: no record of an instrument with serial number C-3"});
}

void TestSetCli::partialWriteIsRecordedAndResent()
{
    const QString set = writeFullSet();
    {
        // Slot 1 whole (38 sentences), then slot 2 stops after 20.
        Simulator stopping({"--serial", "77", "--stop-after", "58"});
        const CliRun run = runCli({"upload", "--set", set, "--port", stopping.devicePath()});
        QCOMPARE(run.status, 1);
        QVERIFY(run.outLines().last().startsWith(
            QStringLiteral("Written: slot 1. Written in part: slot 2 (2200 of 4112 bytes). Not "
                           "touched: slots 3, ")));
    }
    const InstrumentRecord record = InstrumentRecords().load(QStringLiteral("77"));
    QVERIFY(record.held[1]);
    QCOMPARE(record.held[1]->bytes, 2200);
    QCOMPARE(slotStateText(slotState(record, 1, readFileBytes(writePage(2)))),
             QStringLiteral("written in part"));
    QVERIFY(!record.held[2]);

    Simulator again({"--serial", "77"});
    const CliRun run = runCli({"upload", "--set", set, "--changed", "--port", again.devicePath()});
    QCOMPARE(run.status, 0);
    QCOMPARE(writesInto(again, 1), 0);
    QCOMPARE(writesInto(again, 2), 38);
    QCOMPARE(again.block(1, PAGES[1].ADDR), readFileBytes(writePage(2)));
    QCOMPARE(run.outLines().last(),
             QStringLiteral("Written: slots 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12. Skipped, already "
                            "on the instrument: slot 1."));
}

void TestSetCli::recordSurvivesAKillBetweenSlots()
{
    const QString set = writeFullSet();
    // Slow answers leave time to look at the record while the upload runs.
    Simulator instrument({"--serial", "KILL", "--delay", "20"});
    QProcess cli;
    cli.start(test::builtProgram(QStringLiteral("src/cli/vyxpages-cli")),
              {"upload", "--set", set, "--port", instrument.devicePath()});
    QVERIFY(cli.waitForStarted());
    const QString path = InstrumentRecords().pathOf(QStringLiteral("KILL"));
    // Whenever it is looked at, the record is whole: the old one or the new one.
    InstrumentRecord record;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (!QFile::exists(path))
                return false;
            QString error;
            if (!readInstrumentRecord(path, record, &error))
                qFatal("%s", qPrintable(error));
            return bool(record.held[0]);
        }(),
        60000);
    QCOMPARE(::kill(pid_t(cli.processId()), SIGKILL), 0);
    QVERIFY(cli.waitForFinished(15000));
    QString error;
    QVERIFY2(readInstrumentRecord(path, record, &error), qPrintable(error));
    QVERIFY(record.held[0]->complete());
    QCOMPARE(record.held[0]->digest, streamDigest(readFileBytes(writePage(1))));
    QVERIFY(!record.held[11]);
}

void TestSetCli::badSetOpensNoPort_data()
{
    QTest::addColumn<QByteArray>("content"); // of the set file; "slot 3 gone": a missing page
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad JSON") << QByteArray("{") << QStringList() << 1
                              << QStringLiteral("cannot be used: not valid JSON");
    QTest::newRow("missing page") << QByteArray("slot 3 gone") << QStringList() << 1
                                  << QStringLiteral("slot 3 of ");
    QTest::newRow("empty set")
        << QByteArray("{\"slots\": [null,null,null,null,null,null,null,null,null,null,null,null]}")
        << QStringList() << 1 << QStringLiteral("the set names no page file");
    QTest::newRow("set and files") << QByteArray("{}") << QStringList{"x.dat", "--slot", "1"} << 2
                                   << QStringLiteral("--set takes no FILE.dat");
}

void TestSetCli::badSetOpensNoPort()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, extra);
    QFETCH(int, status);
    QFETCH(QString, message);
    QString set = writeFullSet();
    if (content == "slot 3 gone")
        QVERIFY(QFile::remove(writePage(3)));
    else
        test::writeFileBytes(set, content);
    Simulator instrument;
    const CliRun run =
        runCli(QStringList{"upload", "--set", set, "--port", instrument.devicePath()} + extra);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(instrument.reports(), QStringList());
}

void TestSetCli::slotsWithoutARecord()
{
    const CliRun run = runCli({"slots"});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.errLines(), QStringList{"vyxpages-cli slots: no instrument has been recorded yet"});
}

void TestSetCli::exportSheet()
{
    const QString set = writeFullSet();
    // A missing page leaves its cell saying so; the rest of the sheet is drawn.
    QVERIFY(QFile::remove(writePage(12)));
    const QString sheet = m_home->path() + QStringLiteral("/sheet.png");
    const CliRun run = runCli({"export", "--set", set, "-o", sheet});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QImage picture(sheet);
    QCOMPARE(picture.size(), QSize(6 * 264, 30 + 2 * 366));
    // Slot 8 (second row, second column) shows its page as the designer draws it.
    const QImage page = pictureOfStream(readFileBytes(writePage(8)));
    const QImage cell = picture.copy(264 + 12, 30 + 366 + 12 + 22, 240, 320);
    QCOMPARE(cell.convertToFormat(QImage::Format_RGB32), page.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(runCli({"export", "--set", set, "page.dat", "-o", sheet}).status, 2);
}

QTEST_MAIN(TestSetCli)
#include "test_setcli.moc"
