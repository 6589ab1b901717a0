// vyxpages-cli: the designer's page, render and device code without a window.
#include "cli/cli.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <unistd.h>

namespace {

struct Command
{
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments);
};

const Command Commands[] = {
    {"info", "info FILE.dat                  check the digest and list the items", vyx::cli::runInfo},
    {"dump", "dump FILE.dat                  write the page as JSON", vyx::cli::runDump},
    {"build", "build PAGE.json -o FILE.dat    encode a JSON page into a page file", vyx::cli::runBuild},
    {"export", "export FILE.dat -o OUT.bmp     write the page preview as a bitmap (.bmp or .png)",
     vyx::cli::runExport},
    {"upload", "upload FILE.dat --slot N [--port NAME]  write a page file into an instrument's page slot",
     vyx::cli::runUpload},
    {"ports", "ports                          print which device each COM name opens", vyx::cli::runPorts},
    {"versions", "versions                       fetch the versions file, report newer versions",
     vyx::cli::runVersions},
};

// Outside a desktop session XDG_RUNTIME_DIR is often unset, which Qt warns about
// on every run; a private folder of our own keeps standard error for our messages.
void ensureRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString dir = QDir::tempPath() + QStringLiteral("/vyxpages-runtime-%1").arg(getuid());
    if (QDir().mkpath(dir)) {
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                       | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
}

void printUsage()
{
    vyx::cli::printLine(QStringLiteral("Usage: vyxpages-cli COMMAND [ARGUMENTS]\n\nCommands:"));
    for (const Command& command : Commands)
        vyx::cli::printLine(QStringLiteral("  ") + QLatin1String(command.summary));
    vyx::cli::printLine(QStringLiteral("\nvyxpages-cli COMMAND --help tells more."));
}

} // namespace

int main(int argc, char* argv[])
{
    // Headless: drawing pages needs a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ensureRuntimeDir();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vyxpages-cli"));
    QGuiApplication::setApplicationVersion(QStringLiteral("1.2.0"));

    QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 2) {
        printUsage();
        return vyx::cli::BadUsage;
    }
    const QString name = arguments.at(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printUsage();
        return vyx::cli::Success;
    }
    for (const Command& command : Commands) {
        if (name == QLatin1String(command.name)) {
            arguments.removeAt(1);
            arguments[0] = QStringLiteral("vyxpages-cli ") + name;
            return command.run(arguments);
        }
    }
    vyx::cli::printError(QStringLiteral("unknown command \"%1\"").arg(name));
    printUsage();
    return vyx::cli::BadUsage;
}
