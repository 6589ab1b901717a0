// SPDX-License-Identifier: GPL-3.0-or-later
// A misbehaving instrument, played by vyxsim, against the uploader and the
// command line: every case ends in its log line, with the window unlocked or
// the command's exit status 1 (0 where the upload still succeeds), and no hang.
#include "link/devicelink.h"
#include "shell/settings.h"
#include "simulator.h"
#include "support/testenv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <signal.h>
#include <unistd.h>

using namespace vyx;
using vyx::test::Simulator;
using vyx::test::TestHome;
using vyx::test::writePortMapping;

namespace {

// Far beyond what any case takes when it works, far below a hang.
constexpr int NoHangMs = 20000;

// The uploader tab's log and lock; the operator clicks Abort on a chosen event
// (a log line, a status text or "progress N").
class OperatorObserver : public LinkObserver
{
public:
    explicit OperatorObserver(QString abortOn) : m_abortOn(std::move(abortOn)) {}

    QStringList log;

    void logAppended(const QString& line) override
    {
        log << line;
        notify(line);
    }
    void logCleared() override { log.clear(); }
    void statusChanged(const QString& text) override { notify(text); }
    void progressChanged(int position) override
    {
        notify(QStringLiteral("progress %1").arg(position));
    }

private:
    void notify(const QString& event)
    {
        if (!m_abortOn.isEmpty() && event == m_abortOn)
            DeviceLink::lbabortClick();
    }

    QString m_abortOn;
};

// vyxpages-cli upload, interrupted with Ctrl+C once standard output shows
// `interruptOn`; its output lines and exit status (-1 when it did not end).
struct CliOutcome
{
    QStringList lines;
    int status = -1;
};

CliOutcome uploadFromCommandLine(const QStringList& arguments, const QString& interruptOn)
{
    QProcess process;
    process.setProgram(test::builtProgram(QStringLiteral("src/cli/vyxpages-cli")));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    CliOutcome outcome;
    if (!process.waitForStarted(5000))
        return outcome;
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning && clock.elapsed() < 2 * NoHangMs) {
        process.waitForReadyRead(100);
        while (process.canReadLine()) {
            const QString line = QString::fromLocal8Bit(process.readLine()).chopped(1);
            outcome.lines << line;
            if (!interruptOn.isEmpty() && line == interruptOn)
                ::kill(pid_t(process.processId()), SIGINT);
        }
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            outcome.lines << QString::fromLocal8Bit(line);
    }
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return outcome;
}

const QString NOT_FOUND = QStringLiteral("Device not found. Please verify the connection cable.");

// How the command line's standard output or Ctrl+C is set up before it runs.
enum class StartState
{
    InterruptPending,    // Ctrl+C came before the program could take it
    OutputPipeClosed,    // "| head" that has already gone
    AllOutputPipeClosed, // "2>&1 | head": the errors go there too
    OutputDiskFull       // every print fails
};

// Runs vyxpages-cli in `state`: its exit status (-1 when it crashed or hung)
// and its standard error.
CliOutcome runInState(const QStringList& arguments, StartState state)
{
    QProcess process;
    process.setProgram(test::builtProgram(QStringLiteral("src/cli/vyxpages-cli")));
    process.setArguments(arguments);
    if (state == StartState::OutputDiskFull)
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.setChildProcessModifier([state] {
        // Runs in the child between fork and exec: both a blocked, pending
        // SIGINT and a replaced standard output survive the exec. A shell
        // starts a command with SIGPIPE as the system has it, whatever the
        // test program does with it.
        ::signal(SIGPIPE, SIG_DFL);
        if (state == StartState::InterruptPending) {
            sigset_t interrupt;
            sigemptyset(&interrupt);
            sigaddset(&interrupt, SIGINT);
            sigprocmask(SIG_BLOCK, &interrupt, nullptr);
            ::raise(SIGINT);
        } else if (state == StartState::OutputPipeClosed ||
                   state == StartState::AllOutputPipeClosed) {
            int ends[2];
            if (::pipe(ends) == 0) {
                ::close(ends[0]);
                ::dup2(ends[1], STDOUT_FILENO);
                if (state == StartState::AllOutputPipeClosed)
                    ::dup2(ends[1], STDERR_FILENO);
            }
        }
    });
    process.start();
    CliOutcome outcome;
    if (!process.waitForFinished(2 * NoHangMs)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.lines = QString::fromLocal8Bit(process.readAllStandardError())
                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return outcome;
}

// The log's last lines: the verdict, and what slot 1 holds after a write that
// ended early (-1: answers that cannot be trusted).
QStringList expectedEnd(const QString& logEnd, int written)
{
    if (written < 0)
        return {logEnd, surplusLine(1)};
    if (written == 0)
        return {logEnd};
    return {logEnd, partlyWrittenLine(1, written, 4112)};
}

} // namespace

