// SPDX-License-Identifier: GPL-3.0-or-later
// The upload job and the set rule against vyxsim, without a window: what the
// link reports arrives as signals in order, one upload runs at a time, and a
// set's pages go out as they are on disk when the upload starts.
#include "link/uploadjob.h"
#include "model/definitions.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "model/pageset.h"
#include "render/itemfactory.h"
#include "shell/instrumentrecords.h"
#include "shell/settings.h"
#include "simulator.h"
#include "support/testenv.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace vyx;
using vyx::test::readFileBytes;
using vyx::test::Simulator;
using vyx::test::TestHome;
using vyx::test::writePortMapping;

namespace {

// Encodes a page holding one text item and hands the path back, so a call can fill a slot of a set
// directly. The text is the only thing that differs between pages, which is enough to give each
// file its own bytes.
QString writePage(const QString& path, const char* text)
{
    Page page;
    page.addItem(makeTextItem(1, 3, text, {5, 7}));
    test::writeFileBytes(path, EncodePageFile(page));
    return path;
}

// Counts by substring over the simulator's report lines. The space after the block address is part
// of the pattern, so an address matches only as a whole number and never as the beginning of a
// longer one.
int writesInto(Simulator& instrument, int slot)
{
    return int(
        instrument.reports().filter(QStringLiteral("WMM 1 %1 ").arg(PAGES[slot].ADDR)).size());
}

} // namespace

// Each uploading test starts a simulator, maps port 1 to its device path, starts the job and then
// sits in the event loop until finished arrives. Only after that are the simulator's blocks, its
// reports or the records compared.
class TestUploadJob : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before and cleanup after each test function, so no port mapping, page file
    // or record from one test is there for the next.
    void init() { m_home = std::make_unique<TestHome>(); }
    void cleanup() { m_home.reset(); }
    void signalsInOrderThenIdle();
    void startWithoutASlotOnlyWarns();
    void oneUploadAtATime();
    void setPagesGoOutAsTheyAreOnDisk();
    void everyPageThatCannotBeSentIsNamed();
    void recordNamesWhereEachPageCameFrom();

private:
    std::unique_ptr<TestHome> m_home;
    // One test object serves all test functions, so this stream is built once and shared. The
    // tests only read it.
    QByteArray m_stream = test::samplePageStream();
};

void TestUploadJob::signalsInOrderThenIdle()
{
    Simulator instrument;
    writePortMapping({{1, instrument.devicePath()}});
    // The records are declared before the job that is handed them, and the simulator before both.
    // Locals go in reverse order, so the job is destroyed first.
    const InstrumentRecords records;
    UploadJob job(Settings(), records);
    job.choosePort(1);
    job.choosePage(2);
    // The job is their context: what it still reports once it is gone goes nowhere.
    QStringList events;
    connect(&job, &UploadJob::running, &job,
            [&](bool running) { events << (running ? "running" : "idle"); });
    connect(&job, &UploadJob::logAppended, &job, [&](const QString& line) { events << line; });
    connect(&job, &UploadJob::finished, &job, [&] { events << "finished"; });
    // The spy has to exist before the start. Its wait() succeeds only on a signal that arrives
    // while it waits, so the upload must finish from the event loop and not inside startPage.
    QSignalSpy finished(&job, &UploadJob::finished);

    QVERIFY(job.startPage(m_stream, {}, true));
    // Locked before anything else is said, so nothing can slip in.
    QCOMPARE(events.first(), QStringLiteral("running"));
    QVERIFY(job.isRunning());
    QVERIFY(finished.wait(60000));
    QVERIFY(!job.isRunning());
    // Only the tail is fixed, because the log lines before it depend on the upload. Idle comes
    // before finished, so whoever handles finished already finds the job free.
    QCOMPARE(events.mid(events.size() - 3),
             (QStringList{STATUS_PAGE_FINISHED, "idle", "finished"}));
    QCOMPARE(finished.first().first().value<DeviceLink::UploadReport>().result,
             DeviceLink::UploadResult::Finished);
    // Page index 2 is expected in block 203. The number is written out instead of being read from
    // PAGES, so a changed table entry shows up here.
    QCOMPARE(instrument.block(1, 203), m_stream);
}

void TestUploadJob::startWithoutASlotOnlyWarns()
{
    const InstrumentRecords records;
    UploadJob job(Settings(), records);
    QSignalSpy running(&job, &UploadJob::running);
    QSignalSpy warned(&job, &UploadJob::pageMissing);
    // Neither a port nor a page has been chosen. The call still returns true, so true does not
    // mean that an upload has begun; the running signal and isRunning() tell that.
    QVERIFY(job.startPage(m_stream, {}, true));
    QCOMPARE(warned.size(), 1);
    QCOMPARE(running.size(), 0);
    QVERIFY(!job.isRunning());
}

void TestUploadJob::oneUploadAtATime()
{
    Simulator instrument;
    writePortMapping({{1, instrument.devicePath()}});
    const InstrumentRecords records;
    UploadJob job(Settings(), records);
    QSignalSpy finished(&job, &UploadJob::finished);
    job.choosePort(1);
    job.choosePage(0);
    QVERIFY(job.startPage(m_stream, {}, true));
    // Both refusals come back as false while the first upload still runs. No event loop has turned
    // since the start, so that upload cannot have been reported as finished yet.
    QVERIFY(!job.startPage(m_stream, {}, true));
    QVERIFY(!job.startPages({PageUpload{4, m_stream, {}, {}, {}}}, UploadChoice::All));
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.size(), 1);
    // The sample stream takes 38 write sentences. A second upload into the same slot would raise
    // the number, and one into slot 4 would show in the next line.
    QCOMPARE(writesInto(instrument, 0), 38);
    QCOMPARE(writesInto(instrument, 4), 0);
}

