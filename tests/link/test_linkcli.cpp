// SPDX-License-Identifier: GPL-3.0-or-later
// vyxpages-cli upload and ports, run as a user would, against vyxsim.
#include "link/devicelink.h"
#include "model/definitions.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "render/pagebuilder.h"
#include "shell/folders.h"
#include "shell/settings.h"
#include "simulator.h"
#include "support/cliprocess.h"
#include "support/layoutcases.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace vyx;
using vyx::test::CliRun;
using vyx::test::runCli;
using vyx::test::Simulator;
using vyx::test::TestHome;
using vyx::test::writePortMapping;

// Starts the command-line program as a child process against a simulated instrument, then checks
// its exit status, its two output streams and what the simulator recorded. A fresh home folder
// with a sample page file surrounds every test and data row, so settings, port mappings and page
// files do not pass from one to the next. A test gives the simulator's device path as the port, or
// first writes a mapping that leads a COM name to it. The simulator's own record completes the
// picture: saved blocks show what reached a slot, and an empty report list shows that the program
// stopped before it talked to the instrument.
class TestLinkCli : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void uploadWritesTheSlotsBlock();
    void uploadToADevicePath();
    void uploadFromStandardInput();
    void interruptWhileStandardInputIsRead_data();
    void interruptWhileStandardInputIsRead();
    void unsavedPortChoiceIsAWarning();
    void uploadWarnsOfTheLayoutAndWrites();
    void uploadComparesWithTheVersionsCopy_data();
    void uploadComparesWithTheVersionsCopy();
    void refusedUpload_data();
    void refusedUpload();
    void uploadSendsOnlyAPageStream_data();
    void uploadSendsOnlyAPageStream();
    void portsPrintsTheMapping();
    void portsTellsOfAnUnreadableSettingsFile_data();
    void portsTellsOfAnUnreadableSettingsFile();
    void interruptDuringThePortSearch();
    void severalPagesInOneConnection();
    void twelvePagesStopAtTheSeventh();
    void badMultiPageUploadOpensNoPort_data();
    void badMultiPageUploadOpensNoPort();
    void permissionDeniedNamesTheDevice();
    void deviceGoneBetweenPortsAndUpload_data();
    void deviceGoneBetweenPortsAndUpload();
    void partlyWrittenSlot_data();
    void partlyWrittenSlot();
    void progressOnlyOnATerminal();

private:
    // Set by init and emptied by cleanup. pageFile and m_pageFile depend on it, so neither may be
    // used outside a running test.
    std::unique_ptr<TestHome> m_home;
    // Names a file with the same bytes as m_stream, written anew for every test.
    QString m_pageFile;
    // Created once with the test object and shared by all tests. A test that needs a damaged or
    // longer page changes a copy, so this one stays intact for the comparisons.
    QByteArray m_stream = test::samplePageStream();
    // Page files with different contents, the n-th at pageFile(n).
    QString pageFile(int n);
};

