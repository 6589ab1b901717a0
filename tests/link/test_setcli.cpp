// SPDX-License-Identifier: GPL-3.0-or-later
// vyxpages-cli upload --set, slots and export --set, run as a user would,
// against vyxsim: what each instrument holds is recorded slot by slot.
#include "link/devicelink.h"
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
#include "support/smalldisk.h"
#include "support/testenv.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/stat.h>

using namespace vyx;
using vyx::test::CliRun;
using vyx::test::readFileBytes;
using vyx::test::runCli;
using vyx::test::Simulator;
using vyx::test::SmallDisk;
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
    void recordNeverClaimsMoreThanTheInstrumentHolds();
    void earlySecondAnswerLeavesSlotsInPart_data();
    void earlySecondAnswerLeavesSlotsInPart();
    void recordOnAFullDisk();
    void oneUploadAtATimePerInstrument();
    void recordLockThatIsNoLock_data();
    void recordLockThatIsNoLock();
    void longSerialNumbers_data();
    void longSerialNumbers();
    void badSetOpensNoPort_data();
    void badSetOpensNoPort();
    void slotsWithoutARecord();
    void exportSheet();
    void checkAndSlotsOfASet();
    void checkOfASetNeverWaits_data();
    void checkOfASetNeverWaits();

private:
    // Writes page n (a free text "PAGE n", or `text`) and returns its path.
    QString writePage(int n, const QString& text = {});
    // A set of pages 1 … `count` in slots 1 … `count`, the rest empty.
    QString writeSet(int count = SET_SLOTS);
    QString pagePath(int n) const;
    // Memory-write sentences the simulator received for a slot's block.
    static int writesInto(Simulator& instrument, int slot);
    // "upload --set --changed": when it exits 0, every slot of the set must hold
    // its page whole, or the record claimed more than the instrument holds.
    CliRun uploadChanged(const QString& set, Simulator& instrument);
    // Writes `page` into `slot` and kills the command once `sentences` of it
    // have reached the instrument.
    void killMidSlot(Simulator& instrument, const QString& page, int slot, int sentences);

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

QString TestSetCli::pagePath(int n) const
{
    return m_home->path() + QStringLiteral("/set/page%1.dat").arg(n);
}

