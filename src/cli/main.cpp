// SPDX-License-Identifier: GPL-3.0-or-later
// vyxpages-cli: the designer's page, render and device code without a window.
#include "cli/cli.h"
#include "shell/appinfo.h"
#include "shell/argumentnames.h"
#include "shell/runtimedir.h"
#include "shell/settings.h"

#include <QGuiApplication>

namespace {

// Turns a command line into one call of a run function and hands that function's result to
// finishOutput. The environment and the message handlers are set up first, then runCommandLine
// answers version and help requests itself and looks any other first argument up in the Commands
// table. The same table feeds the usage text, so one new row gives a command both its dispatch and
// its line of help.
struct Command
{
    const char* name;
    // usage() puts two spaces before the first line only, so the later lines of a summary carry
    // their whole indentation themselves.
    const char* summary;
    // Gets a list whose first element is the program and command name together, followed by the
    // user's arguments.
    int (*run)(const QStringList& arguments);
};

const Command Commands[] = {
    {"info", "info FILE.dat                  check the digest and list the items",
     vyx::cli::runInfo},
    {"check",
     "check FILE.dat... [--json]     report overlaps, off-page items, missing glyphs\n"
     "                                 and clipped digits",
     vyx::cli::runCheck},
    {"dump", "dump FILE.dat                  write the page as JSON to standard output",
     vyx::cli::runDump},
    {"build", "build PAGE.json -o FILE.dat    encode a JSON page into a page file",
     vyx::cli::runBuild},
    {"export",
     "export FILE.dat -o OUT.bmp [--clean]\n"
     "         | --set FILE.vyxset -o SHEET.png\n"
     "                                 write the page preview as a bitmap (.bmp or .png)",
     vyx::cli::runExport},
    {"upload",
     "upload FILE.dat --slot N [FILE.dat --slot N ...] [--port NAME]\n"
     "         | --set FILE.vyxset [--changed] [--port NAME]\n"
     "                                 write page files into the instrument's page slots",
     vyx::cli::runUpload},
    {"slots", "slots [--serial SN | --all]    what this program last wrote into each slot",
     vyx::cli::runSlots},
    {"ports", "ports                          list the COM names, their devices and access",
     vyx::cli::runPorts},
    {"versions", "versions                       fetch the versions file, report newer versions",
     vyx::cli::runVersions},
};

// The match is exact and case-sensitive: "Info" finds nothing. The result points into the static
// table, so nobody frees it, and it is null for an unknown name.
const Command* findCommand(const QString& name)
{
    for (const Command& command : Commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

QString usage()
{
    QString text = QStringLiteral("Usage: vyxpages-cli COMMAND [ARGUMENTS]\n\nCommands:\n");
    for (const Command& command : Commands)
        text += QStringLiteral("  ") + QLatin1String(command.summary) + QLatin1Char('\n');
    text += QStringLiteral(
        "\nOptions:\n"
        "  -h, --help                     print this help\n"
        "  -v, --version                  print the version\n"
        "\n\"vyxpages-cli help COMMAND\" or \"vyxpages-cli COMMAND --help\" tells more about a "
        "command.\n"
        "A FILE of \"-\" is standard input for build, standard output for build -o and "
        "export -o.\n"
        "Exit status: 0 success; 1 the operation failed: an input that cannot be read or is not "
        "a\nvalid page, an output that cannot be written, no instrument; 2 bad usage: the "
        "command line\nis wrong, nothing was read or written. check: 1 when it has findings, 2 "
        "when a file\ncannot be read.");
    return text;
}

void unknownCommand(const QString& name)
{
    const QString kind =
        name.startsWith(QLatin1Char('-')) ? QStringLiteral("option") : QStringLiteral("command");
    // The two-argument form of arg fills both places in one pass, so a typed name that contains
    // "%1" is not expanded again.
    vyx::cli::printError(QStringLiteral("unknown %1 \"%2\". See \"vyxpages-cli help\".")
                             .arg(kind, vyx::printableText(name)));
}

// Standard error carries this program's own messages only: the toolkit's
// warnings and debug output are dropped, its fatal errors are not.
void quietToolkit(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt ends the program once the handler returns from a fatal message, so this line is the last
    // chance to tell why.
    if (type == QtFatalMsg || type == QtCriticalMsg)
        vyx::cli::printError(qFormatLogMessage(type, context, message));
}

int runCommandLine(const QStringList& given)
{
    QStringList arguments = given;
    // The program's own name counts as one element, so fewer than two means no command was given.
    // The at(1) below relies on this test.
    if (arguments.size() < 2) {
        vyx::cli::printError(QStringLiteral("missing command. See \"vyxpages-cli help\"."));
        return vyx::cli::BadUsage;
    }
    const QString name = arguments.at(1);
    // Only the first argument is looked at: in "info --version" the option goes to the info
    // command.
    if (name == QLatin1String("--version") || name == QLatin1String("-v")) {
        vyx::cli::printLine(QStringLiteral("vyxpages-cli ") + vyx::VERSION);
        return vyx::cli::Success;
    }
    // A bare "help" has two elements and prints the usage; "help info" has three and goes on to
    // the rewrite below.
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        (name == QLatin1String("help") && arguments.size() == 2)) {
        vyx::cli::printLine(usage());
        return vyx::cli::Success;
    }
    // "help COMMAND" is "COMMAND --help".
    if (name == QLatin1String("help")) {
        if (arguments.size() > 3) {
            vyx::cli::printError(QStringLiteral("help: expected one COMMAND."));
            return vyx::cli::BadUsage;
        }
        // "help info" becomes the program name, "info" and "--help". The command name is therefore
        // read again from the new list, and an unknown name after help gets the same error as one
        // typed directly.
        arguments = {arguments[0], arguments[2], QStringLiteral("--help")};
    }
    const QString commandName = arguments.at(1);
    const Command* command = findCommand(commandName);
    if (!command) {
        unknownCommand(commandName);
        return vyx::cli::BadUsage;
    }
    // The list "vyxpages-cli", "info", "a.dat" ends as "vyxpages-cli info", "a.dat".
    // QCommandLineParser takes the first element for the program name and does not parse it as an
    // argument.
    arguments.removeAt(1);
    arguments[0] = QStringLiteral("vyxpages-cli ") + commandName;
    vyx::cli::setErrorPrefix(arguments[0]);
    return command->run(arguments);
}

} // namespace

int main(int argc, char* argv[])
{
    vyx::cli::guardStandardStreams();
    // Headless: drawing pages needs a GUI application but never a display. A
    // platform chosen for the desktop (QT_QPA_PLATFORM=wayland in a profile)
    // would abort the program where there is none, over ssh or from cron.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vyx::ensurePrivateRuntimeDir();
    // Installed before the application object exists, so that messages from Qt's own start-up pass
    // through it too.
    qInstallMessageHandler(quietToolkit);
    // The command goes on: a port choice that is not saved is worth a line, not a failure.
    vyx::Settings::setWriteFailureHandler([](const QString& message) {
        vyx::cli::printError(QStringLiteral("warning: ") + message);
    });
    // The constructor picks the platform plug-in, so QT_QPA_PLATFORM must be set by now. It also
    // takes argc by reference and lowers it when it removes Qt's options, which is why the
    // arguments are decoded only afterwards.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vyxpages-cli"));
    QGuiApplication::setApplicationVersion(vyx::VERSION);

    // The toolkit has taken its own options out of argv; the rest keep their bytes.
    return vyx::cli::finishOutput(runCommandLine(vyx::decodeArguments(argc, argv)));
}
