// What a user of the two programs on Linux takes for granted: --version, help
// for every command, one line on standard error for a mistake and nothing else
// there, and bash completion that knows the commands and options.
#include "support/cliprocess.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using vyx::test::builtProgram;
using vyx::test::CliRun;
using vyx::test::runCli;
using vyx::test::runProgram;

namespace {

const QString Version = QStringLiteral(VYX_VERSION);

QString designer()
{
    return builtProgram(QStringLiteral("src/app/vyxpages"));
}

// The commands "vyxpages-cli help" lists.
QStringList listedCommands()
{
    QStringList commands;
    bool inCommands = false;
    for (const QString& line : runCli({"help"}).outLines()) {
        if (line == QLatin1String("Commands:"))
            inCommands = true;
        else if (!line.startsWith(QLatin1String("  ")))
            inCommands = false;
        else if (inCommands && line.at(2) != QLatin1Char(' '))
            commands << line.mid(2).section(QLatin1Char(' '), 0, 0);
    }
    return commands;
}

// What bash completion offers for the words typed so far (the last one partial).
QStringList complete(const QString& script, const QString& function, const QStringList& words,
                     const QString& workDir = {})
{
    QStringList quoted;
    for (const QString& word : words)
        quoted << QLatin1Char('\'') + word + QLatin1Char('\'');
    const QString code = QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; %4; "
                                        "printf '%s\\n' \"${COMPREPLY[@]}\"")
                             .arg(script, quoted.join(QLatin1Char(' ')))
                             .arg(words.size() - 1)
                             .arg(function);
    QStringList offered = runProgram(QStringLiteral("/bin/bash"), {"-c", code}, workDir).outLines();
    offered.sort();
    return offered;
}

QString completionScript(const QString& program)
{
    return QStringLiteral(VYX_COMPLETION_DIR "/") + program;
}

} // namespace

class TestCliHabits : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_home.emplace(); }
    void cleanup() { m_home.reset(); }
    void versions_data();
    void versions();
    void helpForEveryCommand();
    void mistakesTakeOneLine_data();
    void mistakesTakeOneLine();
    void quietWithoutAUsableRuntimeFolder_data();
    void quietWithoutAUsableRuntimeFolder();
    void completionKnowsCommandsAndOptions();
    void completionOffersPageFiles();

private:
    std::optional<vyx::test::TestHome> m_home;
};

void TestCliHabits::versions_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("name");
    QTest::newRow("vyxpages-cli --version") << "src/cli/vyxpages-cli"
                                            << "--version"
                                            << "vyxpages-cli";
    QTest::newRow("vyxpages-cli -v") << "src/cli/vyxpages-cli"
                                     << "-v"
                                     << "vyxpages-cli";
    QTest::newRow("vyxpages --version") << "src/app/vyxpages"
                                        << "--version"
                                        << "vyxpages";
    QTest::newRow("vyxsim --version") << "tools/vyxsim/vyxsim"
                                      << "--version"
                                      << "vyxsim";
}

void TestCliHabits::versions()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, name);
    // No display: the designer answers without reaching for one.
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    const CliRun run = runProgram(builtProgram(program), {option});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCOMPARE(run.status, 0);
    QCOMPARE(run.outLines(), QStringList{name + ' ' + Version});
    QCOMPARE(run.err, QString());
}

void TestCliHabits::helpForEveryCommand()
{
    const QStringList commands = listedCommands();
    QVERIFY(commands.contains("upload") && commands.contains("ports"));
    for (const QString& command : commands) {
        const CliRun help = runCli({"help", command});
        const CliRun option = runCli({command, "--help"});
        QCOMPARE(help.status, 0);
        QCOMPARE(help.out, option.out);
        QCOMPARE(help.err, QString());
        // The usage names the command as the user types it.
        QVERIFY2(help.out.startsWith("Usage: vyxpages-cli " + command.toUtf8() + ' '),
                 help.out.constData());
    }
    const CliRun designerHelp = runProgram(designer(), {"--help"});
    QCOMPARE(designerHelp.status, 0);
    QVERIFY(designerHelp.out.contains("FILE.dat"));
    QCOMPARE(designerHelp.err, QString());
}