QString TestSetCli::writePage(int n, const QString& text)
{
    const QString path = pagePath(n);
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

QString TestSetCli::writeSet(int count)
{
    PageSet set;
    set.name = QStringLiteral("Comp");
    for (int slot = 0; slot < count; ++slot)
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

CliRun TestSetCli::uploadChanged(const QString& set, Simulator& instrument)
{
    const CliRun run =
        runCli({"upload", "--set", set, "--changed", "--port", instrument.devicePath()});
    for (int slot = 1; run.status == 0 && slot <= SET_SLOTS; ++slot) {
        if (QFile::exists(pagePath(slot)) &&
            instrument.block(1, PAGES[slot - 1].ADDR) != readFileBytes(pagePath(slot)))
            QTest::qFail(qPrintable(QStringLiteral("\"upload --set --changed\" exited 0, but slot "
                                                   "%1 does not hold the set's page whole")
                                        .arg(slot)),
                         __FILE__, __LINE__);
    }
    return run;
}

void TestSetCli::killMidSlot(Simulator& instrument, const QString& page, int slot, int sentences)
{
    const int before = writesInto(instrument, slot);
    QProcess cli;
    cli.start(test::builtProgram(QStringLiteral("src/cli/vyxpages-cli")),
              {"upload", page, "--slot", QString::number(slot), "--port", instrument.devicePath()});
    QVERIFY(cli.waitForStarted());
    QVERIFY(instrument.waitForReports(QStringLiteral("WMM 1 %1 ").arg(PAGES[slot - 1].ADDR),
                                      before + sentences));
    // Stopped while waiting for an acknowledgement, as by a power cut.
    instrument.pause();
    QCOMPARE(::kill(pid_t(cli.processId()), SIGKILL), 0);
    QVERIFY(cli.waitForFinished(15000));
    instrument.resume();
}

void TestSetCli::twelvePagesByteIdentical()
{
    const QString set = writeSet();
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
    const QString set = writeSet();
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
    const QString set = writeSet();
    {
        Simulator first({"--serial", "A-1"});
        QCOMPARE(runCli({"upload", "--set", set, "--port", first.devicePath()}).status, 0);
    }
    // A second instrument has never seen the set: --changed writes it all.
    Simulator second({"--serial", "B-2"});
    const CliRun run = runCli({"upload", "--set", set, "--changed", "--port", second.devicePath()});
    QCOMPARE(run.status, 0);
    QCOMPARE(writesInto(second, 1), 38);
    writePage(1, QStringLiteral("ONLY ON B"));
    QCOMPARE(runCli({"upload", "--set", set, "--changed", "--port", second.devicePath()}).status,
             0);

    const InstrumentRecords records;
    const InstrumentRecord a = records.load("A-1");
    const InstrumentRecord b = records.load("B-2");
    const QByteArray edited = readFileBytes(writePage(1, QStringLiteral("ONLY ON B")));
    QCOMPARE(slotStateText(slotState(a, 0, edited)), QStringLiteral("differs"));
    QCOMPARE(slotStateText(slotState(b, 0, edited)), QStringLiteral("on the instrument"));
    QCOMPARE(records.lastConnected()->serial, QByteArray("B-2"));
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
    const QString set = writeSet();
    {
        // Slot 1 whole (38 sentences), then slot 2 stops after 20.
        Simulator stopping({"--serial", "77", "--stop-after", "58"});
        const CliRun run = runCli({"upload", "--set", set, "--port", stopping.devicePath()});
        QCOMPARE(run.status, 1);
        QVERIFY(run.outLines().last().startsWith(
            QStringLiteral("Written: slot 1. Written in part: slot 2 (2200 of 4112 bytes). Not "
                           "touched: slots 3, ")));
    }
    const InstrumentRecord record = InstrumentRecords().load("77");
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
    const QString set = writeSet();
    Simulator instrument({"--serial", "KILL"});
    QProcess cli;
    cli.start(test::builtProgram(QStringLiteral("src/cli/vyxpages-cli")),
              {"upload", "--set", set, "--port", instrument.devicePath()});
    QVERIFY(cli.waitForStarted());
    // Killed while slot 2 is being written: its first sentence is unanswered.
    QVERIFY(instrument.waitForReports(QStringLiteral("WMM 1 %1 ").arg(PAGES[1].ADDR), 1));
    instrument.pause();
    QCOMPARE(::kill(pid_t(cli.processId()), SIGKILL), 0);
    QVERIFY(cli.waitForFinished(15000));
    instrument.resume();

    // Slot 1 ended whole before slot 2 began, and the record said so on disk.
    InstrumentRecord record;
    QString error;
    QVERIFY2(readInstrumentRecord(InstrumentRecords().pathOf("KILL"), record, &error),
             qPrintable(error));
    QVERIFY(record.held[0]->complete());
    QCOMPARE(record.held[0]->digest, streamDigest(readFileBytes(writePage(1))));
    QCOMPARE(slotState(record, 1, readFileBytes(writePage(2))), SlotState::WrittenInPart);
    QVERIFY(!record.held[11]);
}

void TestSetCli::recordNeverClaimsMoreThanTheInstrumentHolds()
{
    const QString set = writeSet();
    const QString other = writePage(99, QStringLiteral("OTHER"));
    Simulator instrument({"--serial", "STORY"});
    const QString port = instrument.devicePath();
    QCOMPARE(runCli({"upload", "--set", set, "--port", port}).status, 0);
    QCOMPARE(uploadChanged(set, instrument).status, 0);

    // Another page killed mid-slot leaves a mix of the two in slot 1: its
    // text (from byte 2800) but the old page's digest.
    killMidSlot(instrument, other, 1, 30);
    QVERIFY(instrument.block(1, PAGES[0].ADDR) != readFileBytes(pagePath(1)));
    QCOMPARE(uploadChanged(set, instrument).status, 0);

    // The record is a link, as dotfile managers make them: what it cannot
    // record is not written.
    const QString record = InstrumentRecords().pathOf("STORY");
    const QString kept = m_home->path() + QStringLiteral("/kept.json");
    QVERIFY(QFile::rename(record, kept));
    QVERIFY(QFile::link(kept, record));
    const int before = writesInto(instrument, 2);
    const CliRun refused = runCli({"upload", other, "--slot", "2", "--port", port});
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("The record of what the instrument holds cannot "
                                                 "be written: ")),
             qPrintable(refused.err));
    QCOMPARE(writesInto(instrument, 2), before);
    QCOMPARE(uploadChanged(set, instrument).status, 1);
    QVERIFY(QFile::remove(record));
    QVERIFY(QFile::copy(kept, record));
    QCOMPARE(uploadChanged(set, instrument).status, 0);

    // An instrument that answers the last sentence of slot 1 twice: no
    // acknowledgement of that slot can be trusted.
    Simulator twice({"--serial", "TWICE", "--double-ack", "37"});
    const CliRun run = runCli({"upload", "--set", set, "--port", twice.devicePath()});
    QCOMPARE(run.status, 1);
    QVERIFY(run.outLines().contains(surplusLine(1)));
    QCOMPARE(slotState(InstrumentRecords().load("TWICE"), 0, readFileBytes(pagePath(1))),
             SlotState::WrittenInPart);
    QCOMPARE(uploadChanged(set, twice).status, 0);
}

