// SPDX-License-Identifier: GPL-3.0-or-later
// upload and ports: the device link seen from the command line.
#include "cli/cli.h"
#include "link/comnames.h"
#include "link/deviceaccess.h"
#include "link/devicelink.h"
#include "model/definitions.h"
#include "model/pagefile.h"
#include "model/pageset.h"
#include "shell/argumentnames.h"
#include "shell/folders.h"
#include "shell/instrumentrecords.h"
#include "shell/settings.h"
#include "shell/versioncheck.h"

#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <csignal>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <pthread.h>
#include <signal.h>
#endif
#include <memory>
#include <unistd.h>

namespace vyx::cli {

namespace {

// The exit status of an upload ended by Ctrl+C, as a shell reports a program
// killed by SIGINT.
constexpr int InterruptedStatus = 128 + SIGINT;

// Prints the uploader log as it grows. Lines that a clear of the log replaces
// are held back, so the output is the log as it finally reads. What the
// instrument or a page sends is shown, never obeyed, by the terminal. On a
// terminal, standard error shows the bytes written so far on one line, redrawn.
class PrintingObserver : public LinkObserver
{
public:
    explicit PrintingObserver(bool showProgress) : m_showProgress(showProgress) {}

    void logAppended(const QString& line) override
    {
        clearProgress();
        if (m_cleared)
            print(line);
        else
            m_held << line;
    }
    void slotProgress(int slotNumber, int bytes, int total) override
    {
        if (!m_showProgress)
            return;
        std::fprintf(stderr, "\r\033[Kslot %d: %d / %d bytes", slotNumber, bytes, total);
        std::fflush(stderr);
        m_progressShown = true;
    }
    // Takes the progress line away, so that the next line starts on a clean one.
    void clearProgress()
    {
        if (!m_progressShown)
            return;
        std::fprintf(stderr, "\r\033[K");
        std::fflush(stderr);
        m_progressShown = false;
    }
    void logCleared() override
    {
        m_held.clear();
        m_cleared = true;
    }
    void pageMissing(const QString& warning) override
    {
        printError(QStringLiteral("warning: ") + printableText(warning));
    }
    void abortVisibleChanged(bool visible) override
    {
        // The link clears Abort as the connection starts; an interrupt that
        // came earlier is given again before the first sentence.
        if (visible && Interrupted)
            Abort = true;
    }
    void statusChanged(const QString& text) override
    {
        // A page is never cut in the middle because the log cannot be shown:
        // the upload stops before the next page starts.
        if (m_printFailed && text == PageWriteStatus)
            Abort = true;
    }
    // What was never replaced by a clear.
    void printHeld()
    {
        for (const QString& line : std::as_const(m_held))
            print(line);
        m_held.clear();
    }
    bool printFailed() const { return m_printFailed; }

private:
    void print(const QString& line)
    {
        if (!m_printFailed && !printLine(printableText(line)))
            m_printFailed = true;
    }

