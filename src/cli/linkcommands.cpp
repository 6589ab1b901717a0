// upload and ports: the device link seen from the command line.
#include "cli/cli.h"
#include "link/comnames.h"
#include "link/devicelink.h"
#include "model/definitions.h"
#include "shell/folders.h"
#include "shell/settings.h"
#include "shell/versioncheck.h"

#include <QThread>
#include <csignal>
#include <memory>

namespace vyx::cli {

namespace {

// Prints the uploader log as it grows. Lines that a clear of the log replaces
// are held back, so the output is the log as it finally reads.
class PrintingObserver : public LinkObserver
{
public:
    void logAppended(const QString& line) override
    {
        m_last = line;
        if (m_cleared)
            printLine(line);
        else
            m_held << line;
    }
    void logCleared() override
    {
        m_held.clear();
        m_cleared = true;
    }
    void pageMissing(const QString& warning) override
    {
        printError(QStringLiteral("warning: ") + warning);
    }
    // What was never replaced by a clear.
    void printHeld()
    {
        for (const QString& line : std::as_const(m_held))
            printLine(line);
        m_held.clear();
    }
    QString lastLine() const { return m_last; }

private:
    QStringList m_held;
    bool m_cleared = false;
    QString m_last;
};

void abortOnInterrupt(int)
{
    Abort = true;
}

bool validPortName(const QString& name)
{
    return name == AUTOSEARCH || comNumber(name) > 0 || name.startsWith(QLatin1Char('/'));
}

} // namespace

int runUpload(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a page file into a page slot of the instrument and prints the "
                       "uploader log. Ctrl+C aborts before the next port or chunk."));
    parser.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("page file"));
    const QCommandLineOption slot(QStringLiteral("slot"),
                                  QStringLiteral("destination page slot, 1 to 12"),
                                  QStringLiteral("N"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Autosearch, COM1 to COM100 or a device path; "
                                                 "default: the settings file's ComPort"),
                                  QStringLiteral("NAME"));
    parser.addOptions({slot, port});
    if (!parseCommand(parser, arguments, 1))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;

    bool ok = false;
    const int slotNumber = parser.value(slot).toInt(&ok);
    if (!ok || slotNumber < 1 || slotNumber > int(PAGES.size())) {
        printError(QStringLiteral("upload needs --slot N with N from 1 to %1").arg(PAGES.size()));
        return BadUsage;
    }
    const QString portName = parser.value(port);
    if (parser.isSet(port) && !validPortName(portName)) {
        printError(
            QStringLiteral("--port \"%1\" is not Autosearch, COM1 to COM100 or a device path")
                .arg(portName));
        return BadUsage;
    }
    QByteArray pageStream;
    if (!loadIntact(parser.positionalArguments().first(), pageStream))
        return Failed;
    // The last versions file fetched (by the designer or by "versions") names
    // the newest firmware; without one no notice is possible.
    const std::optional<QString> documents = GetMyDocuments();
    const QString firmware =
        documents ? readVersionsFile(foldersUnder(*documents).versionsFile).VyxFirmware : QString();

    // The link's blocking port work runs on a thread of its own, as in the designer.
    PrintingObserver observer;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        DeviceLink link(Settings(), observer);
        link.setFirmware(firmware);
        if (parser.isSet(port))
            link.useComPort(portName);
        link.HandlePmPageItem(slotNumber - 1);
        link.pnupdateClick(pageStream);
    }));
    const auto previous = std::signal(SIGINT, abortOnInterrupt);
    worker->start();
    worker->wait();
    std::signal(SIGINT, previous);
    observer.printHeld();
    return observer.lastLine() == STATUS_PAGE_FINISHED ? Success : Failed;
}

int runPorts(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints which device each COM name opens: the settings file's [Ports] "
                       "section when it has one, otherwise the serial devices present."));
    if (!parseCommand(parser, arguments, 0))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;
    const ComNames names = ComNames::fromSettings(Settings());
    if (names.mapping().isEmpty())
        printLine(QStringLiteral("No COM name maps to a device."));
    for (auto it = names.mapping().begin(); it != names.mapping().end(); ++it)
        printLine(QStringLiteral("%1 -> %2").arg(comName(it.key()), it.value()));
    return Success;
}

} // namespace vyx::cli