void TestSetCli::earlySecondAnswerLeavesSlotsInPart_data()
{
    QTest::addColumn<QStringList>("instrument"); // vyxsim's misbehaviour
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QList<int>>("whole"); // slot numbers recorded whole
    QTest::addColumn<QList<int>>("inPart");

    // The instrument answers one sentence twice, the second time as the next
    // sentence begins to reach it, and loses that next sentence. Taken for its
    // acknowledgement, the second answer would leave 110 old bytes in a slot
    // recorded whole, and the upload would succeed.
    QTest::newRow("inside slot 1")
        << QStringList{"--double-ack", "0", "--second-ack-after", "1", "--drop-write", "1"}
        << "Written: none. Written in part: slot 1 (0 of 4112 bytes). Not touched: slot 2."
        << QList<int>{} << QList<int>{1};
    QTest::newRow("inside slot 2")
        << QStringList{"--double-ack", "50", "--second-ack-after", "1", "--drop-write", "51"}
        << "Written: slot 1. Written in part: slot 2 (0 of 4112 bytes)." << QList<int>{1}
        << QList<int>{2};
    // Slot 2's first sentence is lost: the second answer to slot 1's last may
    // as well be one that slot 1 was owed, so neither slot can be trusted.
    QTest::newRow("at the end of slot 1")
        << QStringList{"--double-ack", "37", "--second-ack-after", "1", "--drop-write", "38"}
        << "Written: none. Written in part: slots 1 (0 of 4112 bytes), 2 (0 of 4112 bytes)."
        << QList<int>{} << QList<int>{1, 2};
}

void TestSetCli::earlySecondAnswerLeavesSlotsInPart()
{
    QFETCH(QStringList, instrument);
    QFETCH(QString, summary);
    QFETCH(QList<int>, whole);
    QFETCH(QList<int>, inPart);
    const QString set = writeSet(2);
    Simulator twice(QStringList{"--serial", "EARLY"} + instrument);
    const CliRun run = runCli({"upload", "--set", set, "--port", twice.devicePath()});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.outLines().last(), summary);
    const InstrumentRecord record = InstrumentRecords().load("EARLY");
    for (const int slot : whole)
        QCOMPARE(slotState(record, slot - 1, readFileBytes(pagePath(slot))),
                 SlotState::OnInstrument);
    for (const int slot : inPart) {
        QCOMPARE(slotState(record, slot - 1, readFileBytes(pagePath(slot))),
                 SlotState::WrittenInPart);
        QVERIFY(run.outLines().contains(surplusLine(slot)));
    }
    // The instrument now answers as it should: what the record doubts is written again.
    QCOMPARE(uploadChanged(set, twice).status, 0);
}