    // What the link shows just before each page's first sentence.
    static inline const QString PageWriteStatus = QStringLiteral("Writing...");
    QStringList m_held;
    bool m_cleared = false;
    std::atomic<bool> m_printFailed{false};
    bool m_showProgress;
    bool m_progressShown = false;
};

// Interrupted is lock-free, so safe to set here.
void abortOnInterrupt(int)
{
    Interrupted = true;
    Abort = true;
}

// Ctrl+C counts from the moment the command starts; a closed output pipe is
// an error value of the next print instead of the end of the process. Ctrl+C
// is put back when the command ends; SIGPIPE stays ignored, as the command's
// last error lines and the final flush come after it.
class UploadSignals
{
public:
    UploadSignals()
    {
        Interrupted = false;
        m_interrupt = std::signal(SIGINT, abortOnInterrupt);
#ifdef SIGPIPE
        std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef Q_OS_UNIX
        // A Ctrl+C that came while the program started, held back by a mask
        // it inherited, arrives now instead of never.
        sigset_t interrupt;
        sigemptyset(&interrupt);
        sigaddset(&interrupt, SIGINT);
        pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
#endif
    }
    ~UploadSignals()
    {
        std::signal(SIGINT, m_interrupt);
    }

private:
    void (*m_interrupt)(int) = SIG_DFL;
};

bool validPortName(const QString& name)
{
    return name == AUTOSEARCH || comNumber(name) > 0 || name.startsWith(QLatin1Char('/'));
}

// "/dev/ttyUSB0 (FTDI, FT232R USB UART, USB 0403:6001): can open".
QString portLine(const SerialDevice& device)
{
    QString line = device.path;
    if (!device.description.isEmpty())
        line += QStringLiteral(" (%1)").arg(device.description);
    switch (device.access) {
    case SerialDevice::Access::CanOpen:
        return line + QStringLiteral(": can open");
    case SerialDevice::Access::PermissionDenied:
        return line + QStringLiteral(": cannot open; ") + permissionRemedy(device.path);
    case SerialDevice::Access::NotPresent:
        break;
    }
    return line + QStringLiteral(": not present");
}

// Index into PAGES of a slot number written plainly (1 to 12: no blank, sign or
// leading zero), -1 for anything else.
int parseSlot(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && QString::number(number) == text && number >= 1 && number <= int(PAGES.size())
               ? number - 1
               : -1;
}

// The checks a page file passes before it may be sent, the same as for a
// set's pages; prints why it may not. Only the 4112-byte page stream goes to
// the instrument. Standard input ("-") is read whole, bounded like a page
// file, before any port opens, and Ctrl+C ends the wait.
bool loadUploadPage(const QString& path, QByteArray& stream)
{
    if (isStandardStream(path)) {
        if (!loadIntact(path, stream))
            return false;
        if (stream.size() == PAGE_FILE_BYTES)
            return true;
        printError(QStringLiteral("%1: %2").arg(inputName(path), PAGE_FILE_CORRUPTED));
        return false;
    }
    const ReadableName name(path);
    const SlotFile file = name.error().isEmpty()
                              ? readSlotFile(name.path())
                              : SlotFile{SlotFile::Kind::Missing, path, {}, name.error()};
    if (file.kind != SlotFile::Kind::Page) {
        printError(QStringLiteral("%1: %2").arg(shownName(path), file.reason));
        return false;
    }
    stream = file.stream;
    return true;
}

// The pages of a set file as the Pages window reads them; prints every reason
// the set cannot be sent.
bool loadSetPages(const QString& setPath, SetUpload& plan)
{
    PageSet set;
    QString error;
    if (!readPageSet(setPath, set, &error)) {
        printError(printableText(error));
        return false;
    }
    plan = planSetUpload(set);
    for (const QString& problem : std::as_const(plan.problems))
        printError(printableText(problem));
    return plan.problems.isEmpty();
}

} // namespace

int runUpload(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes page files into page slots of the instrument and prints the uploader log. "
        "Each FILE.dat takes its --slot N in the order given (the first file the first slot); "
        "the instrument is found and identified once, then the pages are written in that "
        "order, and the first failure stops the upload. Every file is checked before any "
        "port opens. Ctrl+C aborts within a fraction of a second. With --set, the pages of a "
        "page set go to their slots, 1 to 12 in order. After every slot the record of what "
        "the instrument holds, kept per serial number, is updated; --changed leaves out the "
        "slots that record shows holding the same page whole."));
    parser.addPositionalArgument(QStringLiteral("FILE.dat"),
                                 QStringLiteral("page file, followed by its --slot; - reads "
                                                "standard input"),
                                 QStringLiteral("FILE.dat --slot N [FILE.dat --slot N ...]"));
    const QCommandLineOption slot(QStringLiteral("slot"),
                                  QStringLiteral("destination page slot, 1 to 12, once for "
                                                 "every page file"),
                                  QStringLiteral("N"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Autosearch, COM1 to COM100 or a device path; "
                                                 "default: the settings file's ComPort"),
                                  QStringLiteral("NAME"));
    const QCommandLineOption set(QStringLiteral("set"),
                                 QStringLiteral("a page set: its pages, instead of FILE.dat "
                                                "--slot N"),
                                 QStringLiteral("FILE.vyxset"));
    const QCommandLineOption changed(QStringLiteral("changed"),
                                     QStringLiteral("write only the slots whose page the "
                                                    "instrument does not hold whole already"));
    parser.addOptions({slot, port, set, changed});
    const UploadSignals signalHandling;
    if (!parseCommand(parser, arguments, -1))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;

    const QStringList files = parser.positionalArguments();
    const QStringList slotTexts = parser.values(slot);
    if (parser.isSet(set) && (!files.isEmpty() || !slotTexts.isEmpty())) {
        printError(QStringLiteral("--set takes no FILE.dat or --slot: the set names the pages"));
        return BadUsage;
    }
    if (parser.isSet(set) && parser.values(set).size() > 1) {
        printError(QStringLiteral("--set is given more than once"));
        return BadUsage;
    }
    if (!parser.isSet(set) && files.isEmpty()) {
        printError(QStringLiteral("upload needs FILE.dat --slot N, once or more"));
        return BadUsage;
    }
    if (!standardInputOnce(files))
        return BadUsage;
    if (files.size() != slotTexts.size()) {
        printError(QStringLiteral("every page file needs its own --slot: %1 file(s), %2 slot(s)")
                       .arg(files.size())
                       .arg(slotTexts.size()));
        return BadUsage;
    }
    QList<PageUpload> pages;
    for (int i = 0; i < files.size(); ++i) {
        const int slotIndex = parseSlot(slotTexts[i]);
        if (slotIndex < 0) {
            printError(QStringLiteral("--slot \"%1\" is not a slot from 1 to %2")
                           .arg(printableText(slotTexts[i]))
                           .arg(PAGES.size()));
            return BadUsage;
        }
        for (const PageUpload& earlier : std::as_const(pages)) {
            if (earlier.slot == slotIndex) {
                printError(QStringLiteral("slot %1 is given twice").arg(PAGES[slotIndex].ID));
                return BadUsage;
            }
        }
        // A page from standard input is named so in the log and the record.
        const bool fromInput = isStandardStream(files[i]);
        pages << PageUpload{
            slotIndex,
            QByteArray(),
            fromInput ? inputName(files[i]) : shownName(QFileInfo(files[i]).fileName()),
            fromInput ? inputName(files[i]) : QFileInfo(files[i]).absoluteFilePath(),
            {}};
    }
    const QString portName = parser.value(port);
    if (parser.isSet(port) && !validPortName(portName)) {
        printError(
            QStringLiteral("--port \"%1\" is not Autosearch, COM1 to COM100 or a device path")
                .arg(printableText(portName)));
        return BadUsage;
    }
    // A Ctrl+C while the pages were read ends the command before any port opens.
    const auto interruptedBeforeStart = [] {
        printError(
            QStringLiteral("%1 before the upload started; nothing was written.").arg(STATUS_ABORT));
        return InterruptedStatus;
    };
    // Every page is checked before a port opens, so a bad file writes nothing.
    for (int i = 0; i < files.size(); ++i) {
        if (!loadUploadPage(files[i], pages[i].stream))
            return Interrupted ? interruptedBeforeStart() : Failed;
    }
    SetUpload plan;
    if (parser.isSet(set)) {
        if (!loadSetPages(parser.value(set), plan))
            return Failed;
        pages = plan.pages;
    }
    if (Interrupted)
        return interruptedBeforeStart();
    // What the instrument will show otherwise than the preview: said, not refused.
    // A set's pages are named by their paths, files as they were given.
    for (int i = 0; i < pages.size(); ++i)
        warnAboutLayout(i < files.size() ? files[i] : pages[i].path, pages[i].stream);
    // The last versions file fetched (by the designer or by "versions") names
    // the newest firmware; without one no notice is possible.
    const std::optional<QString> documents = GetMyDocuments();
    const QString firmware =
        documents ? readVersionsFile(foldersUnder(*documents).versionsFile).VyxFirmware : QString();

    // The link's blocking port work runs on a thread of its own, as in the designer.
    const Settings settings = readSettings();
    PrintingObserver observer(isatty(STDERR_FILENO) == 1);
    DeviceLink::UploadReport report;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        DeviceLink link(settings, observer);
        const InstrumentRecords records;
        link.setRecords(&records);
        link.setFirmware(firmware);
        if (parser.isSet(port))
            link.useComPort(portName);
        report = link.uploadPages(pages,
                                  parser.isSet(changed) ? UploadChoice::Changed : UploadChoice::All,
                                  plan.emptySlots);
    }));
    worker->start();
    worker->wait();
    observer.clearProgress();
    observer.printHeld();
    if (report.result != DeviceLink::UploadResult::Finished) {
        // One page names what its slot holds now; several get the whole summary.
        QString verdict = report.failure;
        if (pages.size() > 1) {
            verdict += QLatin1Char(' ') + DeviceLink::writtenSummary(report);
        } else if (!report.partial.isEmpty()) {
            const DeviceLink::PartialSlot& part = report.partial.first();
            verdict +=
                QLatin1Char(' ') + partlyWrittenLine(PAGES[part.slot].ID, part.bytes, part.total);
        }
        printError(printableText(verdict));
    }
    if (observer.printFailed()) {
        printError(QStringLiteral("the log could not be printed; the upload stopped after the "
                                  "page being written."));
    }
    if (report.result == DeviceLink::UploadResult::Finished && !observer.printFailed())
        return Success;
    return Interrupted ? InterruptedStatus : Failed;
}