void TestCliHabits::mistakesTakeOneLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString cli = QStringLiteral("src/cli/vyxpages-cli");
    QTest::newRow("unknown command") << cli << QStringList{"frobnicate"}
                                     << "vyxpages-cli: unknown command \"frobnicate\". See "
                                        "\"vyxpages-cli help\".";
    QTest::newRow("unknown option") << cli << QStringList{"--frobnicate"}
                                    << "vyxpages-cli: unknown option \"--frobnicate\". See "
                                       "\"vyxpages-cli help\".";
    QTest::newRow("help for an unknown command")
        << cli << QStringList{"help", "frobnicate"}
        << "vyxpages-cli: unknown command \"frobnicate\". See \"vyxpages-cli help\".";
    QTest::newRow("unknown option of a command")
        << cli << QStringList{"info", "--frobnicate", "a.dat"}
        << "vyxpages-cli info: Unknown option 'frobnicate'. See \"vyxpages-cli info --help\".";
    QTest::newRow("missing argument")
        << cli << QStringList{"dump"}
        << "vyxpages-cli dump: expected 1 argument(s), got 0. See \"vyxpages-cli dump --help\".";
    QTest::newRow("option without its value")
        << cli << QStringList{"upload", "a.dat", "--slot"}
        << "vyxpages-cli upload: Missing value after '--slot'. See \"vyxpages-cli upload "
           "--help\".";
    QTest::newRow("designer, unknown option")
        << "src/app/vyxpages" << QStringList{"--frobnicate"}
        << "vyxpages: Unknown option 'frobnicate'. See \"vyxpages --help\".";
}

void TestCliHabits::mistakesTakeOneLine()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    const CliRun run = runProgram(builtProgram(program), arguments);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCOMPARE(run.status, 2);
    QCOMPARE(run.errLines(), QStringList{message});
    QCOMPARE(run.out, QByteArray());
}

void TestCliHabits::quietWithoutAUsableRuntimeFolder_data()
{
    QTest::addColumn<QString>("runtimeDir"); // empty: unset; OPEN: a folder others may enter
    QTest::newRow("unset") << QString();
    QTest::newRow("missing") << "/nonexistent/runtime";
    QTest::newRow("open to others") << "OPEN";
}

void TestCliHabits::quietWithoutAUsableRuntimeFolder()
{
    QFETCH(QString, runtimeDir);
    QTemporaryDir open;
    if (runtimeDir == QLatin1String("OPEN")) {
        runtimeDir = open.path();
        QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    }
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeDir.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtimeDir.toLocal8Bit());
    qunsetenv("QT_QPA_PLATFORM");
    const CliRun ports = runCli({"ports"});
    const CliRun info = runCli({"info", QStringLiteral(VYX_EXAMPLES_BUILT "/thermal.dat")});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", saved);

    QCOMPARE(ports.status, 0);
    QCOMPARE(ports.err, QString());
    QCOMPARE(info.status, 0);
    QCOMPARE(info.err, QString());
}

void TestCliHabits::completionKnowsCommandsAndOptions()
{
    const QString script = completionScript("vyxpages-cli");
    QStringList firstWords = listedCommands() << "help"
                                              << "--help"
                                              << "--version";
    firstWords.sort();
    QCOMPARE(complete(script, "_vyxpages_cli", {"vyxpages-cli", ""}), firstWords);
    QCOMPARE(complete(script, "_vyxpages_cli", {"vyxpages-cli", "up"}), QStringList{"upload"});

    // Every long option a command's --help names is offered after that command
    // (but Qt's own --help-all, for the toolkit's options).
    static const QRegularExpression longOption(QStringLiteral("^\\s+(?:-\\w, )?(--[\\w-]+)"));
    for (const QString& command : listedCommands()) {
        const QStringList offered =
            complete(script, "_vyxpages_cli", {"vyxpages-cli", command, "--"});
        for (const QString& line : runCli({command, "--help"}).outLines()) {
            const QRegularExpressionMatch match = longOption.match(line);
            if (match.hasMatch() && match.captured(1) != QLatin1String("--help-all"))
                QVERIFY2(offered.contains(match.captured(1)),
                         qPrintable(command + ' ' + match.captured(1)));
        }
    }
    QCOMPARE(complete(script, "_vyxpages_cli", {"vyxpages-cli", "upload", "a.dat", "--slot", "1"}),
             (QStringList{"1", "10", "11", "12"}));
    QCOMPARE(complete(completionScript("vyxpages"), "_vyxpages", {"vyxpages", "--v"}),
             QStringList{"--version"});
}

void TestCliHabits::completionOffersPageFiles()
{
    QTemporaryDir dir;
    for (const char* name : {"thermal.dat", "glide.dat", "page.json", "notes.txt", "shot.png"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir("pages");
    const QString cli = completionScript("vyxpages-cli");
    QCOMPARE(complete(cli, "_vyxpages_cli", {"vyxpages-cli", "upload", ""}, dir.path()),
             (QStringList{"glide.dat", "pages", "thermal.dat"}));
    QCOMPARE(complete(cli, "_vyxpages_cli", {"vyxpages-cli", "build", ""}, dir.path()),
             (QStringList{"page.json", "pages"}));
    QCOMPARE(complete(cli, "_vyxpages_cli", {"vyxpages-cli", "export", "thermal.dat", "-o", ""},
                      dir.path()),
             (QStringList{"pages", "shot.png"}));
    QCOMPARE(complete(completionScript("vyxpages"), "_vyxpages", {"vyxpages", "th"}, dir.path()),
             QStringList{"thermal.dat"});
}

QTEST_MAIN(TestCliHabits)
#include "test_clihabits.moc"
