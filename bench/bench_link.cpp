// SPDX-License-Identifier: GPL-3.0-or-later
// Page upload to vyxsim paced at 115200 baud, against the time the wire itself
// needs; twelve pages in one connection against twelve times that, and the
// processor time they take; and a search over the 100 COM names with no device
// present.
#include "link/devicelink.h"
#include "shell/instrumentrecords.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

using namespace vyx;

namespace {

// Both the pace given to the simulator and the wire limit come from this one value, so they cannot
// drift apart.
constexpr int Baud = 115200;
// Set by hand, not measured: if pageStream() changes length or the link sends more around it, this
// and the acknowledgement count must be updated, or every percentage below is off.
constexpr int UploadCharacters = 9313;
constexpr int Acknowledgements = 38;
constexpr int AcknowledgementCharacters = 13; // "$PVLMWMM*50" CR LF, as vyxsim sends it
constexpr int Runs = 3;

// Times the writes: from the first "Writing..." to the verdict of the last page.
class WriteTimer : public LinkObserver
{
public:
    // Invalid until started, which is how statusChanged() knows the first write has not begun yet.
    QElapsedTimer clock;
    qint64 writeNs = 0;
    QString verdict;
    int finished = 0;
    void statusChanged(const QString& text) override
    {
        // Starts once per observer. Later pages of a multi-page upload announce "Writing..." too,
        // and restarting there would time only the last page.
        if (text == QLatin1String("Writing...") && !clock.isValid())
            clock.start();
    }
    void logAppended(const QString& line) override
    {
        if (line == STATUS_PAGE_FINISHED || line == STATUS_WRITE_FAILURE || line == STATUS_ABORT) {
            // Each verdict overwrites the one before, so after twelve pages this holds the time
            // from the first write to the twelfth verdict, pauses between pages included.
            writeNs = clock.nsecsElapsed();
            verdict = line;
            finished += line == STATUS_PAGE_FINISHED;
        }
    }
};

// Both calls in main() use the same file in `dir`, so the second call replaces the COM1 entry of
// the first.
Settings settingsWithPorts(const QTemporaryDir& dir, const QString& com1Device)
{
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("Ports/COM1"), com1Device);
    // Puts the entry in the file now; QSettings would otherwise hold it back until the event loop
    // runs or `ini` is destroyed.
    ini.sync();
    return Settings(path);
}