namespace {

QString timeText(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
}

void printRecord(const InstrumentRecord& record)
{
    printLine(printableText(QStringLiteral("Instrument %1, serial number %2, version %3, last "
                                           "connected %4")
                                .arg(record.model, record.serialText(), record.version,
                                     timeText(record.lastConnected))));
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        QString line =
            QStringLiteral("Slot %1 (%2): ").arg(slot + 1).arg(QString::fromUtf8(PAGES[slot].NAME));
        const std::optional<SlotRecord>& held = record.held[slot];
        if (!held) {
            line += slotStateText(SlotState::Unknown);
        } else {
            line += held->complete() ? QStringLiteral("written")
                                     : QStringLiteral("written in part (%1 of %2 bytes)")
                                           .arg(held->bytes)
                                           .arg(held->total);
            line += QStringLiteral(" %1 from %2, digest %3")
                        .arg(timeText(held->written), held->source, held->digest);
        }
        printLine(printableText(line));
    }
}

} // namespace

namespace {

// Each slot of a set against the instrument's record, as the Pages window's
// tiles show it: "Slot 3 (Page 3 …): compass.dat: differs".
bool printSetAgainst(const QString& setPath, const InstrumentRecord& record)
{
    PageSet set;
    QString error;
    if (!readPageSet(setPath, set, &error)) {
        printError(printableText(error));
        return false;
    }
    printLine(
        printableText(QStringLiteral("Set %1 against instrument %2, serial number %3")
                          .arg(QFileInfo(setPath).fileName(), record.model, record.serialText())));
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        const SlotFile file = readSlotFile(set.pages[slot]);
        QString state = slotFileProblem(file.kind);
        if (file.kind == SlotFile::Kind::Page)
            state = slotStateText(slotState(record, slot, file.stream));
        QString line =
            QStringLiteral("Slot %1 (%2): ").arg(slot + 1).arg(QString::fromUtf8(PAGES[slot].NAME));
        if (!file.path.isEmpty())
            line += QFileInfo(file.path).fileName() + QStringLiteral(": ");
        if (!printLine(printableText(line + state)))
            return false;
    }
    return true;
}

} // namespace

