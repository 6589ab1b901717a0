// SPDX-License-Identifier: GPL-3.0-or-later
// Time from starting the designer's process to its window on screen. Runs the
// built program in a private home; offscreen unless a display is given.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 7;

double startOnce(const QString& program, const QTemporaryDir& home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("VYX_REPORT_SHOWN"), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("DISPLAY")) &&
        !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);

    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    while (process.waitForReadyRead(10000)) {
        if (process.readAllStandardOutput().contains("shown"))
            break;
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    process.waitForFinished(10000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString program =
        argc > 1 ? QString::fromLocal8Bit(argv[1])
                 : QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/vyxpages");
    QTemporaryDir home;
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        const double ms = startOnce(program, home);
        if (ms < 0) {
            std::fprintf(stderr, "vyxpages did not start: %s\n", qPrintable(program));
            return 1;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("start to window shown, %d runs: min %.1f ms, median %.1f ms, max %.1f ms "
                "(aim: under 400 ms)\n",
                Runs, times.front(), times[times.size() / 2], times.back());
    return 0;
}
