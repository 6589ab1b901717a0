// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/cliprocess.h"

#include "support/testenv.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace vyx::test {

// Runs a program as a child process and collects its exit status and output in a CliRun. runCli()
// only fills in the path of the built command line and hands over to runProgram(), which waits in
// a local event loop with a time limit. The line helpers split the collected output and drop empty
// lines, so tests cannot see blank ones.
QStringList CliRun::outLines() const
{
    return QString::fromLocal8Bit(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList CliRun::errLines() const
{
    return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

CliRun runCli(const QStringList& arguments, const QString& workDir)
{
    return runProgram(builtProgram(QStringLiteral("src/cli/vyxpages-cli")), arguments, workDir);
}

CliRun runProgram(const QString& program, const QStringList& arguments, const QString& workDir,
                  int timeoutMs)
{
    QProcess process;
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    // Waits in an event loop, so that a server in the test process keeps answering.
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A program that fails to start emits no finished signal. Other errors are left alone here, as
    // a crash is followed by finished.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    loop.exec();
    CliRun run;
    // Still running means that the timer ended the loop. The status stays -1 and the output so far
    // is dropped.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        run.err = QStringLiteral("did not finish");
        return run;
    }
    // The exit code has a meaning only after a normal exit, so a crash is reported as -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace vyx::test