int runSlots(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints what this program last wrote into each slot of an instrument: when, from which "
        "page file, the digest of the page, and whether the write completed. Nothing can be "
        "read back from the instrument, so this record is all there is. Without --serial, the "
        "instrument connected last; with --all, every instrument recorded. With --set, each "
        "slot of a page set against that record: on the instrument, differs, written in part "
        "or unknown, as the Pages window's tiles show them."));
    const QCommandLineOption serial(QStringLiteral("serial"),
                                    QStringLiteral("the instrument's serial number"),
                                    QStringLiteral("SN"));
    const QCommandLineOption all(QStringLiteral("all"),
                                 QStringLiteral("every instrument recorded, the most recently "
                                                "connected first"));
    const QCommandLineOption set(QStringLiteral("set"),
                                 QStringLiteral("a page set to compare with the record"),
                                 QStringLiteral("FILE.vyxset"));
    parser.addOptions({serial, all, set});
    if (!parseCommand(parser, arguments, 0))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;
    if (parser.isSet(serial) && parser.isSet(all)) {
        printError(QStringLiteral("--serial and --all exclude each other"));
        return BadUsage;
    }
    if (parser.isSet(set) && parser.isSet(all)) {
        printError(QStringLiteral("--set compares with one instrument: give --serial or none"));
        return BadUsage;
    }
    const InstrumentRecords records;
    QList<InstrumentRecord> shown;
    if (parser.isSet(serial)) {
        const QByteArray number = argumentBytes(parser.value(serial));
        if (!QFileInfo::exists(records.pathOf(number))) {
            printError(QStringLiteral("no record of an instrument with serial number %1")
                           .arg(printableBytes(number)));
            return Failed;
        }
        QString error;
        const InstrumentRecord record = records.load(number, &error);
        if (!error.isEmpty()) {
            printError(printableText(error));
            return Failed;
        }
        shown << record;
    } else {
        shown = records.all();
        if (!parser.isSet(all))
            shown = shown.mid(0, 1);
    }
    if (shown.isEmpty()) {
        printError(QStringLiteral("no instrument has been recorded yet"));
        return Failed;
    }
    if (parser.isSet(set))
        return printSetAgainst(parser.value(set), shown.first()) ? Success : Failed;
    for (int i = 0; i < shown.size(); ++i) {
        if (i > 0)
            printLine(QString());
        printRecord(shown[i]);
    }
    return Success;
}

int runPorts(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists every COM name that maps to a device: the device path, what the system says "
        "about it (manufacturer, product, USB ids) and whether this user may open it. The "
        "mapping is the settings file's [Ports] section when it has one, otherwise the serial "
        "devices present, USB devices first."));
    if (!parseCommand(parser, arguments, 0))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;
    const ComNames names = ComNames::fromSettings(readSettings());
    if (names.mapping().isEmpty())
        printLine(QStringLiteral("No COM name maps to a device."));
    const QList<SerialDevice> devices = describeDevices(names.mapping().values());
    const QList<int> numbers = names.mapping().keys();
    for (int i = 0; i < numbers.size(); ++i)
        printLine(comName(numbers[i]) + QStringLiteral(" -> ") + portLine(devices[i]));
    return Success;
}

} // namespace vyx::cli