void TestSetCli::recordOnAFullDisk()
{
    const SmallDisk disk;
    if (!disk.problem().isEmpty())
        QSKIP(qPrintable(disk.problem()));
    // The records folder lies on the small disk.
    const QString folder = InstrumentRecords::defaultFolder();
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QVERIFY(QFile::link(disk.path(), folder));
    const QString set = writeSet();
    const QString other = writePage(99, QStringLiteral("OTHER"));
    Simulator instrument({"--serial", "FULL"});
    const QString port = instrument.devicePath();
    QCOMPARE(runCli({"upload", "--set", set, "--port", port}).status, 0);

    QVERIFY(disk.fill());
    const int before = writesInto(instrument, 3);
    const CliRun refused = runCli({"upload", other, "--slot", "3", "--port", port});
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("cannot be written")), qPrintable(refused.err));
    QCOMPARE(writesInto(instrument, 3), before);
    QCOMPARE(uploadChanged(set, instrument).status, 1);
    QVERIFY(disk.release());
    QCOMPARE(uploadChanged(set, instrument).status, 0);
}

void TestSetCli::oneUploadAtATimePerInstrument()
{
    const QString set = writeSet();
    Simulator instrument({"--serial", "BUSY"});
    // This process plays another upload that holds the instrument's record.
    const std::unique_ptr<QLockFile> held = InstrumentRecords().lockFor("BUSY");
    QVERIFY(held->tryLock());
    const CliRun run = runCli({"upload", "--set", set, "--port", instrument.devicePath()});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QStringLiteral("Another upload (%1, process %2 on ")
                                  .arg(QCoreApplication::applicationName())
                                  .arg(QCoreApplication::applicationPid())),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("(its lock file is %1).").arg(held->fileName())),
             qPrintable(run.err));
    QCOMPARE(writesInto(instrument, 1), 0);
    held->unlock();
    QCOMPARE(runCli({"upload", "--set", set, "--port", instrument.devicePath()}).status, 0);
}

void TestSetCli::recordLockThatIsNoLock_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // on standard error; <lock>: the lock file
    const QString notRegular = QStringLiteral(
        "vyxpages-cli upload: The record of what the instrument holds cannot be written: its "
        "lock file <lock> is %1, not a regular file; remove it and try again; nothing more was "
        "written.");
    // Refused at once, naming the file, never waited on.
    QTest::newRow("named pipe") << "pipe" << 1 << notRegular.arg("a named pipe");
    QTest::newRow("folder") << "folder" << 1 << notRegular.arg("a folder");
    // What a crash between making the lock and writing its holder leaves, or
    // what no lock of ours holds: taken over once it is old enough.
    QTest::newRow("empty, just made") << "empty" << 0 << "";
    QTest::newRow("empty, an hour old") << "empty old" << 0 << "";
    QTest::newRow("garbage, an hour old") << "garbage old" << 0 << "";
    // A holder that can be read, elsewhere: named with the file.
    QTest::newRow("held on another computer")
        << "elsewhere" << 1
        << "vyxpages-cli upload: Another upload (vyxpages-cli, process 4711 on glider) is "
           "writing to the instrument with serial number LOCKED; nothing was written. Start "
           "again when it has ended (its lock file is <lock>).";
}

void TestSetCli::recordLockThatIsNoLock()
{
    QFETCH(QString, obstacle);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString set = writeSet();
    Simulator instrument({"--serial", "LOCKED"});
    const QString lock = InstrumentRecords().pathOf("LOCKED") + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(InstrumentRecords::defaultFolder()));
    if (obstacle == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    if (obstacle == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(lock));
    if (obstacle.startsWith(QLatin1String("empty")))
        test::writeFileBytes(lock, QByteArray());
    if (obstacle.startsWith(QLatin1String("garbage")))
        test::writeFileBytes(lock, "\x7f\x45\x4c\x46 not a holder\n");
    if (obstacle == QLatin1String("elsewhere"))
        test::writeFileBytes(lock, "4711\nvyxpages-cli\nglider\n");
    if (obstacle.endsWith(QLatin1String(" old"))) {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }

    const CliRun run = runCli({"upload", "--set", set, "--port", instrument.devicePath()});
    QCOMPARE(run.status, status);
    if (status == 0) {
        QCOMPARE(run.err, QString());
        QVERIFY(!QFile::exists(lock));
        return;
    }
    // Followed by the summary of the slots, none of them touched.
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.errLines().first().startsWith(QString(message).replace("<lock>", lock) + ' '),
             qPrintable(run.err));
    QCOMPARE(writesInto(instrument, 1), 0);
}

