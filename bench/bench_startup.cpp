// SPDX-License-Identifier: GPL-3.0-or-later
// Time from starting a process to the first paint of its window: the designer
// beside a bare Qt Widgets window of the same size, and beside the same window
// showing one line of text (what any window with words pays for its fonts),
// each started fresh in turn so that process start and library loading count,
// and where the designer's time goes. Runs in a private home; offscreen unless a
// display is given.
//
//   bench_startup [designer program]
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int Rounds = 3;
constexpr int PairsPerRound = 7;
// The designer's client area.
constexpr int WindowWidth = 898;
constexpr int WindowHeight = 473;
const char* const BareWindowMode = "--bare-window";
const char* const TextWindowMode = "--bare-window-with-text";
const char* const FirstPaint = "first paint";

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The same lines the designer prints with VYX_STARTUP_TRACE set.
void mark(const char* step)
{
    std::printf("start %lld %s\n", monotonicNs(), step);
    std::fflush(stdout);
}

// The child: an empty window of the designer's size, or one with a line of text,
// ended after its first paint exactly as the designer is.
int runBareWindow(int argc, char* argv[], bool withText)
{
    mark("process start and libraries");
    QApplication app(argc, argv);
    mark("application and platform");
    QWidget window;
    window.setFixedSize(WindowWidth, WindowHeight);
    if (withText) {
        auto* line = new QLabel(QStringLiteral("Velmora VyxPages"), &window);
        line->move(10, 10);
        line->adjustSize();
    }
    struct PaintWatch : QObject
    {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, this, [] {
                    mark(FirstPaint);
                    QApplication::quit();
                });
            }
            return false;
        }
    } watch;
    window.installEventFilter(&watch);
    window.show();
    return app.exec();
}

// One start: the steps in order, each with the milliseconds since the one before
// (the first since the process was started); empty if it failed.
using Steps = std::vector<std::pair<QString, double>>;

Steps startOnce(const QString& program, const QStringList& arguments, const QTemporaryDir& home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("VYX_STARTUP_TRACE"), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("DISPLAY")) &&
        !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);

    const long long launched = monotonicNs();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    Steps steps;
    long long previous = launched;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3 || fields[0] != "start")
            continue;
        const long long at = fields[1].toLongLong();
        steps.emplace_back(QString::fromUtf8(line.mid(fields[0].size() + fields[1].size() + 2)),
                           (at - previous) / 1e6);
        previous = at;
    }
    if (steps.empty() || steps.back().first != QLatin1String(FirstPaint))
        return {};
    return steps;
}

double total(const Steps& steps)
{
    double sum = 0;
    for (const auto& step : steps)
        sum += step.second;
    return sum;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each step's times over all starts of one program, in the order the steps come.
class StepTimes
{
public:
    void add(const Steps& steps)
    {
        for (const auto& [name, ms] : steps) {
            if (std::find(m_order.begin(), m_order.end(), name) == m_order.end())
                m_order.push_back(name);
            m_times[name].push_back(ms);
        }
    }

    void print(const char* program) const
    {
        std::printf("where the time of %s goes (median of each step, ms):\n", program);
        for (const QString& name : m_order)
            std::printf("  %7.1f  %s\n", median(m_times.at(name)), qPrintable(name));
    }

private:
    std::vector<QString> m_order;
    std::map<QString, std::vector<double>> m_times;
};

// Nothing the designer starts may leave the machine: its versions check asks
// a port on the loopback where nobody listens.
void keepVersionsCheckLocal(const QTemporaryDir& home)
{
    const QString folder = home.path() + QStringLiteral("/.config/VyxPages");
    QDir().mkpath(folder);
    QFile settings(folder + QStringLiteral("/VyxPages.cfg"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[Application]\nVersionsHost=127.0.0.1:9\n");
}

// One program of the comparison: its starts' totals and steps.
struct Contender
{
    const char* name;
    QString program;
    QStringList arguments;
    std::vector<double> times;
    StepTimes steps;
    std::vector<double> round;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 &&
        (qstrcmp(argv[1], BareWindowMode) == 0 || qstrcmp(argv[1], TextWindowMode) == 0))
        return runBareWindow(argc, argv, qstrcmp(argv[1], TextWindowMode) == 0);

    QCoreApplication app(argc, argv);
    const QString designer =
        argc > 1 ? QString::fromLocal8Bit(argv[1])
                 : QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/vyxpages");
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir home;
    keepVersionsCheckLocal(home);

    std::vector<Contender> contenders;
    contenders.push_back({"designer", designer, {}, {}, {}, {}});
    contenders.push_back({"bare window", self, {QString::fromLatin1(BareWindowMode)}, {}, {}, {}});
    contenders.push_back(
        {"bare window with text", self, {QString::fromLatin1(TextWindowMode)}, {}, {}, {}});
    const std::size_t count = contenders.size();
    std::printf("start to first paint, %d rounds of %d starts each, alternating:\n", Rounds,
                PairsPerRound);
    for (int round = 0; round < Rounds; ++round) {
        for (Contender& contender : contenders)
            contender.round.clear();
        for (int turn = 0; turn < PairsPerRound; ++turn) {
            // Who goes first changes every time, so none always finds the
            // caches warmed by the others.
            for (std::size_t i = 0; i < count; ++i) {
                Contender& contender = contenders[(i + std::size_t(turn)) % count];
                const Steps steps = startOnce(contender.program, contender.arguments, home);
                if (steps.empty()) {
                    std::fprintf(stderr, "%s did not show its window\n",
                                 qPrintable(contender.program));
                    return 1;
                }
                contender.round.push_back(total(steps));
                contender.steps.add(steps);
            }
        }
        const double designerMedian = median(contenders[0].round);
        std::printf("  round %d: designer median %.1f ms", round + 1, designerMedian);
        for (std::size_t i = 1; i < count; ++i) {
            const double other = median(contenders[i].round);
            std::printf(", %s %.1f ms (%.2f x)", contenders[i].name, other, designerMedian / other);
        }
        std::printf("\n");
        for (Contender& contender : contenders)
            contender.times.insert(contender.times.end(), contender.round.begin(),
                                   contender.round.end());
    }
    std::printf("all %zu starts each, %d x %d windows:\n", contenders[0].times.size(), WindowWidth,
                WindowHeight);
    const double designerMedian = median(contenders[0].times);
    for (const Contender& contender : contenders) {
        const double ownMedian = median(contender.times);
        std::printf("  %-22s median %5.1f ms (min %5.1f)", contender.name, ownMedian,
                    *std::min_element(contender.times.begin(), contender.times.end()));
        if (&contender != &contenders[0])
            std::printf("  designer: %.2f x", designerMedian / ownMedian);
        std::printf("\n");
    }
    std::printf("aim: the designer at most 1.3 x the bare window\n");
    for (const Contender& contender : contenders)
        contender.steps.print(contender.name);
    return 0;
}
