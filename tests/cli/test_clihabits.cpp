// SPDX-License-Identifier: GPL-3.0-or-later
// What a user of the two programs on Linux takes for granted: --version, help
// for every command, one line on standard error for a mistake and nothing else
// there, and bash completion that knows the commands and options.
#include "model/pagefile.h"
#include "shell/settings.h"
#include "support/cliprocess.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <dirent.h>
#include <unistd.h>

using vyx::test::builtProgram;
using vyx::test::CliRun;
using vyx::test::readFileBytes;
using vyx::test::runCli;
using vyx::test::runProgram;
using vyx::test::writeFileBytes;

namespace {

// Runs the built programs as child processes and compares exit status, output and errors with what
// a user should see. runCli and runProgram start a program directly, runScript goes through
// /bin/sh for redirections and odd bytes, and complete() has bash run a completion script and
// print its offers. Several tests loop over listedCommands(), read from the program's own help, so
// a new command is covered at once. Workbench makes intact and damaged inputs with the program
// itself. Tests that change QT_QPA_PLATFORM set it back before comparing, because a failed
// comparison leaves the test function at once.
const QString Version = QStringLiteral(VYX_VERSION);

QString designer()
{
    return builtProgram(QStringLiteral("src/app/vyxpages"));
}

// The commands "vyxpages-cli help" lists.
QStringList listedCommands()
{
    QStringList commands;
    // True from the heading "Commands:" up to the next line that is not indented by two spaces.
    // Indented lines of other sections are passed over that way.
    bool inCommands = false;
    // A command's line has exactly two spaces before the name; deeper lines continue a description
    // and are skipped. From "  upload  text", mid(2) leaves "upload  text" and the section up to
    // the first space is "upload".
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
                     const QString& workDir = {}, bool sorted = true)
{
    QStringList quoted;
    // Single quotes keep bash from expanding a word and keep an empty last word as a word of its
    // own. A word given here must not contain a single quote itself.
    for (const QString& word : words)
        quoted << QLatin1Char('\'') + word + QLatin1Char('\'');
    // Sets the variables bash itself sets before it calls a completion function, then prints the
    // function's answers one to a line. COMP_CWORD is the index of the word being completed, here
    // the last: for "vyxpages-cli" and "up" it is 1.
    const QString code = QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; %4; "
                                        "printf '%s\\n' \"${COMPREPLY[@]}\"")
                             .arg(script, quoted.join(QLatin1Char(' ')))
                             .arg(words.size() - 1)
                             .arg(function);
    // The built vyxpages-cli answers where the script asks the installed one.
    const QString path = QFileInfo(builtProgram(QStringLiteral("src/cli/vyxpages-cli"))).path();
    const QString withPath = QStringLiteral("PATH='%1':\"$PATH\"; ").arg(path) + code;
    QStringList offered =
        runProgram(QStringLiteral("/bin/bash"), {"-c", withPath}, workDir).outLines();
    // Sorting goes by character code, so capitals come before small letters and LOUD.DAT stands
    // before glide.dat in the expected lists. A test that is about the order of the offers passes
    // false.
    if (sorted)
        offered.sort();
    return offered;
}

// The scripts are named after the program they complete, without an extension.
QString completionScript(const QString& program)
{
    return QStringLiteral(VYX_COMPLETION_DIR "/") + program;
}

// Runs a shell script in `workDir`, where "$CLI" is the built vyxpages-cli: the
// way to hand it bytes that are not UTF-8, standard input, or a standard output
// that is full or closed.
CliRun runScript(const QString& script, const QString& workDir)
{
    // Both placeholders are filled by one call of arg(), so a percent sign and digit inside the
    // script text is not taken for a placeholder. A script has to write "$CLI" in double quotes in
    // case the build path holds a space.
    const QString cli = builtProgram(QStringLiteral("src/cli/vyxpages-cli"));
    return runProgram(QStringLiteral("/bin/sh"),
                      {"-c", QStringLiteral("CLI='%1'; %2").arg(cli, script)}, workDir);
}

// A frameless field and a text that would turn the terminal red.
const QByteArray EscapePage = R"({
  "fields": [{"id": 23, "x": 30, "y": 20, "border": 0}],
  "texts": [{"number": 1, "x": 40, "y": 120, "text": "\u001b[31mRED"}]
})";