void TestSetCli::longSerialNumbers_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QString>("fileName"); // of the record; empty: a start and a digest
    QTest::newRow("six digits") << QByteArray("100042") << "100042.json";
    QTest::newRow("escaped bytes") << QByteArray("SN 7.1") << "SN%207%2e1.json";
    QTest::newRow("238 characters, the longest name kept")
        << QByteArray(238, 'A') << QString(238, 'A') + ".json";
    QTest::newRow("239 characters") << QByteArray(239, 'A') << "";
    QTest::newRow("300 characters") << QByteArray(300, 'B') << "";
    QTest::newRow("100 bytes, each escaped") << QByteArray(100, '.') << "";
}

// No serial number is too long to keep a record of: a long one's file keeps
// its start and ends in the digest of the whole.
void TestSetCli::longSerialNumbers()
{
    QFETCH(QByteArray, serial);
    QFETCH(QString, fileName);
    const QString page = writePage(1);
    Simulator instrument({"--serial", QString::fromLatin1(serial)});
    const CliRun run = runCli({"upload", page, "--slot", "1", "--port", instrument.devicePath()});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);

    const QString record = InstrumentRecords().pathOf(serial);
    QVERIFY2(QFile::exists(record), qPrintable(record));
    const QString name = QFileInfo(record).fileName();
    if (!fileName.isEmpty()) {
        QCOMPARE(name, fileName);
    } else {
        const QByteArray digest = QCryptographicHash::hash(serial, QCryptographicHash::Sha256);
        QVERIFY2(name.endsWith("~" + digest.toHex() + ".json"), qPrintable(name));
        QCOMPARE(name.size(), 238 + 5);
        // Another serial number with the same start has a file of its own.
        QVERIFY(InstrumentRecords().pathOf(serial + "X") != record);
    }
    const CliRun listed = runCli({"slots", "--serial", QString::fromLatin1(serial)});
    QCOMPARE(listed.status, 0);
    QVERIFY2(listed.out.contains("page1.dat"), listed.out.constData());
}

void TestSetCli::badSetOpensNoPort_data()
{
    // Of the set file; "slot 3 …": what stands in for slot 3's page file.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad JSON") << QByteArray("{") << QStringList() << 1
                              << QStringLiteral("cannot be used: not valid JSON");
    QTest::newRow("missing page") << QByteArray("slot 3 gone") << QStringList() << 1
                                  << QStringLiteral("Slot 3 cannot be written: missing file (");
    // Neither is waited for: a pipe without a writer would hold the upload for ever.
    QTest::newRow("page is a named pipe") << QByteArray("slot 3 a pipe") << QStringList() << 1
                                          << QStringLiteral("It is not a regular file");
    QTest::newRow("page is a device") << QByteArray("slot 3 a device") << QStringList() << 1
                                      << QStringLiteral("It is not a regular file");
    // The system would read the name only up to the NUL: page1.dat.
    QTest::newRow("NUL in a page's name")
        << QByteArray("{\"slots\": [\"page1.dat\\u0000x\",null,null,null,null,null,null,null,"
                      "null,null,null,null]}")
        << QStringList() << 1 << QStringLiteral("the file name of slot 1 holds a NUL character");
    QTest::newRow("empty set")
        << QByteArray("{\"slots\": [null,null,null,null,null,null,null,null,null,null,null,null]}")
        << QStringList() << 1 << QStringLiteral("The page set names no page to upload.");
    QTest::newRow("set and files") << QByteArray("{}") << QStringList{"x.dat", "--slot", "1"} << 2
                                   << QStringLiteral("--set takes no FILE.dat");
}

void TestSetCli::badSetOpensNoPort()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, extra);
    QFETCH(int, status);
    QFETCH(QString, message);
    QString set = writeSet();
    const QString third = pagePath(3);
    if (content.startsWith("slot 3 "))
        QVERIFY(QFile::remove(third));
    if (content == "slot 3 a pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(third).constData(), 0600), 0);
    else if (content == "slot 3 a device")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), third));
    else if (!content.startsWith("slot 3 "))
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
    QCOMPARE(run.errLines(),
             QStringList{"vyxpages-cli slots: no instrument has been recorded yet"});
}