// A fixed pattern of 4112 bytes, the same for every page and run. As 31 is odd, the values pass
// through all 256 bytes before repeating: 0, 31, 62 and so on to 248, then 279 % 256 = 23.
QByteArray pageStream()
{
    QByteArray stream;
    for (int i = 0; i < 4112; ++i)
        stream.append(char(i * 31 % 256));
    return stream;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// Processor time of the whole process, all threads: waiting for the
// instrument should cost next to none of it.
double processorMs()
{
    // The simulator is a process of its own, so its work is not in this figure.
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;

    QProcess simulator;
    simulator.start(QStringLiteral(VYXSIM_PATH), {QStringLiteral("--baud"), QString::number(Baud)});
    // The simulator's first output line names its device, so wait for output before reading it;
    // the trim takes off the line end.
    if (!simulator.waitForStarted() || !simulator.waitForReadyRead()) {
        std::fprintf(stderr, "cannot start %s\n", VYXSIM_PATH);
        return 1;
    }
    const QString device = QString::fromLocal8Bit(simulator.readLine()).trimmed();
    const Settings settings = settingsWithPorts(dir, device);

    // Ten bits on the wire per character, with both directions added up as if they never overlap:
    // 9313 + 38 x 13 = 9807 characters, 98070 bits, about 851.3 ms at 115200 baud.
    const double wireMs =
        (UploadCharacters + Acknowledgements * AcknowledgementCharacters) * 10.0 * 1000.0 / Baud;
    std::printf("page upload at %d baud: wire limit %.1f ms (%d characters out, %d x %d back)\n",
                Baud, wireMs, UploadCharacters, Acknowledgements, AcknowledgementCharacters);
    double best = 0;
    for (int run = 1; run <= Runs; ++run) {
        // A fresh observer for each run, since its clock starts only once and a reused one would
        // count earlier runs as well.
        WriteTimer timer;
        DeviceLink link(settings, timer);
        link.useComPort(QStringLiteral("COM1"));
        link.HandlePmPageItem(0);
        QElapsedTimer whole;
        whole.start();
        link.pnupdateClick(pageStream());
        // Read straight after the click, so the figure relies on pnupdateClick() returning only
        // when the verdict has been logged.
        const double writeMs = ms(timer.writeNs);
        std::printf("  run %d: write %.1f ms (%.1f %% over the wire limit), whole upload with "
                    "identification %.1f ms, %s\n",
                    run, writeMs, (writeMs / wireMs - 1) * 100, ms(whole.nsecsElapsed()),
                    qPrintable(timer.verdict));
        // The first run seeds the minimum; starting from the initial 0, qMin would stay at 0.
        best = run == 1 ? writeMs : qMin(best, writeMs);
        // Drain the simulator's report lines so its pipe never fills.
        simulator.readAllStandardOutput();
    }
    // A best of 890 ms against the 851.3 ms limit would print as 4.5 %.
    std::printf("  best write %.1f ms, %.1f %% over the wire limit (aim: within 10 %%)\n", best,
                (best / wireMs - 1) * 100);

    constexpr int Pages = 12;
    QList<PageUpload> pages;
    for (int slot = 0; slot < Pages; ++slot)
        pages << PageUpload{slot, pageStream(), QString(), QString(), {}};
    std::printf("twelve pages in one connection: wire limit %.1f ms (12 x %.1f ms)\n",
                Pages * wireMs, wireMs);
    double bestTwelve = 0;
    for (int run = 1; run <= Runs; ++run) {
        WriteTimer timer;
        DeviceLink link(settings, timer);
        link.useComPort(QStringLiteral("COM1"));
        QElapsedTimer whole;
        whole.start();
        // The processor clock counts from the start of the process, so only the difference belongs
        // to this upload.
        const double processorBefore = processorMs();
        const DeviceLink::UploadReport report = link.uploadPages(pages);
        const double processor = processorMs() - processorBefore;
        const double writeMs = ms(timer.writeNs);
        const double wholeMs = ms(whole.nsecsElapsed());
        std::printf("  run %d: writes %.1f ms (%.1f %% over the wire limit), whole upload with "
                    "identification %.1f ms, %d of %d pages written; processor time %.1f ms "
                    "(%.1f %% of the upload; aim: under 10 %%)\n",
                    run, writeMs, (writeMs / (Pages * wireMs) - 1) * 100, wholeMs,
                    int(report.written.size()), Pages, processor, processor / wholeMs * 100);
        bestTwelve = run == 1 ? writeMs : qMin(bestTwelve, writeMs);
        simulator.readAllStandardOutput();
    }
    std::printf("  best twelve-page write %.1f ms, %.1f %% over twelve times the wire limit (aim: "
                "within 5 %%)\n",
                bestTwelve, (bestTwelve / (Pages * wireMs) - 1) * 100);

    // A page set's upload: the same twelve pages, and the instrument's record
    // written safely after every slot.
    const InstrumentRecords records(dir.filePath(QStringLiteral("instruments")));
    double bestSet = 0;
    for (int run = 1; run <= Runs; ++run) {
        WriteTimer timer;
        DeviceLink link(settings, timer);
        // The link gets a pointer, so the records are declared outside the loop and outlive every
        // link.
        link.setRecords(&records);
        link.useComPort(QStringLiteral("COM1"));
        const DeviceLink::UploadReport report = link.uploadPages(pages, UploadChoice::All);
        const double writeMs = ms(timer.writeNs);
        std::printf("  set run %d: writes and records %.1f ms (%.1f %% over the wire limit), %d "
                    "of %d pages written\n",
                    run, writeMs, (writeMs / (Pages * wireMs) - 1) * 100,
                    int(report.written.size()), Pages);
        bestSet = run == 1 ? writeMs : qMin(bestSet, writeMs);
        simulator.readAllStandardOutput();
    }
    std::printf("  best twelve-page set upload %.1f ms, %.1f %% over twelve times the wire limit "
                "(aim: within 5 %%)\n",
                bestSet, (bestSet / (Pages * wireMs) - 1) * 100);
    simulator.kill();
    simulator.waitForFinished();

    // No device behind any of the 100 names.
    const Settings empty = settingsWithPorts(dir, QStringLiteral("/nonexistent/tty"));
    LinkObserver quiet;
    DeviceLink link(empty, quiet);
    // No useComPort() here, unlike the runs above: with no port named, the link has to search the
    // names.
    link.HandlePmPageItem(0);
    QElapsedTimer search;
    search.start();
    link.pnupdateClick(pageStream());
    std::printf("search over 100 COM names with no device: %.1f ms\n", ms(search.nsecsElapsed()));
    return 0;
}