void TestUploadJob::setPagesGoOutAsTheyAreOnDisk()
{
    const QString folder = m_home->path();
    PageSet set;
    set.pages[0] = writePage(folder + QStringLiteral("/a.dat"), "A");
    set.pages[4] = writePage(folder + QStringLiteral("/b.dat"), "B");
    // Rewritten by another program after the set was read.
    writePage(set.pages[4], "B, REWRITTEN");

    // Planning happens after the rewrite. The set holds only paths, so the bytes compared further
    // down are those of the second version of b.dat.
    const SetUpload plan = planSetUpload(set);
    QCOMPARE(plan.problems, QStringList());
    // Slots are counted from zero here: twelve in all, less the filled 0 and 4, leaves ten.
    QCOMPARE(plan.emptySlots, (QList<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11}));
    Simulator instrument;
    writePortMapping({{1, instrument.devicePath()}});
    const InstrumentRecords records;
    UploadJob job(Settings(), records);
    QStringList log;
    connect(&job, &UploadJob::logAppended, &job, [&](const QString& line) { log << line; });
    QSignalSpy finished(&job, &UploadJob::finished);
    job.choosePort(1);
    QVERIFY(job.startPages(plan.pages, UploadChoice::All, plan.emptySlots));
    QVERIFY(finished.wait(60000));
    QCOMPARE(instrument.block(1, PAGES[4].ADDR), readFileBytes(set.pages[4]));
    QCOMPARE(instrument.block(1, PAGES[0].ADDR), readFileBytes(set.pages[0]));
    // Said before anything is written: the slots the set leaves as they are.
    QVERIFY(log.contains(QStringLiteral("Slot 2: empty in the set, left as it was.")));
    // Log lines count slots from one, the plan from zero: index 1 is Slot 2, and index 11, the
    // last empty one, is Slot 12.
    QVERIFY(log.indexOf(QStringLiteral("Slot 12: empty in the set, left as it was.")) <
            log.indexOf(EMPTY_LINE));
}

void TestUploadJob::everyPageThatCannotBeSentIsNamed()
{
    const QString folder = m_home->path();
    PageSet set;
    set.pages[0] = writePage(folder + QStringLiteral("/a.dat"), "A");
    set.pages[2] = folder + QStringLiteral("/gone.dat");
    set.pages[7] = folder + QStringLiteral("/notes.dat");
    test::writeFileBytes(set.pages[7], "not a page");
    const SetUpload plan = planSetUpload(set);
    // Planning goes on past the first bad page, so both are named, in slot order: index 2 as Slot
    // 3 and index 7 as Slot 8.
    QCOMPARE(plan.problems.size(), 2);
    QVERIFY2(plan.problems[0].startsWith(
                 QStringLiteral("Slot 3 cannot be written: missing file (") + set.pages[2]),
             qPrintable(plan.problems[0]));
    QVERIFY2(plan.problems[1].startsWith(QStringLiteral("Slot 8 cannot be written: not a page "
                                                        "file (")),
             qPrintable(plan.problems[1]));
    // The good page stays in the plan beside the problems, so a caller has to look at problems
    // before sending pages.
    QCOMPARE(plan.pages.size(), 1);

    // The page open in the designer with unsaved changes stands in for its file.
    const QByteArray shown = m_stream;
    // The callback is asked with a slot and may supply the stream itself; nullopt means the file
    // is used. Slot 2 has no file at all, yet with a supplied stream it is no longer a problem.
    const SetUpload asShown = planSetUpload(set, [&](int slot, const QString&) {
        return slot == 2 ? std::optional<QByteArray>(shown) : std::nullopt;
    });
    QCOMPARE(asShown.problems.size(), 1);
    // The pages list is packed: entry 0 is slot 0 and entry 1 is slot 2, so an index into it is
    // not a slot number.
    QCOMPARE(asShown.pages[1].stream, shown);
    QCOMPARE(planSetUpload(PageSet()).problems,
             QStringList{"The page set names no page to upload."});
}

void TestUploadJob::recordNamesWhereEachPageCameFrom()
{
    const QString folder = m_home->path();
    PageSet set;
    set.pages[0] = writePage(folder + QStringLiteral("/a.dat"), "A");
    set.pages[4] = writePage(folder + QStringLiteral("/b.dat"), "B");
    // The designer's page with changes its file does not have goes as shown.
    const SetUpload plan = planSetUpload(set, [&](int slot, const QString&) {
        return slot == 4 ? std::optional<QByteArray>(m_stream) : std::nullopt;
    });
    Simulator instrument;
    writePortMapping({{1, instrument.devicePath()}});
    const InstrumentRecords records;
    UploadJob job(Settings(), records);
    QSignalSpy finished(&job, &UploadJob::finished);
    job.choosePort(1);
    QVERIFY(job.startPages(plan.pages, UploadChoice::All, plan.emptySlots));
    QVERIFY(finished.wait(60000));

    const std::optional<InstrumentRecord> record = records.lastConnected();
    // Each held entry is optional, and a failed QVERIFY leaves the function, so the dereferences
    // below are reached only when both entries exist.
    QVERIFY(record && record->held[0] && record->held[4]);
    QCOMPARE(record->held[0]->source, set.pages[0]);
    QCOMPARE(record->held[4]->source, QStringLiteral("unsaved changes to ") + set.pages[4]);
    // The digest belongs to the bytes that were sent, not to those of b.dat, which still holds the
    // other page.
    QCOMPARE(record->held[4]->digest, streamDigest(m_stream));
}

QTEST_MAIN(TestUploadJob)
#include "test_uploadjob.moc"