// A folder holding page.json (EscapePage), page.dat built from it, the same
// page under a name that is not UTF-8, its exports, a corrupted page file and a
// JSON file that is not a valid page.
class Workbench
{
public:
    // The order matters: page.dat has to be built before it can be exported, damaged, lengthened
    // or copied. As the program makes these files itself, a broken build or export already fails
    // here, before the test that uses the folder.
    Workbench()
    {
        writeFileBytes(path("page.json"), EscapePage);
        // A field without its "x", which is valid JSON but not a valid page.
        writeFileBytes(path("bad.json"), R"({"fields":[{"id":23,"y":0}]})");
        for (const QStringList& arguments : {QStringList{"build", "page.json", "-o", "page.dat"},
                                             QStringList{"export", "page.dat", "-o", "page.png"},
                                             QStringList{"export", "page.dat", "-o", "page.bmp"}})
            QCOMPARE(vyx::test::runCli(arguments, m_dir.path()).status, 0);
        QByteArray bad = readFileBytes(path("page.dat"));
        // One changed bit in a file of unchanged length.
        bad[100] = char(bad[100] ^ 1);
        writeFileBytes(path("bad.dat"), bad);
        // An intact page file with bytes after the page stream: its digest
        // covers them, so only its length gives it away.
        const QByteArray page = readFileBytes(path("page.dat"));
        // The old digest is cut off, four bytes are added to the page stream and a new digest is
        // computed over the whole. A check of the digest alone would accept the result.
        const QByteArray longer = page.first(page.size() - vyx::DIGEST_BYTES) + "more";
        writeFileBytes(path("long.dat"), longer + vyx::pageDigest(longer));
        QVERIFY(QFile::copy(path("page.dat"), path("latin.dat")));
        const QByteArray latin = QFile::encodeName(path("latin.dat"));
        // The name is put together as bytes, because a lone 0xE9 is not valid UTF-8 and does not
        // survive a QString. A hex escape in C++ takes in all hex digits that follow, and it ends
        // here only because "i" is not one.
        const QByteArray notUtf8 = QFile::encodeName(m_dir.path()) + "/lat\xe9in.dat";
        // The system's rename() takes the bytes as they are, which is why the copy is first made
        // under a plain name and renamed afterwards.
        QCOMPARE(::rename(latin.constData(), notUtf8.constData()), 0);
    }
    // Names that are not UTF-8 are beyond QDir::removeRecursively().
    ~Workbench() { runProgram(QStringLiteral("/bin/rm"), {"-rf", m_dir.path()}); }
    QString dir() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Asks the system with the raw bytes, so it also finds names that a QString cannot hold. The
    // name may lead through a subfolder, as in the row that builds into a folder of its own.
    bool holds(const QByteArray& name) const
    {
        return ::access((QFile::encodeName(m_dir.path()) + '/' + name).constData(), F_OK) == 0;
    }
    // The names in the folder, as bytes.
    QList<QByteArray> names() const
    {
        // readdir() also returns hidden files, which the search for leftovers depends on, along
        // with "." and "..". A folder that cannot be opened gives an empty list.
        QList<QByteArray> found;
        if (DIR* entries = ::opendir(QFile::encodeName(m_dir.path()).constData())) {
            while (const dirent* entry = ::readdir(entries))
                found << QByteArray(entry->d_name);
            ::closedir(entries);
        }
        return found;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class TestCliHabits : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each data row, so settings written by one row are
    // gone for the next.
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
    void guideNamesEveryCommand();
    void completionOffersPageFiles();
    void completionOffersMappedPortsFirst();
    void failedOutputFails_data();
    void failedOutputFails();
    void namesTextsAndStreams_data();
    void namesTextsAndStreams();
    void errorPrefixAndStatus_data();
    void errorPrefixAndStatus();
    void helpAll_data();
    void helpAll();
    void noDisplayWhateverThePlatform_data();
    void noDisplayWhateverThePlatform();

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
    // Only the platform is put back. DISPLAY stays unset for the tests that follow, and the
    // offscreen platform needs none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCOMPARE(run.status, 0);
    // The whole output is this one line, the program's name and the version it was built with,
    // whichever spelling of the option was used.
    QCOMPARE(run.outLines(), QStringList{name + ' ' + Version});
    QCOMPARE(run.err, QString());
}

void TestCliHabits::helpForEveryCommand()
{
    const QStringList commands = listedCommands();
    // Guards the loop below: if the help changed its form and no command was recognised, the loop
    // would have nothing to check and would pass.
    QVERIFY(commands.contains("upload") && commands.contains("ports"));
    for (const QString& command : commands) {
        const CliRun help = runCli({"help", command});
        const CliRun option = runCli({command, "--help"});
        QCOMPARE(help.status, 0);
        // "help NAME" and "NAME --help" have to print the same bytes.
        QCOMPARE(help.out, option.out);
        QCOMPARE(help.err, QString());
        // Nothing offered that the command refuses.
        QVERIFY(!help.out.contains("--help-all"));
        // The usage names the command as the user types it.
        QVERIFY2(help.out.startsWith("Usage: vyxpages-cli " + command.toUtf8() + ' '),
                 help.out.constData());
    }
    // The designer is a program with a window, yet its help has to arrive on standard output with
    // nothing on standard error.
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
    // Before a command is recognised, the program words the message itself, quotes the word as
    // typed and points to the general help.
    QTest::newRow("unknown command") << cli << QStringList{"frobnicate"}
                                     << "vyxpages-cli: unknown command \"frobnicate\". See "
                                        "\"vyxpages-cli help\".";
    QTest::newRow("unknown option") << cli << QStringList{"--frobnicate"}
                                    << "vyxpages-cli: unknown option \"--frobnicate\". See "
                                       "\"vyxpages-cli help\".";
    QTest::newRow("help for an unknown command")
        << cli << QStringList{"help", "frobnicate"}
        << "vyxpages-cli: unknown command \"frobnicate\". See \"vyxpages-cli help\".";
    // After a command, the wording comes from Qt's QCommandLineParser, which names an unknown
    // option without its dashes. The hint then points to the help of that command.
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
    // Status 2 stands for a wrong command line. The message goes to standard error alone, so a
    // script that reads the output gets no stray text.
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

// Qt prints a warning on standard error when XDG_RUNTIME_DIR is unset or its folder has the wrong
// permissions. The two commands run here need no such folder, so their standard error has to stay
// empty.
void TestCliHabits::quietWithoutAUsableRuntimeFolder()
{
    QFETCH(QString, runtimeDir);
    QTemporaryDir open;
    if (runtimeDir == QLatin1String("OPEN")) {
        // The marker is replaced by the path of a real folder, which lives until the end of the
        // test.
        runtimeDir = open.path();
        // These flags amount to mode 0705: everything for the owner, and reading and entering for
        // others. A runtime folder is expected to be 0700.
        QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    }
    // Kept to be put back once both programs have run, as the variable belongs to the whole test
    // process and its children inherit it.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeDir.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtimeDir.toLocal8Bit());
    // Without the offscreen platform the programs start as they would from a bare shell.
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
    // The first word may be a command, "help" or one of two options. The list is sorted because
    // complete() sorts its offers as well.
    QStringList firstWords = listedCommands() << "help"
                                              << "--help"
                                              << "--version";
    firstWords.sort();
    QCOMPARE(complete(script, "_vyxpages_cli", {"vyxpages-cli", ""}), firstWords);
    QCOMPARE(complete(script, "_vyxpages_cli", {"vyxpages-cli", "up"}), QStringList{"upload"});

    // Every long option a command's --help names is offered after that command.
    static const QRegularExpression longOption(QStringLiteral("^\\s+(?:-\\w, )?(--[\\w-]+)"));
    for (const QString& command : listedCommands()) {
        // "--" as the last word asks for long options only.
        const QStringList offered =
            complete(script, "_vyxpages_cli", {"vyxpages-cli", command, "--"});
        // Only an option at the start of a help line counts: "  -o, --output FILE" gives
        // "--output", while an option mentioned inside a description does not match. The check
        // goes one way, so the script may offer more than the help lists.
        for (const QString& line : runCli({command, "--help"}).outLines()) {
            const QRegularExpressionMatch match = longOption.match(line);
            if (match.hasMatch())
                QVERIFY2(offered.contains(match.captured(1)),
                         qPrintable(command + ' ' + match.captured(1)));
        }
    }
    // With "1" typed, the slots from 1 to 12 that begin with it remain, in the order that sorting
    // as text gives.
    QCOMPARE(complete(script, "_vyxpages_cli", {"vyxpages-cli", "upload", "a.dat", "--slot", "1"}),
             (QStringList{"1", "10", "11", "12"}));
    // "-", standard input, for every command that reads a page.
    for (const QString command : {"info", "check", "dump", "build", "export", "upload"})
        QVERIFY2(complete(script, "_vyxpages_cli", {"vyxpages-cli", command, "-"}).contains("-"),
                 qPrintable(command));
    // ports reads no page, so a lone "-" would only lead the user into an error.
    QVERIFY(!complete(script, "_vyxpages_cli", {"vyxpages-cli", "ports", "-"}).contains("-"));
    // The designer has a completion script and function of its own.
    QCOMPARE(complete(completionScript("vyxpages"), "_vyxpages", {"vyxpages", "--v"}),
             QStringList{"--version"});
}

void TestCliHabits::guideNamesEveryCommand()
{
    // The designer's help (and its man page) tells the pilot what the command
    // line can do; a command added later must not be missing there.
    QFile guide(QStringLiteral(VYX_GUIDE));
    QVERIFY(guide.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(guide.readAll());
    // The backquotes are part of the search. Names such as "info" or "check" are ordinary words
    // too, and without the quotes a sentence using one of them would pass for a description of the
    // command.
    for (const QString& command : listedCommands())
        QVERIFY2(text.contains(QLatin1Char('`') + command + QLatin1Char('`')), qPrintable(command));
}

void TestCliHabits::completionOffersPageFiles()
{
    QTemporaryDir dir;
    // The files stay empty: completion goes by their names and never opens them.
    for (const char* name :
         {"thermal.dat", "glide.dat", "LOUD.DAT", "page.json", "notes.txt", "shot.png"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir("pages");
    const QString cli = completionScript("vyxpages-cli");
    // Page files are offered whatever the case of their extension, and folders too, since a page
    // may lie inside one. The JSON, text and picture files are left out.
    QCOMPARE(complete(cli, "_vyxpages_cli", {"vyxpages-cli", "upload", ""}, dir.path()),
             (QStringList{"LOUD.DAT", "glide.dat", "pages", "thermal.dat"}));
    // --output=FILE as one word, and as bash splits it at "=".
    QCOMPARE(complete(cli, "_vyxpages_cli", {"vyxpages-cli", "export", "thermal.dat", "--output=s"},
                      dir.path()),
             QStringList{"--output=shot.png"});
    // The file offered depends on the command as well as the option: the output of build is a page
    // file, so "L" leads to LOUD.DAT, while export completes the same option with pictures.
    QCOMPARE(complete(cli, "_vyxpages_cli",
                      {"vyxpages-cli", "build", "page.json", "--output", "=", "L"}, dir.path()),
             QStringList{"LOUD.DAT"});
    // build reads JSON, so its first argument is completed with page.json and the folder, not with
    // page files.
    QCOMPARE(complete(cli, "_vyxpages_cli", {"vyxpages-cli", "build", ""}, dir.path()),
             (QStringList{"page.json", "pages"}));
    QCOMPARE(complete(cli, "_vyxpages_cli", {"vyxpages-cli", "export", "thermal.dat", "-o", ""},
                      dir.path()),
             (QStringList{"pages", "shot.png"}));
    QCOMPARE(complete(completionScript("vyxpages"), "_vyxpages", {"vyxpages", "th"}, dir.path()),
             QStringList{"thermal.dat"});
    QCOMPARE(complete(completionScript("vyxpages"), "_vyxpages", {"vyxpages", "L"}, dir.path()),
             QStringList{"LOUD.DAT"});
}

void TestCliHabits::completionOffersMappedPortsFirst()
{
    const QString settings = vyx::Settings::defaultPath();
    // The settings folder need not exist yet in a new home, and the file could not be written
    // without it.
    QDir().mkpath(QFileInfo(settings).path());
    writeFileBytes(settings, "[Ports]\nCOM7=/dev/null\nCOM12=/dev/zero\n");
    // The last argument keeps the offers in the order the script gives them, which is what this
    // test is about.
    const QStringList offered =
        complete(completionScript("vyxpages-cli"), "_vyxpages_cli",
                 {"vyxpages-cli", "upload", "a.dat", "--slot", "1", "--port", ""}, {}, false);
    // Sorted as text, COM12 would come before COM7. The expected order is that of the settings
    // file, followed by the automatic search and then the remaining ports.
    QCOMPARE(offered.mid(0, 3), (QStringList{"COM7", "COM12", "Autosearch"}));
    QCOMPARE(offered.size(), 101);
    // A mapped port is not offered a second time among the others: COM7 stands at the front and
    // nowhere else.
    QCOMPARE(offered.count("COM7"), 1);
}

void TestCliHabits::failedOutputFails_data()
{
    QTest::addColumn<QString>("command");     // after "$CLI"
    QTest::addColumn<QString>("redirection"); // of standard output
    QTest::addColumn<QString>("error");       // the one line on standard error
    // Each command is paired with the prefix its error line has to carry. help and --version
    // belong to no command, so they report under the bare program name.
    const QList<std::pair<QString, QString>> commands{
        {"dump page.dat", "vyxpages-cli dump"},
        {"info page.dat", "vyxpages-cli info"},
        {"export page.dat -o - --format png", "vyxpages-cli export"},
        {"export page.dat -o - --format bmp --clean", "vyxpages-cli export"},
        {"build page.json -o -", "vyxpages-cli build"},
        {"help", "vyxpages-cli"},
        {"--version", "vyxpages-cli"},
    };
    for (const auto& [command, prefix] : commands) {
        // Linux answers a write to /dev/full with "No space left on device". A program that
        // buffers its output learns of this only when it flushes, so it has to check that too
        // before it reports success.
        QTest::addRow("%s > /dev/full", qPrintable(command))
            << command << "> /dev/full"
            << prefix + ": cannot write to standard output: No space left on device";
        // ">&-" starts the program without descriptor 1. The next file it opens may then be given
        // that number, and text meant for standard output would land in that file; the size of
        // page.dat is checked for this reason.
        QTest::addRow("%s, standard output closed", qPrintable(command))
            << command << ">&-"
            << prefix + ": cannot write to standard output: Bad file descriptor";
    }
}

void TestCliHabits::failedOutputFails()
{
    QFETCH(QString, command);
    QFETCH(QString, redirection);
    QFETCH(QString, error);
    const Workbench bench;
    const CliRun run = runScript("\"$CLI\" " + command + ' ' + redirection, bench.dir());
    // Status 1 and not 2: the command line was right, but the work could not be finished.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.errLines(), QStringList{error});
    // Nothing written by mistake into a file opened on the closed descriptor.
    QCOMPARE(readFileBytes(bench.path("page.dat")).size(), 4112);
}

void TestCliHabits::namesTextsAndStreams_data()
{
    QTest::addColumn<QString>("script"); // run in the workbench, "$CLI" the program
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("outHolds"); // empty: anything
    QTest::addColumn<QString>("outEquals");   // a file of the workbench; empty: no check
    QTest::addColumn<QString>("error");       // the one line on standard error; empty: none
    QTest::addColumn<QByteArray>("created");  // a file name the run must have made

    // printf turns the octal 351 into the single byte 0xE9 (3*64 + 5*8 + 1 = 233), which is not
    // UTF-8 on its own. The shell passes it on unchanged as part of the argument.
    const QString notUtf8 = "\"$(printf 'lat\\351in.dat')\"";
    // The byte is shown as the four characters \xe9, so the line stays readable and valid text in
    // any terminal.
    QTest::newRow("input name not UTF-8")
        << "\"$CLI\" info " + notUtf8 << 0 << QByteArray("lat\\xe9in.dat: 4112 bytes") << ""
        << "" << QByteArray();
    QTest::newRow("missing input name not UTF-8")
        << "\"$CLI\" info \"$(printf 'no\\351.dat')\"" << 1 << QByteArray() << ""
        << "vyxpages-cli info: no\\xe9.dat: No such file or directory" << QByteArray();
    QTest::newRow("build, output name not UTF-8")
        << "\"$CLI\" build page.json -o \"$(printf 'b\\351.dat')\"" << 0 << QByteArray() << ""
        << "" << QByteArray("b\xe9.dat");
    QTest::newRow("export, output name not UTF-8")
        << "\"$CLI\" export " + notUtf8 + " -o \"$(printf 'p\\351.png')\"" << 0 << QByteArray()
        << ""
        << "" << QByteArray("p\xe9.png");
    // Both the folder and the file in it have such names, so the path has to be kept as bytes as a
    // whole and not just in its last part.
    QTest::newRow("output folder and name not UTF-8")
        << "mkdir \"$(printf 'd\\351')\" && \"$CLI\" build page.json -o \"$(printf "
           "'d\\351/o\\351.dat')\""
        << 0 << QByteArray() << ""
        << "" << QByteArray("d\xe9/o\xe9.dat");
    // mkdir takes the output name first. Writing by way of a temporary file and a rename must not
    // displace what is there, so build has to refuse and say why.
    QTest::newRow("a folder under a name not UTF-8 is not replaced")
        << "mkdir \"$(printf 'x\\351.dat')\" && \"$CLI\" build page.json -o \"$(printf "
           "'x\\351.dat')\""
        << 1 << QByteArray() << ""
        << "vyxpages-cli build: x\\xe9.dat: it exists and is not a regular file; it was not "
           "replaced"
        << QByteArray();
    QTest::newRow("info shows ESC of a page text as an escape")
        << "\"$CLI\" info page.dat" << 0 << QByteArray("text \"\\x1b[31mRED\"") << ""
        << "" << QByteArray();
    QTest::newRow("dump keeps ESC as exact JSON")
        << "\"$CLI\" dump page.dat" << 0 << QByteArray("\"text\": \"\\u001b[31mRED\"") << ""
        << "" << QByteArray();
    // Octal 033 is the byte 0x1b, here inside the port name. The port does not exist, so the
    // upload fails with 1; the "*" leaves the wording of that error open.
    QTest::newRow("upload log shows ESC as an escape")
        << "\"$CLI\" upload page.dat --slot 1 --port \"$(printf '/nonexistent/\\033[31mtty')\"" << 1
        << QByteArray("Try to connect to port /nonexistent/\\x1b[31mtty") << ""
        << "*" << QByteArray();
    QTest::newRow("build from standard input")
        << "\"$CLI\" build - -o stdin.dat < page.json" << 0 << QByteArray() << ""
        << "" << QByteArray("stdin.dat");
    // The output has to equal page.dat byte for byte, the file the workbench built from the same
    // JSON.
    QTest::newRow("build to standard output")
        << "\"$CLI\" build page.json -o -" << 0 << QByteArray() << "page.dat"
        << "" << QByteArray();
    QTest::newRow("build from standard input to standard output")
        << "\"$CLI\" build - -o - < page.json" << 0 << QByteArray() << "page.dat"
        << "" << QByteArray();
    // "-" reads a page from standard input, checked exactly as a file.
    QTest::newRow("info from standard input")
        << "\"$CLI\" info - < page.dat" << 0 << QByteArray("standard input: 4112 bytes") << ""
        << "" << QByteArray();
    QTest::newRow("dump from standard input")
        << "\"$CLI\" dump - < page.dat" << 0 << QByteArray("\"text\": \"\\u001b[31mRED\"") << ""
        << "" << QByteArray();
    // sed replaces the file name at the start of the lines so that both reports can be compared.
    // The status 0 comes from cmp and test, not from check, whose own status is lost here, and
    // test -s rules out that two empty reports pass as equal.
    QTest::newRow("check from standard input finds what it finds in the file")
        << "\"$CLI\" check page.dat | sed 's/^page.dat:/standard input:/' > file.txt; "
           "\"$CLI\" check - < page.dat > input.txt; cmp file.txt input.txt && test -s input.txt"
        << 0 << QByteArray() << ""
        << "" << QByteArray();
    QTest::newRow("export from standard input")
        << "\"$CLI\" export - -o - --format png < page.dat" << 0 << QByteArray() << "page.png"
        << "" << QByteArray();
    QTest::newRow("a corrupted page on standard input")
        << "\"$CLI\" info - < bad.dat" << 1 << QByteArray() << ""
        << "vyxpages-cli info: standard input: " + vyx::PAGE_FILE_CORRUPTED << QByteArray();
    // yes never stops by itself. The program has to give up after a bounded amount and exit, which
    // ends yes through the closed pipe; reading up to the end of input would never return. The
    // status is that of the last command in the pipe.
    QTest::newRow("an endless standard input is read no further than a page file's limit")
        << "yes | \"$CLI\" dump -" << 1 << QByteArray() << ""
        << "vyxpages-cli dump: standard input: " + vyx::PAGE_FILE_CORRUPTED << QByteArray();
    // The port does not exist either, so the one error line shows which came first: the page is
    // refused before the port is tried.
    QTest::newRow("a corrupted page on standard input opens no port")
        << "\"$CLI\" upload - --slot 1 --port /nonexistent/tty < bad.dat" << 1 << QByteArray() << ""
        << "vyxpages-cli upload: standard input: " + vyx::PAGE_FILE_CORRUPTED << QByteArray();
    QTest::newRow("an endless standard input is not uploaded")
        << "yes | \"$CLI\" upload - --slot 1 --port /nonexistent/tty" << 1 << QByteArray() << ""
        << "vyxpages-cli upload: standard input: " + vyx::PAGE_FILE_CORRUPTED << QByteArray();
    // Only the page stream may go to a slot: an intact page with bytes after it
    // would be written past the slot.
    QTest::newRow("a page with bytes after it on standard input is not uploaded")
        << "\"$CLI\" upload - --slot 1 --port /nonexistent/tty < long.dat" << 1 << QByteArray()
        << ""
        << "vyxpages-cli upload: standard input: " + vyx::PAGE_FILE_CORRUPTED << QByteArray();
    // The same refusal as on standard input, with the file's name in its place.
    QTest::newRow("a page file with bytes after it is not uploaded")
        << "\"$CLI\" upload long.dat --slot 1 --port /nonexistent/tty" << 1 << QByteArray() << ""
        << "vyxpages-cli upload: long.dat: " + vyx::PAGE_FILE_CORRUPTED << QByteArray();
    // Nothing on standard input, empty or closed, is said as such, never as a
    // damaged page.
    const QString emptyPage = ": standard input: it is empty; a page file was expected";
    QTest::newRow("info from an empty standard input")
        << "\"$CLI\" info - < /dev/null" << 1 << QByteArray() << ""
        << "vyxpages-cli info" + emptyPage << QByteArray();
    // A closed descriptor gives the same message as an empty input, although reading from it fails
    // instead of ending at once.
    QTest::newRow("dump from a closed standard input")
        << "\"$CLI\" dump - <&-" << 1 << QByteArray() << ""
        << "vyxpages-cli dump" + emptyPage << QByteArray();
    QTest::newRow("export from an empty standard input")
        << "\"$CLI\" export - -o x.png < /dev/null" << 1 << QByteArray() << ""
        << "vyxpages-cli export" + emptyPage << QByteArray();
    // check answers 2 where the other commands answer 1, because its 1 already means that findings
    // were made.
    QTest::newRow("check from a closed standard input")
        << "\"$CLI\" check - <&-" << 2 << QByteArray() << ""
        << "vyxpages-cli check" + emptyPage << QByteArray();
    QTest::newRow("an empty standard input opens no port")
        << "\"$CLI\" upload - --slot 1 --port /nonexistent/tty < /dev/null" << 1 << QByteArray()
        << ""
        << "vyxpages-cli upload" + emptyPage << QByteArray();
    // The message names what the command reads: build expects JSON here, not a page file.
    QTest::newRow("build from an empty standard input")
        << "\"$CLI\" build - -o x.dat < /dev/null" << 1 << QByteArray() << ""
        << "vyxpages-cli build: standard input: it is empty; a JSON page was expected"
        << QByteArray();
    // The first reading uses up the stream, so a second "-" could only find it empty. The command
    // line is refused before anything is read.
    QTest::newRow("standard input read twice")
        << "\"$CLI\" check - - < page.dat" << 2 << QByteArray() << ""
        << "vyxpages-cli check: - (standard input) is given more than once; it can be read once"
        << QByteArray();
    QTest::newRow("export PNG to standard output")
        << "\"$CLI\" export page.dat -o - --format png" << 0 << QByteArray() << "page.png"
        << "" << QByteArray();
    QTest::newRow("export BMP to standard output")
        << "\"$CLI\" export page.dat --format=bmp -o -" << 0 << QByteArray() << "page.bmp"
        << "" << QByteArray();
    // "-" has no extension to take the picture type from, so --format is needed. Only the
    // beginning of the message is given here.
    QTest::newRow("export to standard output needs a format")
        << "\"$CLI\" export page.dat -o -" << 2 << QByteArray() << ""
        << "vyxpages-cli export: -: " << QByteArray();
    QTest::newRow("a format nobody knows")
        << "\"$CLI\" export page.dat -o - --format gif" << 2 << QByteArray() << ""
        << "vyxpages-cli export: --format \"gif\" is not bmp or png" << QByteArray();
}

void TestCliHabits::namesTextsAndStreams()
{
    QFETCH(QString, script);
    QFETCH(int, status);
    QFETCH(QByteArray, outHolds);
    QFETCH(QString, outEquals);
    QFETCH(QString, error);
    QFETCH(QByteArray, created);
    const Workbench bench;
    const CliRun run = runScript(script, bench.dir());
    // Shows the program's standard error if the status is wrong, which tells more than the two
    // numbers would.
    QVERIFY2(run.status == status, qPrintable(run.err));
    if (!outHolds.isEmpty())
        QVERIFY2(run.out.contains(outHolds), run.out.constData());
    if (!outEquals.isEmpty())
        QVERIFY(run.out == readFileBytes(bench.path(outEquals)));
    // Three cases: an empty expectation means that standard error must be empty, "*" accepts
    // whatever is there, and any other text must begin the one and only line.
    if (error.isEmpty())
        QCOMPARE(run.err, QString());
    else if (error != QLatin1String("*"))
        QVERIFY2(run.errLines().size() == 1 && run.err.startsWith(error), qPrintable(run.err));
    if (!created.isEmpty())
        QVERIFY(bench.holds(created));
    // No terminal control reaches the screen, and "-" is never a file.
    QVERIFY(!outEquals.isEmpty() || !run.out.contains('\x1b'));
    // This holds in every row. Standard output is exempt where it is compared with a file, because
    // the bytes of a page or picture may well include this value.
    QVERIFY(!run.err.contains(QChar(0x1b)));
    QVERIFY(!bench.holds("-"));
    // No hidden file left over from writing under a name the toolkit cannot spell.
    for (const QByteArray& name : bench.names())
        QVERIFY2(!name.startsWith(".vyxpages-"), name.constData());
}

void TestCliHabits::errorPrefixAndStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    // The file name is shared by the rows of four commands; only the prefix in front of it
    // differs.
    const QString noFile = QStringLiteral(": missing.dat: No such file or directory");
    // An input that cannot be read or used: 1, in every command.
    for (const QString command : {"info", "dump"})
        QTest::addRow("%s, missing file", qPrintable(command))
            << QStringList{command, "missing.dat"} << 1 << "vyxpages-cli " + command + noFile;
    QTest::newRow("export, missing file") << QStringList{"export", "missing.dat", "-o", "x.png"}
                                          << 1 << "vyxpages-cli export" + noFile;
    QTest::newRow("upload, missing file") << QStringList{"upload", "missing.dat", "--slot", "1"}
                                          << 1 << "vyxpages-cli upload" + noFile;
    QTest::newRow("build, missing file")
        << QStringList{"build", "missing.json", "-o", "x.dat"} << 1
        << "vyxpages-cli build: missing.json: No such file or directory";
    for (const QString command : {"info", "dump"})
        QTest::addRow("%s, corrupted file", qPrintable(command))
            << QStringList{command, "bad.dat"} << 1
            << "vyxpages-cli " + command + ": bad.dat: " + vyx::PAGE_FILE_CORRUPTED;
    QTest::newRow("export, corrupted file")
        << QStringList{"export", "bad.dat", "-o", "x.png"} << 1
        << "vyxpages-cli export: bad.dat: " + vyx::PAGE_FILE_CORRUPTED;
    QTest::newRow("upload, corrupted file")
        << QStringList{"upload", "bad.dat", "--slot", "1"} << 1
        << "vyxpages-cli upload: bad.dat: " + vyx::PAGE_FILE_CORRUPTED;
    // The message counts fields from 1 and adds the id, so the entry can be found in the JSON by
    // either.
    QTest::newRow("build, not a valid page")
        << QStringList{"build", "bad.json", "-o", "x.dat"} << 1
        << "vyxpages-cli build: bad.json: field 1 (id 23): \"x\" is missing";
    // The folder "no" does not exist. The "*" at the end makes the rest of the text a prefix,
    // which leaves the reason open.
    QTest::newRow("build, output folder missing")
        << QStringList{"build", "page.json", "-o", "no/x.dat"} << 1
        << "vyxpages-cli build: no/x.dat: *";
    // A wrong command line: 2, in every command.
    for (const QString command : {"info", "dump"})
        QTest::addRow("%s, two files", qPrintable(command))
            << QStringList{command, "page.dat", "page.dat"} << 2
            << "vyxpages-cli " + command + ": expected 1 argument(s), got 2. See \"vyxpages-cli " +
                   command + " --help\".";
    // These two commands take no file at all, so a single argument is already one too many.
    for (const QString command : {"ports", "versions"})
        QTest::addRow("%s, an argument", qPrintable(command))
            << QStringList{command, "page.dat"} << 2
            << "vyxpages-cli " + command + ": expected 0 argument(s), got 1. See \"vyxpages-cli " +
                   command + " --help\".";
    QTest::newRow("build, no output") << QStringList{"build", "page.json"} << 2
                                      << "vyxpages-cli build: missing -o FILE.dat. See "
                                         "\"vyxpages-cli build --help\".";
    QTest::newRow("export, no output") << QStringList{"export", "page.dat"} << 2
                                       << "vyxpages-cli export: missing -o OUT.bmp or -o OUT.png. "
                                          "See \"vyxpages-cli export --help\".";
    // The file name is a wrong command line, not a failed export: the type is refused by its
    // ending, with status 2.
    QTest::newRow("export, unknown picture type")
        << QStringList{"export", "page.dat", "-o", "x.gif"} << 2
        << "vyxpages-cli export: x.gif: the picture must end in .bmp or .png, or --format must "
           "name one";
    // 13 is the first number above the highest slot.
    QTest::newRow("upload, slot 13") << QStringList{"upload", "page.dat", "--slot", "13"} << 2
                                     << "vyxpages-cli upload: --slot \"13\" is not a slot from 1 "
                                        "to 12";
    // Starting the program without arguments is a mistake like the others and does not print the
    // help.
    QTest::newRow("no command") << QStringList{} << 2
                                << "vyxpages-cli: missing command. See \"vyxpages-cli help\".";
}

void TestCliHabits::errorPrefixAndStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);
    const Workbench bench;
    const CliRun run = runCli(arguments, bench.dir());
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QByteArray());
    // Comes before first() is called below: a failed comparison returns from the test, so first()
    // never meets an empty list.
    QCOMPARE(run.errLines().size(), 1);
    // The star is only a mark in the table and is cut off before the beginning of the line is
    // compared.
    if (error.endsWith(QLatin1Char('*')))
        QVERIFY2(run.err.startsWith(error.chopped(1)), qPrintable(run.err));
    else
        QCOMPARE(run.errLines().first(), error);
}

void TestCliHabits::helpAll_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outHolds"); // empty: nothing on standard output
    QTest::addColumn<QString>("error");    // empty: nothing on standard error
    const QString cli = QStringLiteral("src/cli/vyxpages-cli");
    // The designer's --help-all adds the toolkit's options, with no display either.
    QTest::newRow("vyxpages --help-all")
        << "src/app/vyxpages" << QStringList{"--help-all"} << 0 << "--platform"
        << "";
    QTest::newRow("vyxpages --help offers it")
        << "src/app/vyxpages" << QStringList{"--help"} << 0 << "--help-all"
        << "";
    QTest::newRow("vyxsim --help-all")
        << "tools/vyxsim/vyxsim" << QStringList{"--help-all"} << 0 << "--save-dir"
        << "";
    // The command line has no toolkit options to show and does not offer it.
    QTest::newRow("vyxpages-cli --help-all")
        << cli << QStringList{"--help-all"} << 2 << ""
        << "vyxpages-cli: unknown option \"--help-all\". See \"vyxpages-cli help\".";
    // The option is refused before the file is looked for. No page.dat is set up for this test,
    // and the error still speaks of the option alone.
    QTest::newRow("vyxpages-cli info F --help-all")
        << cli << QStringList{"info", "page.dat", "--help-all"} << 2 << ""
        << "vyxpages-cli info: Unknown option 'help-all'. See \"vyxpages-cli info --help\".";
}