void TestSetCli::exportSheet()
{
    const QString set = writeSet();
    const QString sheet = m_home->path() + QStringLiteral("/sheet.png");
    const CliRun run = runCli({"export", "--set", set, "-o", sheet});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QImage picture(sheet);
    QCOMPARE(picture.size(), QSize(6 * 264, 30 + 2 * 366));
    // Slot 8 (second row, second column) shows its page as the designer draws it.
    const QImage page = pictureOfStream(readFileBytes(writePage(8)));
    const QImage cell = picture.copy(264 + 12, 30 + 366 + 12 + 22, 240, 320);
    QCOMPARE(cell.convertToFormat(QImage::Format_RGB32),
             page.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(runCli({"export", "--set", set, "page.dat", "-o", sheet}).status, 2);

    // A missing page is named, every one of them, and no sheet passes for the set.
    QVERIFY(QFile::remove(pagePath(12)));
    QVERIFY(QFile::remove(pagePath(3)));
    QVERIFY(QFile::remove(sheet));
    const CliRun missing = runCli({"export", "--set", set, "-o", sheet});
    QCOMPARE(missing.status, 1);
    QCOMPARE(missing.errLines().size(), 2);
    QVERIFY(missing.errLines()[0].startsWith("vyxpages-cli export: Slot 3: missing file ("));
    QVERIFY(missing.errLines()[1].startsWith("vyxpages-cli export: Slot 12: missing file ("));
    QVERIFY(!QFile::exists(sheet));
}

void TestSetCli::checkAndSlotsOfASet()
{
    const QString set = writeSet();
    // Two texts on one spot: page 4 overlaps.
    Page overlapping;
    QString error;
    const QByteArray json = R"({"texts": [{"number": 1, "x": 5, "y": 7, "size": 1, "color": 3,
        "text": "AB"}, {"number": 2, "x": 5, "y": 7, "size": 1, "color": 3, "text": "CD"}]})";
    QVERIFY2(buildPageFromJson(QJsonDocument::fromJson(json).object(), overlapping, &error),
             qPrintable(error));
    test::writeFileBytes(pagePath(4), EncodePageFile(overlapping));
    const CliRun checked = runCli({"check", "--set", set});
    QCOMPARE(checked.status, 1);
    QCOMPARE(checked.outLines().size(), 1);
    QVERIFY2(checked.outLines().first().startsWith(pagePath(4) + QStringLiteral(": ")),
             qPrintable(checked.outLines().first()));

    Simulator instrument({"--serial", "SETS"});
    QCOMPARE(runCli({"upload", "--set", set, "--port", instrument.devicePath()}).status, 0);
    writePage(2, QStringLiteral("EDITED"));
    QVERIFY(QFile::remove(pagePath(3)));
    const CliRun listed = runCli({"slots", "--set", set});
    QCOMPARE(listed.status, 0);
    const QStringList lines = listed.outLines();
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[0], QStringLiteral("Set comp.vyxset against instrument VYX BT, serial number "
                                      "SETS"));
    QCOMPARE(lines[1], QStringLiteral("Slot 1 (Page 1 Ravolux flight thermal): page1.dat: on the "
                                      "instrument"));
    QVERIFY(lines[2].endsWith(QStringLiteral(": page2.dat: differs")));
    QVERIFY(lines[3].endsWith(QStringLiteral(": page3.dat: missing file")));
}

void TestSetCli::checkOfASetNeverWaits_data()
{
    QTest::addColumn<QString>("slot3"); // what stands in for slot 3's page file
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("terminal") << "terminal";
    QTest::newRow("device") << "/dev/zero";
}

// The rule of every set command: a slot that is no regular file is refused at
// once and named, and the other pages are still checked.
void TestSetCli::checkOfASetNeverWaits()
{
    QFETCH(QString, slot3);
    const QString set = writeSet();
    const QString third = pagePath(3);
    QVERIFY(QFile::remove(third));
    // Its pseudo-terminal: a read waits for what nobody types.
    Simulator instrument({"--silent"});
    if (slot3 == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(third).constData(), 0600), 0);
    else if (slot3 == QLatin1String("terminal"))
        QVERIFY(QFile::link(instrument.devicePath(), third));
    else
        QVERIFY(QFile::link(slot3, third));

    const CliRun run = runCli({"check", "--set", set});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.errLines().first().startsWith("vyxpages-cli check: Slot 3: not a page file (" +
                                               third + ": "),
             qPrintable(run.err));
}

QTEST_MAIN(TestSetCli)
#include "test_setcli.moc"