// Builds the file on the first request and returns the same path afterwards, so a test can call it
// once for the arguments and again for the expected bytes. A failure ends the program with qFatal,
// because the bare return inside QVERIFY does not fit a function that returns a string.
QString TestLinkCli::pageFile(int n)
{
    const QString path = m_home->path() + QStringLiteral("/page%1.dat").arg(n);
    if (!QFile::exists(path)) {
        // A different free text keeps every file an intact page of its own.
        Page page;
        QString error;
        const QByteArray json = QStringLiteral(R"({"texts": [{"number": 1, "x": 5, "y": 7,
            "size": 1, "color": 3, "text": "PAGE %1"}]})")
                                    .arg(n)
                                    .toUtf8();
        if (!buildPageFromJson(QJsonDocument::fromJson(json).object(), page, &error))
            qFatal("page %d: %s", n, qPrintable(error));
        QFile file(path);
        // An encoded page has to be 4112 bytes long; another count stops the run here instead of
        // showing up later as a puzzling upload error. The file closes at the end of this block,
        // so its content is complete before the path is handed out.
        if (!file.open(QIODevice::WriteOnly) || file.write(EncodePageFile(page)) != 4112)
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// An unreadable file gives an empty array, which cannot equal a 4112-byte block, so the comparison
// that uses it fails visibly.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Qt Test calls this before every test function and every data row, but after the _data function
// has run. A check that fails here keeps the test itself from running.
void TestLinkCli::init()
{
    m_home = std::make_unique<TestHome>();
    m_pageFile = m_home->path() + QStringLiteral("/page.dat");
    QFile file(m_pageFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file object closes when init returns, so the program started by the test finds the whole
    // page.
    QCOMPARE(file.write(m_stream), m_stream.size());
}

// Runs after a failed test too. Simulators are local to the test functions, so they are gone
// before the home folder is.
void TestLinkCli::cleanup()
{
    m_home.reset();
}

void TestLinkCli::uploadWritesTheSlotsBlock()
{
    Simulator instrument;
    writePortMapping({{5, instrument.devicePath()}});
    const CliRun run = runCli({"upload", m_pageFile, "--slot", "3", "--port", "COM5"});
    QCOMPARE(run.status, 0);
    // The log as it finally reads: the lines before its clear are not repeated.
    QCOMPARE(
        run.outLines(),
        (QStringList{"Selected com port: COM5", "Selected page: Page 3 Ravolux start thermal",
                     "Try to connect to port COM5", "Connected on COM5",
                     "Model found: VYX BT        Serial number: 100042 Version: 1.3.0",
                     "PLEASE WAIT. Do not disconnect the device.", " ", "Page upload finished."}));
    // The whole list is compared, so a write into a second block would fail the test as well as a
    // missing one.
    QCOMPARE(instrument.savedBlocks(), QStringList{"bank1-block203.bin"});
    QCOMPARE(instrument.block(1, 203), m_stream);
    // A port given on the command line is not the user's stored choice.
    QCOMPARE(Settings().comPort(), AUTOSEARCH);
}

// No port mapping is written, as the device path itself serves as the port name. Slot 12 lands in
// block 199 while slot 3 lands in 203: the block comes from a table, not from adding 200 to the
// slot.
void TestLinkCli::uploadToADevicePath()
{
    Simulator instrument;
    const CliRun run =
        runCli({"upload", m_pageFile, "--slot", "12", "--port", instrument.devicePath()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.outLines().first(),
             QStringLiteral("Selected com port: ") + instrument.devicePath());
    QCOMPARE(instrument.block(1, 199), m_stream);
}

// Uses QProcess directly because the page has to be connected to standard input. The file ends by
// itself, so the program sees the end of its input without the test closing a channel.
void TestLinkCli::uploadFromStandardInput()
{
    Simulator instrument;
    QProcess cli;
    cli.setStandardInputFile(m_pageFile);
    cli.start(test::builtProgram(QStringLiteral("src/cli/vyxpages-cli")),
              {"upload", "-", "--slot", "3", "--port", instrument.devicePath()});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    QCOMPARE(instrument.block(1, 203), m_stream);
    // The instrument's record says where the page came from.
    const QStringList slot3 = runCli({"slots"}).outLines().filter(QStringLiteral("Slot 3 "));
    // Exactly one line may speak of the slot; the check also protects first() below, which must
    // not be called on an empty list.
    QCOMPARE(slot3.size(), 1);
    QVERIFY2(slot3.first().contains(QStringLiteral("from standard input")),
             qPrintable(slot3.first()));
}

namespace {

// The system call the main thread of a process waits in; -1 when it runs or
// cannot be told.
long waitingSyscall(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/syscall").arg(pid));
    // The file cannot be opened once the process has gone, or where the system does not offer or
    // allow it. The caller polls, so -1 just means another try.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool number = false;
    // The first field is the number of the system call. For a process that is not blocked the
    // kernel writes the word "running" instead, which fails the conversion and gives -1.
    const long call = file.readAll().split(' ').first().trimmed().toLong(&number);
    return number ? call : -1;
}

} // namespace

void TestLinkCli::interruptWhileStandardInputIsRead_data()
{
    QTest::addColumn<bool>("pending"); // Ctrl+C came before the program could take it
    QTest::newRow("while it waits") << false;
    QTest::newRow("as the command starts") << true;
}

// Both rows must end alike: status 130, one message and an untouched instrument. They differ in
// who delivers the signal, the test once the program waits or the child itself before the program
// is loaded.
void TestLinkCli::interruptWhileStandardInputIsRead()
{
    QFETCH(bool, pending);
    Simulator instrument;
    // Standard input is a pipe that stays open and empty.
    QProcess cli;
    if (pending) {
        // The modifier runs in the child between fork and exec. The signal mask and a pending
        // signal both survive exec, so the program begins with SIGINT already waiting for it.
        cli.setChildProcessModifier([] {
            sigset_t interrupt;
            sigemptyset(&interrupt);
            sigaddset(&interrupt, SIGINT);
            // Blocking has to come before the raise; otherwise the default action of SIGINT would
            // end the child before it became the program.
            sigprocmask(SIG_BLOCK, &interrupt, nullptr);
            ::raise(SIGINT);
        });
    }
    // The first page is a readable file and the second is standard input, so an intact page is
    // already named while the program waits for the other. Nothing may be written for either.
    cli.start(test::builtProgram(QStringLiteral("src/cli/vyxpages-cli")),
              {"upload", m_pageFile, "--slot", "1", "-", "--slot", "2", "--port",
               instrument.devicePath()});
    QVERIFY(cli.waitForStarted());
    if (!pending) {
        // Sending the signal only when the main thread waits in ppoll keeps this row apart from
        // the one where Ctrl+C comes at the start. A fixed delay could not tell the two moments
        // apart on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(waitingSyscall(cli.processId()), long(SYS_ppoll), 15000);
        QCOMPARE(::kill(pid_t(cli.processId()), SIGINT), 0);
    }
    // The input pipe is not closed, so the program cannot finish by reading to its end; without a
    // working interrupt this wait runs out.
    QVERIFY(cli.waitForFinished(15000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    // 130 is 128 + 2, the number of SIGINT, as a shell reports it. The check above shows that the
    // program returned this itself and was not ended by the signal.
    QCOMPARE(cli.exitCode(), 130);
    QCOMPARE(QString::fromLocal8Bit(cli.readAllStandardError()),
             QStringLiteral("vyxpages-cli upload: Operation aborted... before the upload started; "
                            "nothing was written.\n"));
    // No port was opened.
    QCOMPARE(instrument.reports(), QStringList());
}

// The search stores the port it found; when it cannot, the upload still counts.
void TestLinkCli::unsavedPortChoiceIsAWarning()
{
    Simulator instrument;
    writePortMapping({{5, instrument.devicePath()}});
    const QString settings = Settings::defaultPath();
    // Holds the lock file that belongs to the settings file for the whole run, so the program
    // cannot save. tryLock(0) does not wait: a lock already taken by someone else fails the test
    // at once.
    QLockFile otherProgram(settings + QStringLiteral(".lock"));
    QVERIFY(otherProgram.tryLock(0));
    // Without --port the program searches, finds the instrument behind COM5 and wants to store
    // that choice, which is the save that the lock prevents.
    const CliRun run = runCli({"upload", m_pageFile, "--slot", "3"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.outLines().last(), QStringLiteral("Page upload finished."));
    QCOMPARE(run.errLines(),
             QStringList{"vyxpages-cli upload: warning: The settings file " + settings +
                         " cannot be written: another program has held its lock file " + settings +
                         ".lock for 5 seconds. The changed settings are not saved."});
    QCOMPARE(instrument.block(1, 203), m_stream);
    // The lock is let go before the settings are read back. AUTOSEARCH then shows that the port
    // found by the search was not stored.
    otherProgram.unlock();
    QCOMPARE(Settings().comPort(), AUTOSEARCH);
}

// An overlap in the layout is worth a warning, not a refusal: the status stays 0, and block 202
// must hold the file's bytes unchanged.
void TestLinkCli::uploadWarnsOfTheLayoutAndWrites()
{
    Page page;
    test::layoutCase(QStringLiteral("field over the thermal assist, order changes")).build(page);
    const QByteArray stream = EncodePageFile(page);
    const QString path = m_home->path() + QStringLiteral("/overlap.dat");
    test::writeFileBytes(path, stream);
    Simulator instrument;
    const CliRun run = runCli({"upload", path, "--slot", "2", "--port", instrument.devicePath()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.errLines(), QStringList{"vyxpages-cli upload: warning: " + path +
                                         ": VF02 Thermal assist overlaps VF01 Altimeter 1"});
    QCOMPARE(run.outLines().last(), QStringLiteral("Page upload finished."));
    QCOMPARE(instrument.block(1, 202), stream);
}

void TestLinkCli::uploadComparesWithTheVersionsCopy_data()
{
    QTest::addColumn<QString>("deviceFirmware");
    QTest::addColumn<QByteArray>("versionsCopy"); // empty: none
    QTest::addColumn<bool>("notice");
    const QByteArray copy = "[Velmora]\nVyxPages=1.2.0\nVyxFirmware=1.3\n";
    // In the second part of the version 2 is less than 3, so 1.2.3 is older than 1.3. In the next
    // row 30 is greater than 3, so 1.30 is not older although the text starts the same way.
    QTest::newRow("1.2.3 before 1.3") << "1.2.3" << copy << true;
    QTest::newRow("1.30 not before 1.3") << "1.30" << copy << false;
    // Even a very low firmware number gives no notice when there is nothing to compare it with.
    QTest::newRow("no copy") << "0.1" << QByteArray() << false;
}

void TestLinkCli::uploadComparesWithTheVersionsCopy()
{
    QFETCH(QString, deviceFirmware);
    QFETCH(QByteArray, versionsCopy);
    QFETCH(bool, notice);
    // An empty value means that no file is made at all, which is a different case from an empty
    // file.
    if (!versionsCopy.isEmpty()) {
        const QString path = foldersUnder(m_home->documentsDir()).versionsFile;
        // The folder for the file may not exist yet in a fresh home, and opening a file does not
        // create its folders.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(versionsCopy);
    }
    Simulator instrument({"--firmware", deviceFirmware});
    const CliRun run =
        runCli({"upload", m_pageFile, "--slot", "1", "--port", instrument.devicePath()});
    QCOMPARE(run.status, 0);
    const QString model =
        "Model found: VYX BT        Serial number: 100042 Version: " + deviceFirmware;
    const QStringList lines = run.outLines();
    const qsizetype identified = lines.indexOf(model);
    // indexOf gives -1 for a missing line, so this check has to pass before the line after it is
    // looked up. The model line cannot come first either, as the log starts with the chosen port.
    QVERIFY(identified > 0);
    // Comparing the outcome with `notice` tests both directions: the text must follow the model
    // line directly when it is expected, and must not stand there otherwise.
    QCOMPARE(lines.at(identified + 1) ==
                 "NEW VELMORA VYX FIRMWARE AVAILABLE. Please visit Velmora web site.",
             notice);
}

// Status 2 marks arguments that are wrong in themselves, status 1 those that are well formed but
// name a file or a port that cannot be used.
void TestLinkCli::refusedUpload_data()
{
    // The words PAGE, CORRUPT and PIPE are needed because this function runs before init, when the
    // home folder and its files do not exist yet.
    QTest::addColumn<QStringList>("arguments"); // after "upload"; PAGE stands for the page file
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("lastLine"); // of standard output, empty for none
    QTest::newRow("slot 0") << QStringList{"PAGE", "--slot", "0"} << 2 << QString();
    QTest::newRow("slot 13") << QStringList{"PAGE", "--slot", "13"} << 2 << QString();
    QTest::newRow("slot not a number") << QStringList{"PAGE", "--slot", "x"} << 2 << QString();
    // Many number parsers would read this value and the next two as 5. Only the plain spelling of
    // a slot number is to be taken.
    QTest::newRow("slot with a blank") << QStringList{"PAGE", "--slot", " 5"} << 2 << QString();
    QTest::newRow("slot with a plus") << QStringList{"PAGE", "--slot", "+5"} << 2 << QString();
    QTest::newRow("slot with a leading zero")
        << QStringList{"PAGE", "--slot", "05"} << 2 << QString();
    QTest::newRow("no slot") << QStringList{"PAGE"} << 2 << QString();
    QTest::newRow("no file") << QStringList{"--slot", "1"} << 2 << QString();
    QTest::newRow("unknown port name")
        << QStringList{"PAGE", "--slot", "1", "--port", "COM101"} << 2 << QString();
    QTest::newRow("relative device name")
        << QStringList{"PAGE", "--slot", "1", "--port", "ttyUSB0"} << 2 << QString();
    QTest::newRow("missing file") << QStringList{"/nonexistent.dat", "--slot", "1"} << 1
                                  << QString();
    QTest::newRow("corrupted file") << QStringList{"CORRUPT", "--slot", "1"} << 1 << QString();
    // Refused at once: a pipe without a writer would hold the command for ever.
    QTest::newRow("named pipe") << QStringList{"PIPE", "--slot", "1"} << 1 << QString();
    // /dev/zero has no end, so a program that tried to read it whole would not come back.
    QTest::newRow("device") << QStringList{"/dev/zero", "--slot", "1"} << 1 << QString();
    // The one row that gets as far as the port. COM9 is not in the mapping the test writes, and
    // the log on standard output ends with advice for the user.
    QTest::newRow("no instrument")
        << QStringList{"PAGE", "--slot", "1", "--port", "COM9"} << 1
        << QStringLiteral(
               "Please verify the connection cable and set instrument to VyxTools mode.");
}

void TestLinkCli::refusedUpload()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, lastLine);
    // Only names of this mapping open anything, whatever devices the machine has.
    writePortMapping({{1, QStringLiteral("/nonexistent/tty")}});
    QByteArray corrupted = m_stream;
    // Flips the lowest bit of one byte. The length stays right, so the damage shows only when the
    // content is checked against its digest.
    corrupted[100] = char(corrupted[100] ^ 1);
    const QString corruptFile = m_home->path() + QStringLiteral("/corrupt.dat");
    QFile file(corruptFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(corrupted);
    file.close();
    const QString pipe = m_home->path() + QStringLiteral("/pipe.dat");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The anchors limit the replacement to arguments that are exactly the placeholder, so a path
    // that happens to contain the word is left alone.
    arguments.replaceInStrings(QRegularExpression("^PAGE$"), m_pageFile);
    arguments.replaceInStrings(QRegularExpression("^CORRUPT$"), corruptFile);
    arguments.replaceInStrings(QRegularExpression("^PIPE$"), pipe);

    const CliRun run = runCli(QStringList{"upload"} + arguments);
    QCOMPARE(run.status, status);
    // last() may not be called on an empty list, so no output is turned into an empty string, the
    // same value the rows use for it.
    QCOMPARE(run.outLines().isEmpty() ? QString() : run.outLines().last(), lastLine);
    // A refusal without a log must at least give its reason on standard error.
    if (lastLine.isEmpty())
        QVERIFY(!run.err.isEmpty());
    if (arguments.contains(pipe) || arguments.contains(QStringLiteral("/dev/zero")))
        QVERIFY2(run.err.contains(QStringLiteral("It is not a regular file")), qPrintable(run.err));
}

void TestLinkCli::uploadSendsOnlyAPageStream_data()
{
    QTest::addColumn<int>("bytes"); // before the digest, which matches them
    // The digest is added later, so the room for it is taken off here and the finished file has
    // 65536 bytes.
    QTest::newRow("64 KiB") << 64 * 1024 - DIGEST_BYTES;
    QTest::newRow("one byte more than a page") << PAGE_BYTES + 1;
}

void TestLinkCli::uploadSendsOnlyAPageStream()
{
    QFETCH(int, bytes);
    // Takes the page without its digest and fills it up with 0xFF to the wanted length. The digest
    // added next fits this longer content, so the length is the only thing wrong with the file.
    QByteArray content = m_stream.left(PAGE_BYTES).leftJustified(bytes, '\xFF');
    content += pageDigest(content);
    const QString path = m_home->path() + QStringLiteral("/long.dat");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    Simulator instrument;
    // The port is a working one, so the refusal can only come from the file.
    writePortMapping({{5, instrument.devicePath()}});

    const CliRun run = runCli({"upload", path, "--slot", "1", "--port", "COM5"});
    QCOMPARE(run.status, 1);
    // Not even the first log line may appear: the file is refused before the upload begins.
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err.trimmed(), "vyxpages-cli upload: " + path + ": " + PAGE_FILE_CORRUPTED);
    QCOMPARE(instrument.reports(), QStringList());
}

void TestLinkCli::portsPrintsTheMapping()
{
    Simulator instrument;
    // The names are listed by number, COM2 before COM10; sorted as text they would stand the other
    // way round. A device that is missing is reported in its line and does not change the exit
    // status.
    writePortMapping({{2, QStringLiteral("/nonexistent/ttyUSB1")}, {10, instrument.devicePath()}});
    const CliRun run = runCli({"ports"});
    QCOMPARE(run.status, 0);
    // A pseudo-terminal has no description of its own.
    QCOMPARE(run.outLines(), (QStringList{"COM2 -> /nonexistent/ttyUSB1: not present",
                                          "COM10 -> " + instrument.devicePath() + ": can open"}));
    QCOMPARE(run.err, QString());
    // Listing opens nothing.
    QCOMPARE(instrument.reports(), QStringList());
}

void TestLinkCli::portsTellsOfAnUnreadableSettingsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a folder") << "folder"
                              << "it is not a regular file";
    QTest::newRow("a named pipe") << "pipe"
                                  << "it is not a regular file";
    QTest::newRow("a link to itself") << "link loop"
                                      << "Too many levels of symbolic links";
    QTest::newRow("no permission") << "no permission"
                                   << "Permission denied";
}

// Its [Ports] section may be what the user expects to see: the defaults are
// not passed off as the mapping without a word.
void TestLinkCli::portsTellsOfAnUnreadableSettingsFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    const QString path = Settings::defaultPath();
    const QByteArray name = QFile::encodeName(path);
    // Creates the folder around the settings file but not the file, so that the steps below can
    // put something else under its name.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    // A link that points to its own name cannot be resolved; the system gives up with the error
    // text the row expects.
    if (kind == QLatin1String("link loop"))
        QCOMPARE(::symlink(name.constData(), name.constData()), 0);
    if (kind == QLatin1String("no permission")) {
        // Permission bits do not stop root from reading, so the row could not show the warning.
        if (::geteuid() == 0)
            QSKIP("root reads a file without read permission");
        // Writes a real mapping first and then takes the read permission away. The file exists and
        // holds what the user expects, but the program cannot get at it.
        writePortMapping({{5, QStringLiteral("/dev/ttyUSB0")}});
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    }

    const CliRun run = runCli({"ports"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.errLines(), QStringList{"vyxpages-cli ports: warning: The settings file " + path +
                                         " cannot be read: " + problem +
                                         ". The default settings are used until it can be."});
}

// Ctrl+C while the ports are searched is the user's abort, not a missing cable.
void TestLinkCli::interruptDuringThePortSearch()
{
    // Every name leads to an instrument that never answers, so the search
    // lasts long past the interrupt.
    Simulator silent({"--silent"});
    QMap<int, QString> mapping;
    // All hundred names lead to the same silent device, so each attempt has to wait for an answer
    // that does not come.
    for (int n = 1; n <= 100; ++n)
        mapping.insert(n, silent.devicePath());
    writePortMapping(mapping);
    QProcess cli;
    cli.start(test::builtProgram(QStringLiteral("src/cli/vyxpages-cli")),
              {"upload", m_pageFile, "--slot", "1", "--port", "Autosearch"});
    QVERIFY(cli.waitForStarted());
    // The search waits for COM1's answer.
    QVERIFY(silent.waitForReports(QStringLiteral("VID"), 1));
    // Sent only after the simulator has reported the identity request, so the interrupt falls into
    // the search and not into the program's start.
    QCOMPARE(::kill(pid_t(cli.processId()), SIGINT), 0);
    QVERIFY(cli.waitForFinished(15000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 130);
    const QStringList err =
        QString::fromLocal8Bit(cli.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    // Only the last line is compared in full. The check below covers all of them, since an aborted
    // search must not also be reported as a missing device.
    QCOMPARE(err.last(), QStringLiteral("vyxpages-cli upload: Operation aborted... during the "
                                        "search for the instrument; nothing was written."));
    QVERIFY(!err.join('\n').contains(QStringLiteral("Device not found")));
    // No write sentence may have reached the instrument.
    QVERIFY(silent.reports().filter(QStringLiteral("WMM")).isEmpty());
}

void TestLinkCli::severalPagesInOneConnection()
{
    Simulator instrument;
    writePortMapping({{1, instrument.devicePath()}});
    // The slots are given out of order, 5, 1, 12, and go to blocks 210, 201 and 199. Log and
    // summary must keep the order of the command line rather than sort it.
    const CliRun run = runCli({"upload", pageFile(1), "--slot", "5", pageFile(2), "--slot", "1",
                               pageFile(3), "--slot", "12", "--port", "COM1"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(instrument.block(1, 210), readAll(pageFile(1)));
    QCOMPARE(instrument.block(1, 201), readAll(pageFile(2)));
    QCOMPARE(instrument.block(1, 199), readAll(pageFile(3)));
    // One identity request for three pages shows that the instrument was identified once and the
    // connection then reused.
    QCOMPARE(instrument.reports().count(QStringLiteral("VID")), 1);
    const QStringList log = run.outLines();
    QCOMPARE(log.mid(0, 4),
             (QStringList{"Selected com port: COM1", "Selected page: Page 5 Ravolux goal thermal",
                          "Selected page: Page 1 Ravolux flight thermal",
                          "Selected page: Page 12 Map"}));
    QCOMPARE(log.mid(log.size() - 4),
             (QStringList{" ", "Writing page3.dat into Page 12 Map", "Page upload finished.",
                          "Written: slots 5, 1, 12."}));
}

void TestLinkCli::twelvePagesStopAtTheSeventh()
{
    // A sentence carries up to 110 bytes, so 4112 bytes take 37 full sentences and one of 42
    // bytes, 38 in all. After 6 * 38 = 228 of them the instrument disappears, just as slot 7
    // begins.
    Simulator instrument({"--vanish-after", "228"}); // 6 pages of 38 sentences
    QStringList arguments{"upload"};
    for (int slot = 1; slot <= 12; ++slot)
        arguments << pageFile(slot) << QStringLiteral("--slot") << QString::number(slot);
    const CliRun run = runCli(arguments + QStringList{"--port", instrument.devicePath()});
    QCOMPARE(run.status, 1);
    // PAGES counts from 0 and slots from 1, hence the subtraction.
    for (int slot = 1; slot <= 6; ++slot)
        QCOMPARE(instrument.block(1, PAGES[slot - 1].ADDR), readAll(pageFile(slot)));
    QCOMPARE(instrument.savedBlocks().size(), 6);
    // Slot 7's first sentence went out: it may have reached the slot.
    const QString summary = "Written: slots 1, 2, 3, 4, 5, 6. Written in part: slot 7 (0 of 4112 "
                            "bytes). Not touched: slots 8, 9, 10, 11, 12.";
    QCOMPARE(run.outLines().last(), summary);
    // The error names the slot that failed and then repeats the summary, so a user who sees only
    // standard error still learns which slots were written.
    QCOMPARE(run.errLines(), QStringList{"vyxpages-cli upload: Failed to write device... while "
                                         "writing slot 7 (Page 7 Ravotrek cross "
                                         "thermal). " +
                                         summary});
}

void TestLinkCli::badMultiPageUploadOpensNoPort_data()
{
    QTest::addColumn<QStringList>("arguments"); // after "upload"; FILEn stands for page file n
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("repeated slot")
        << QStringList{"FILE1", "--slot", "4", "FILE2", "--slot", "7", "FILE3", "--slot", "4"} << 2
        << "slot 4 is given twice";
    QTest::newRow("file without a slot")
        << QStringList{"FILE1", "--slot", "1", "FILE2"} << 2
        << "every page file needs its own --slot: 2 file(s), 1 slot(s)";
    QTest::newRow("second slot out of range")
        << QStringList{"FILE1", "--slot", "1", "FILE2", "--slot", "13"} << 2
        << "--slot \"13\" is not a slot from 1 to 12";
    QTest::newRow("missing second file")
        << QStringList{"FILE1", "--slot", "1", "/nonexistent/page.dat", "--slot", "2"} << 1
        << "/nonexistent/page.dat: ";
    // The first two files are good and only the last is damaged, yet nothing may be sent: all
    // files have to be checked before the port is opened.
    QTest::newRow("corrupted third file")
        << QStringList{"FILE1", "--slot", "1", "FILE2", "--slot", "2", "CORRUPT", "--slot", "3"}
        << 1 << "corrupt.dat: ";
    QTest::newRow("unknown option") << QStringList{"FILE1", "--slot", "1", "--speed", "9600"} << 2
                                    << "vyxpages-cli upload: Unknown option 'speed'.";
}

void TestLinkCli::badMultiPageUploadOpensNoPort()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);
    Simulator instrument;
    QByteArray corrupted = m_stream;
    corrupted[100] = char(corrupted[100] ^ 1);
    const QString corruptFile = m_home->path() + QStringLiteral("/corrupt.dat");
    QFile file(corruptFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(corrupted);
    file.close();
    // The placeholders are resolved here because the files need the home folder of this test.
    // FILE2, for example, becomes pageFile(2).
    for (QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("FILE")))
            argument = pageFile(argument.mid(4).toInt());
        else if (argument == QLatin1String("CORRUPT"))
            argument = corruptFile;
    }

    // The port added at the end is a working one, so an empty report list means that the program
    // chose not to open it.
    const CliRun run =
        runCli(QStringList{"upload"} + arguments + QStringList{"--port", instrument.devicePath()});
    QCOMPARE(run.status, status);
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.err.contains(error), qPrintable(run.err));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(instrument.reports(), QStringList());
}

void TestLinkCli::permissionDeniedNamesTheDevice()
{
    // Root opens any device, so as root the program runs as "nobody", from a
    // folder that user may read.
    QStringList runAs;
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("running as root without setpriv (util-linux): no way to run the program as a "
                  "user whom the closed device refuses");
        // Dropping the supplementary groups matters as well as the user and group: one of root's
        // groups could otherwise still give access.
        runAs = QStringList{setpriv, "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    }
    QTemporaryDir shared;
    const QString program = shared.filePath(QStringLiteral("vyxpages-cli"));
    const QString page = shared.filePath(QStringLiteral("page.dat"));
    // The program and the page are copied because the build folder and the test home may be closed
    // to the other user.
    QVERIFY(QFile::copy(test::builtProgram(QStringLiteral("src/cli/vyxpages-cli")), program));
    QVERIFY(QFile::copy(m_pageFile, page));
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto enterable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // A temporary folder is open to its owner alone, so it has to be opened for reading and
    // entering. The owner keeps the right to write, which removing the folder's content requires.
    QVERIFY(QFile::setPermissions(shared.path(), readable | enterable | QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(program, readable | enterable));
    QVERIFY(QFile::setPermissions(page, readable));

    Simulator instrument;
    const QString device = instrument.devicePath();
    // Takes all permissions from the device after the simulator has opened it. Permissions are
    // checked on opening, so the simulator keeps its end and only the program is refused.
    QVERIFY(QFile::setPermissions(device, {}));
    const QStringList upload{program, "upload", page, "--slot", "1", "--port", device};
    // As an ordinary user the program is started directly, and mid(1) drops its own path from the
    // list. As root setpriv is started instead and gets the whole list, path included, as the
    // command to run.
    const CliRun run = runAs.isEmpty() ? test::runProgram(program, upload.mid(1))
                                       : test::runProgram(runAs.first(), runAs.mid(1) + upload);

    QCOMPARE(run.status, 1);
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.err.startsWith("vyxpages-cli upload: Permission denied on " + device + ": "),
             qPrintable(run.err));
    QVERIFY2(run.err.contains("mode 000"), qPrintable(run.err));
    // The uploader log says it too; no cable advice sends the user the wrong way.
    QCOMPARE(
        run.outLines().mid(2),
        (QStringList{"Try to connect to port " + device,
                     run.errLines().first().mid(QStringLiteral("vyxpages-cli upload: ").size()),
                     STATUS_NOT_CON}));
    QCOMPARE(instrument.reports(), QStringList());
}

void TestLinkCli::deviceGoneBetweenPortsAndUpload_data()
{
    QTest::addColumn<bool>("keepMapping"); // false: the name maps to nothing any more
    QTest::addColumn<QString>("error");    // DEVICE stands for the device path
    QTest::newRow("device unplugged")
        << true << "DEVICE (COM3) is not there: the device has gone or is not plugged in.";
    QTest::newRow("name no longer mapped") << false << "COM3 maps to no serial device.";
}

void TestLinkCli::deviceGoneBetweenPortsAndUpload()
{
    QFETCH(bool, keepMapping);
    QFETCH(QString, error);
    // A link of our own stands for the device, so that its going away cannot
    // hand its name to another test's pseudo-terminal.
    Simulator instrument;
    const QString device = m_home->path() + QStringLiteral("/ttyVYX0");
    QVERIFY(QFile::link(instrument.devicePath(), device));
    writePortMapping({{3, device}});
    // Shows that the link works before it is removed, so the later failure comes from the removal
    // and not from a bad setup.
    QCOMPARE(runCli({"ports"}).outLines(), QStringList{"COM3 -> " + device + ": can open"});

    // Removes the link alone; the simulator runs on and can still show that nothing reached it.
    QVERIFY(QFile::remove(device));
    // The new mapping names COM4 only, so COM3 leads nowhere even though a usable device exists.
    if (!keepMapping)
        writePortMapping({{4, instrument.devicePath()}});
    const CliRun run = runCli({"upload", m_pageFile, "--slot", "1", "--port", "COM3"});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.errLines(),
             QStringList{"vyxpages-cli upload: " + error.replace(QLatin1String("DEVICE"), device)});
    QCOMPARE(run.outLines().last(), VERIFY_REQUEST);
    QCOMPARE(instrument.reports(), QStringList());
}

void TestLinkCli::partlyWrittenSlot_data()
{
    QTest::addColumn<QStringList>("simulator");
    QTest::addColumn<int>("pages");      // to slots 1, 3, 5; slot 3 is written in part
    QTest::addColumn<bool>("interrupt"); // Ctrl+C once the instrument stopped answering
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("verdict");
    const QString failed = QStringLiteral("Failed to write device...");
    const QString aborted = QStringLiteral("Operation aborted...");
    // Waits out the reply time-out.
    QTest::newRow("one page, silent after 20")
        << QStringList{"--stop-after", "20"} << 1 << false << 1 << failed;
    QTest::newRow("one page, gone after 20")
        << QStringList{"--vanish-after", "20"} << 1 << false << 1 << failed;
    QTest::newRow("one page, Ctrl+C after 20")
        << QStringList{"--stop-after", "20"} << 1 << true << 130 << aborted;
    // The first page takes 38 answers, which leaves 20 for the second: 58 - 38 = 20 sentences of
    // 110 bytes, or 2200 bytes in slot 3.
    QTest::newRow("three pages, gone after 38 + 20")
        << QStringList{"--vanish-after", "58"} << 3 << false << 1 << failed;
    QTest::newRow("three pages, Ctrl+C after 38 + 20")
        << QStringList{"--stop-after", "58"} << 3 << true << 130 << aborted;
}

void TestLinkCli::partlyWrittenSlot()
{
    QFETCH(QStringList, simulator);
    QFETCH(int, pages);
    QFETCH(bool, interrupt);
    QFETCH(int, status);
    QFETCH(QString, verdict);
    Simulator instrument(simulator);
    QStringList arguments{"upload"};
    // Slot 3 is the one cut short in both cases. With three pages there is also a finished slot
    // before it and an untouched one after it.
    const QList<int> targets = pages == 1 ? QList<int>{3} : QList<int>{1, 3, 5};
    for (const int slot : targets)
        arguments << pageFile(slot) << "--slot" << QString::number(slot);
    arguments << "--port" << instrument.devicePath();

    CliRun run;
    if (interrupt) {
        QProcess cli;
        cli.start(test::builtProgram(QStringLiteral("src/cli/vyxpages-cli")), arguments);
        QVERIFY(cli.waitForStarted());
        // The instrument has left a sentence unanswered.
        QTRY_VERIFY_WITH_TIMEOUT(!instrument.reports()
                                      .filter(QRegularExpression(QStringLiteral("^IGNORED WMM ")))
                                      .isEmpty(),
                                 15000);
        // By now the instrument has answered its last sentence and ignored the next, so the count
        // of written bytes is settled at 2200 when Ctrl+C arrives.
        QCOMPARE(::kill(pid_t(cli.processId()), SIGINT), 0);
        QVERIFY(cli.waitForFinished(15000));
        // -1 stands for a program that crashed or was ended by the signal; it matches none of the
        // expected statuses.
        run.status = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
        run.out = cli.readAllStandardOutput();
        run.err = QString::fromLocal8Bit(cli.readAllStandardError());
    } else {
        run = runCli(arguments);
    }
    QCOMPARE(run.status, status);
    const QString partly = QStringLiteral(
        "Slot 3 now holds a partly written page (2200 of 4112 bytes). Write it again before "
        "flying.");
    const QString failure = QStringLiteral("vyxpages-cli upload: ") + verdict +
                            QStringLiteral(" while writing slot 3 (Page 3 Ravolux start thermal).");
    const QStringList out = run.outLines();
    // A single page ends with the verdict and the state of its slot. Several pages add a summary
    // to the log, and on standard error that summary takes the place of the slot's own sentence.
    if (pages == 1) {
        QCOMPARE(out.mid(out.size() - 2), (QStringList{verdict, partly}));
        QCOMPARE(run.errLines(), QStringList{failure + ' ' + partly});
    } else {
        const QString summary = QStringLiteral(
            "Written: slot 1. Written in part: slot 3 (2200 of 4112 bytes). Not touched: slot 5.");
        QCOMPARE(out.mid(out.size() - 3), (QStringList{verdict, partly, summary}));
        QCOMPARE(run.errLines(), QStringList{failure + ' ' + summary});
        QCOMPARE(instrument.block(1, PAGES[0].ADDR), readAll(pageFile(1)));
    }
    // Only the acknowledged 2200 bytes are compared. What the rest of the block holds is left
    // open.
    QCOMPARE(instrument.block(1, PAGES[2].ADDR).left(2200), readAll(pageFile(3)).left(2200));
}

void TestLinkCli::progressOnlyOnATerminal()
{
    Simulator instrument;
    const QStringList upload{"upload", m_pageFile, "--slot",
                             "3",      "--port",   instrument.devicePath()};
    // Here the output goes into a pipe, so the counter must be missing from it; the word "bytes"
    // serves as its mark.
    const CliRun plain = runCli(upload);
    QCOMPARE(plain.status, 0);
    QCOMPARE(plain.err, QString());
    QVERIFY(!plain.out.contains("bytes"));

    // script(1) gives the program a terminal for its output.
    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    if (script.isEmpty())
        QSKIP("script (util-linux) is not installed: no terminal to show progress on");
    QStringList quoted;
    for (const QString& argument :
         QStringList{test::builtProgram(QStringLiteral("src/cli/vyxpages-cli"))} + upload)
        quoted << "'" + argument + "'";
    // The option e passes on the program's exit status, without which the next check would test
    // script itself; q leaves out script's own messages, and /dev/null takes the recording.
    const CliRun onTerminal = test::runProgram(script, {"-qfec", quoted.join(' '), "/dev/null"});
    QCOMPARE(onTerminal.status, 0);
    // A carriage return and the erase sequence let every count overwrite the one before. 110 is
    // the count after the first sentence, and 1870 below is the count after 17 of them.
    QVERIFY2(onTerminal.out.contains("\r\033[Kslot 3: 110 / 4112 bytes"),
             onTerminal.out.constData());
    QVERIFY(onTerminal.out.contains("\r\033[Kslot 3: 1870 / 4112 bytes"));
    // After the last count the line is erased once more, so the log line that follows does not run
    // into what is left of the counter.
    QVERIFY(
        onTerminal.out.contains("\r\033[Kslot 3: 4112 / 4112 bytes\r\033[KPage upload finished."));
}

QTEST_MAIN(TestLinkCli)
#include "test_linkcli.moc"