class TestFaultMatrix : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void uploaderEndsUnlocked_data() { addFaults(); }
    void uploaderEndsUnlocked();
    void commandLineEnds_data() { addFaults(); }
    void commandLineEnds();
    void commandLineStartState_data();
    void commandLineStartState();

private:
    static void addFaults();

    std::unique_ptr<TestHome> m_home;
    QByteArray m_stream = test::samplePageStream();
};

void TestFaultMatrix::init()
{
    m_home = std::make_unique<TestHome>();
}

void TestFaultMatrix::cleanup()
{
    m_home.reset();
}

void TestFaultMatrix::addFaults()
{
    QTest::addColumn<QStringList>("simulator"); // vyxsim's options; its port is COM1
    QTest::addColumn<bool>("autosearch");       // else COM1 is chosen
    QTest::addColumn<QString>("abortOn");       // uploader event; empty: no abort
    QTest::addColumn<QString>("interruptOn");   // command-line output line; empty: none
    QTest::addColumn<QString>("logEnd");
    QTest::addColumn<int>("written"); // bytes acknowledged when the write ended early

    QTest::newRow("silence") << QStringList{"--silent"} << false << QString() << QString()
                             << STATUS_NO_DEVICE << 0;
    QTest::newRow("replies trickle in") << QStringList{"--trickle", "5"} << false << QString()
                                        << QString() << STATUS_PAGE_FINISHED << 0;
    // A byte every 2.5 s keeps the silence time-out from ever running out.
    QTest::newRow("abort while the identity reply trickles")
        << QStringList{"--trickle", "2500"} << false << "Connected on COM1"
        << "Connected on COM1" << STATUS_ABORT << 0;
    // Progress 990: the fourth sentence has been handed over.
    QTest::newRow("abort while an acknowledgement trickles")
        << QStringList{"--trickle", "2500", "--faults-from", "3"} << false << "progress 990"
        << EMPTY_LINE << STATUS_ABORT << 330;
    QTest::newRow("abort as the search starts")
        << QStringList{"--trickle", "2500"} << true << "Device discovery..."
        << "Device discovery..." << NOT_FOUND << 0;
    QTest::newRow("abort while a search waits on a trickling reply")
        << QStringList{"--trickle", "2500"} << true << "Connection search: COM1"
        << "Device discovery..." << NOT_FOUND << 0;
    QTest::newRow("acknowledgements stop after 20")
        << QStringList{"--stop-after", "20"} << false << QString() << QString()
        << STATUS_WRITE_FAILURE << 2200;
    // The second answer to the first sentence is there before the second is sent.
    QTest::newRow("repeated acknowledgement")
        << QStringList{"--repeat-acks", "--stop-after", "37"} << false << QString() << QString()
        << STATUS_WRITE_FAILURE << -1;
    // Answers carry no number: a second answer to sentence k that comes while
    // sentence k + 1, which the instrument loses, is still arriving would pass
    // for its acknowledgement, but it comes sooner than that sentence can.
    QTest::newRow("sentence 1 lost, the answer to sentence 0 again as it arrives")
        << QStringList{"--double-ack", "0", "--second-ack-after", "1", "--drop-write", "1"} << false
        << QString() << QString() << STATUS_WRITE_FAILURE << -1;
    // Its answers come later than the port's wire time, and none is doubted.
    QTest::newRow("an instrument at 19200 baud")
        << QStringList{"--baud", "19200"} << false << QString() << QString() << STATUS_PAGE_FINISHED
        << 0;
    QTest::newRow("garbage before every answer")
        << QStringList{"--noise", "300"} << false << QString() << QString() << STATUS_PAGE_FINISHED
        << 0;
    QTest::newRow("garbage for the identity reply")
        << QStringList{"--garbage", "300"} << false << QString() << QString() << STATUS_NO_DEVICE
        << 0;
    QTest::newRow("garbage for an acknowledgement")
        << QStringList{"--garbage", "300", "--faults-from", "10"} << false << QString() << QString()
        << STATUS_WRITE_FAILURE << 1100;
    QTest::newRow("100 KB without CR LF for the identity reply")
        << QStringList{"--flood", "100000"} << false << QString() << QString() << STATUS_NO_DEVICE
        << 0;
    QTest::newRow("100 KB without CR LF for an acknowledgement")
        << QStringList{"--flood", "100000", "--faults-from", "10"} << false << QString()
        << QString() << STATUS_WRITE_FAILURE << 1100;
    QTest::newRow("vanishes during identification")
        << QStringList{"--vanish-on-identity"} << false << QString() << QString()
        << STATUS_NO_DEVICE << 0;
    QTest::newRow("vanishes during the upload")
        << QStringList{"--vanish-after", "20"} << false << QString() << QString()
        << STATUS_WRITE_FAILURE << 2200;
}