void TestCliHabits::helpAll()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, outHolds);
    QFETCH(QString, error);
    // Without a platform or display, a program that opened its window system before answering
    // would fail here.
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    const CliRun run = runProgram(builtProgram(program), arguments);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCOMPARE(run.status, status);
    // An empty expectation becomes an empty list, not a list with one empty line, so standard
    // error has to be silent.
    QCOMPARE(run.errLines(), error.isEmpty() ? QStringList() : QStringList{error});
    if (outHolds.isEmpty())
        QCOMPARE(run.out, QByteArray());
    else
        QVERIFY2(run.out.contains(outHolds.toUtf8()), run.out.constData());
}

void TestCliHabits::noDisplayWhateverThePlatform_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("platform"); // QT_QPA_PLATFORM, as a desktop profile sets it
    QTest::addColumn<QStringList>("arguments");
    const QString cli = QStringLiteral("src/cli/vyxpages-cli");
    const QString thermal = QStringLiteral(VYX_EXAMPLES_BUILT "/thermal.dat");
    QTest::newRow("info, Wayland") << cli << QByteArray("wayland") << QStringList{"info", thermal};
    QTest::newRow("info, X11") << cli << QByteArray("xcb") << QStringList{"info", thermal};
    // Qt accepts several platforms separated by semicolons and tries them in turn. export draws a
    // picture, so it has to do that without any of them.
    QTest::newRow("export, Wayland or X11")
        << cli << QByteArray("wayland;xcb") << QStringList{"export", thermal, "-o", "page.png"};
    QTest::newRow("ports, Wayland") << cli << QByteArray("wayland") << QStringList{"ports"};
    QTest::newRow("vyxsim, Wayland")
        << "tools/vyxsim/vyxsim" << QByteArray("wayland") << QStringList{"--version"};
}

// Over ssh or from cron a desktop's platform has no display: a command that
// only reads and writes files runs all the same.
void TestCliHabits::noDisplayWhateverThePlatform()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, platform);
    QFETCH(QStringList, arguments);
    // With both variables gone, neither the Wayland nor the X11 platform finds a server. The
    // commands pass only if they do not depend on the platform named in the environment.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", platform);
    // Runs inside the test's own home, so the page.png that export writes goes there.
    const CliRun run = runProgram(builtProgram(program), arguments, m_home->path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
}

QTEST_MAIN(TestCliHabits)
#include "test_clihabits.moc"