void TestFaultMatrix::uploaderEndsUnlocked()
{
    QFETCH(QStringList, simulator);
    QFETCH(bool, autosearch);
    QFETCH(QString, abortOn);
    QFETCH(QString, logEnd);
    QFETCH(int, written);
    Simulator instrument(simulator);
    QVERIFY(instrument.isRunning());
    writePortMapping({{1, instrument.devicePath()}});
    OperatorObserver observer(abortOn);
    DeviceLink link(Settings(), observer);
    if (!autosearch)
        link.useComPort(QStringLiteral("COM1"));
    link.HandlePmPageItem(0);

    QElapsedTimer clock;
    clock.start();
    const DeviceLink::UploadResult result = link.pnupdateClick(m_stream);
    QVERIFY2(clock.elapsed() < NoHangMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(observer.log.mid(observer.log.size() - expectedEnd(logEnd, written).size()),
             expectedEnd(logEnd, written));
    QCOMPARE(result == DeviceLink::UploadResult::Finished, logEnd == STATUS_PAGE_FINISHED);
}

void TestFaultMatrix::commandLineEnds()
{
    QFETCH(QStringList, simulator);
    QFETCH(bool, autosearch);
    QFETCH(QString, interruptOn);
    QFETCH(QString, logEnd);
    QFETCH(int, written);
    Simulator instrument(simulator);
    QVERIFY(instrument.isRunning());
    writePortMapping({{1, instrument.devicePath()}});
    const QString page = m_home->path() + QStringLiteral("/page.dat");
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_stream);
    file.close();

    QElapsedTimer clock;
    clock.start();
    const CliOutcome outcome = uploadFromCommandLine(
        {"upload", page, "--slot", "1", "--port", autosearch ? "Autosearch" : "COM1"}, interruptOn);
    QVERIFY2(clock.elapsed() < NoHangMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!outcome.lines.isEmpty());
    // Ctrl+C comes when the program's output reaches a line, and the sentences
    // before the slow one may or may not all be acknowledged by then.
    if (!interruptOn.isEmpty() && written > 0) {
        static const QRegularExpression partly(
            QStringLiteral("^Slot 1 now holds a partly written page \\((\\d+) of 4112 bytes\\)"));
        const QRegularExpressionMatch match = partly.match(outcome.lines.last());
        written = match.hasMatch() ? match.captured(1).toInt() : 0;
        QVERIFY(written % 110 == 0 && written <= 330);
    }
    QCOMPARE(outcome.lines.mid(outcome.lines.size() - expectedEnd(logEnd, written).size()),
             expectedEnd(logEnd, written));
    // Ctrl+C ends as a shell reports an interrupted program.
    QCOMPARE(outcome.status, !interruptOn.isEmpty() ? 130 : logEnd == STATUS_PAGE_FINISHED ? 0 : 1);
}

void TestFaultMatrix::commandLineStartState_data()
{
    QTest::addColumn<int>("state"); // a StartState
    QTest::addColumn<QString>("lastError");
    // Ends before any port opens.
    QTest::newRow("Ctrl+C before the upload started")
        << int(StartState::InterruptPending)
        << QStringLiteral("Operation aborted... before the upload started; nothing was "
                          "written.");
    const QString printFailed = QStringLiteral(
        "the log could not be printed; the upload stopped after the page being written.");
    QTest::newRow("output pipe closed") << int(StartState::OutputPipeClosed) << printFailed;
    // Nothing can be said; the exit status still tells, not a signal.
    QTest::newRow("output and errors into a closed pipe")
        << int(StartState::AllOutputPipeClosed) << QString();
    QTest::newRow("output on a full disk") << int(StartState::OutputDiskFull) << printFailed;
}

// Each case stops before the first page: no page is written, none is cut short.
void TestFaultMatrix::commandLineStartState()
{
    QFETCH(int, state);
    QFETCH(QString, lastError);
    Simulator instrument;
    QVERIFY(instrument.isRunning());
    writePortMapping({{1, instrument.devicePath()}});
    const QString page = m_home->path() + QStringLiteral("/page.dat");
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_stream);
    file.close();

    const CliOutcome outcome =
        runInState({"upload", page, "--slot", "1", "--port", "COM1"}, StartState(state));
    // Ctrl+C ends as a shell reports a program it interrupted.
    QCOMPARE(outcome.status, StartState(state) == StartState::InterruptPending ? 130 : 1);
    QCOMPARE(outcome.lines.isEmpty(), lastError.isEmpty());
    // After the command's own error prefix; a broken output is also named on its own.
    const bool said =
        std::any_of(outcome.lines.cbegin(), outcome.lines.cend(), [&](const QString& line) {
            return line.endsWith(QStringLiteral(": ") + lastError);
        });
    QVERIFY2(said || lastError.isEmpty(), qPrintable(outcome.lines.join(QLatin1Char('\n'))));
    QCOMPARE(instrument.savedBlocks(), QStringList());
}

QTEST_MAIN(TestFaultMatrix)
#include "test_faultmatrix.moc"
