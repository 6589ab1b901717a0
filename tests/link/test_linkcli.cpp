// vyxpages-cli upload and ports, run as a user would, against vyxsim.
#include "shell/folders.h"
#include "shell/settings.h"
#include "simulator.h"
#include "support/cliprocess.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace vyx;
using vyx::test::CliRun;
using vyx::test::runCli;
using vyx::test::Simulator;
using vyx::test::TestHome;
using vyx::test::writePortMapping;

class TestLinkCli : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void uploadWritesTheSlotsBlock();
    void uploadToADevicePath();
    void uploadComparesWithTheVersionsCopy_data();
    void uploadComparesWithTheVersionsCopy();
    void refusedUpload_data();
    void refusedUpload();
    void portsPrintsTheMapping();

private:
    std::unique_ptr<TestHome> m_home;
    QString m_pageFile;
    QByteArray m_stream = test::samplePageStream();
};

void TestLinkCli::init()
{
    m_home = std::make_unique<TestHome>();
    m_pageFile = m_home->path() + QStringLiteral("/page.dat");
    QFile file(m_pageFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(m_stream), m_stream.size());
}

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
    QCOMPARE(instrument.savedBlocks(), QStringList{"bank1-block203.bin"});
    QCOMPARE(instrument.block(1, 203), m_stream);
    // A port given on the command line is not the user's stored choice.
    QCOMPARE(Settings().comPort(), AUTOSEARCH);
}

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

void TestLinkCli::uploadComparesWithTheVersionsCopy_data()
{
    QTest::addColumn<QString>("deviceFirmware");
    QTest::addColumn<QByteArray>("versionsCopy"); // empty: none
    QTest::addColumn<bool>("notice");
    const QByteArray copy = "[Velmora]\nVyxPages=1.2.0\nVyxFirmware=1.3\n";
    QTest::newRow("1.2.3 before 1.3") << "1.2.3" << copy << true;
    QTest::newRow("1.30 not before 1.3") << "1.30" << copy << false;
    QTest::newRow("no copy") << "0.1" << QByteArray() << false;
}

void TestLinkCli::uploadComparesWithTheVersionsCopy()
{
    QFETCH(QString, deviceFirmware);
    QFETCH(QByteArray, versionsCopy);
    QFETCH(bool, notice);
    if (!versionsCopy.isEmpty()) {
        const QString path = foldersUnder(m_home->documentsDir()).versionsFile;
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
    QVERIFY(identified > 0);
    QCOMPARE(lines.at(identified + 1) ==
                 "NEW VELMORA VYX FIRMWARE AVAILABLE. Please visit Velmora web site.",
             notice);
}

void TestLinkCli::refusedUpload_data()
{
    QTest::addColumn<QStringList>("arguments"); // after "upload"; PAGE stands for the page file
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("lastLine"); // of standard output, empty for none
    QTest::newRow("slot 0") << QStringList{"PAGE", "--slot", "0"} << 2 << QString();
    QTest::newRow("slot 13") << QStringList{"PAGE", "--slot", "13"} << 2 << QString();
    QTest::newRow("slot not a number") << QStringList{"PAGE", "--slot", "x"} << 2 << QString();
    QTest::newRow("no slot") << QStringList{"PAGE"} << 2 << QString();
    QTest::newRow("no file") << QStringList{"--slot", "1"} << 2 << QString();
    QTest::newRow("unknown port name")
        << QStringList{"PAGE", "--slot", "1", "--port", "COM101"} << 2 << QString();
    QTest::newRow("relative device name")
        << QStringList{"PAGE", "--slot", "1", "--port", "ttyUSB0"} << 2 << QString();
    QTest::newRow("missing file") << QStringList{"/nonexistent.dat", "--slot", "1"} << 1
                                  << QString();
    QTest::newRow("corrupted file") << QStringList{"CORRUPT", "--slot", "1"} << 1 << QString();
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
    corrupted[100] = char(corrupted[100] ^ 1);
    const QString corruptFile = m_home->path() + QStringLiteral("/corrupt.dat");
    QFile file(corruptFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(corrupted);
    file.close();
    arguments.replaceInStrings(QRegularExpression("^PAGE$"), m_pageFile);
    arguments.replaceInStrings(QRegularExpression("^CORRUPT$"), corruptFile);

    const CliRun run = runCli(QStringList{"upload"} + arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.outLines().isEmpty() ? QString() : run.outLines().last(), lastLine);
    if (lastLine.isEmpty())
        QVERIFY(!run.err.isEmpty());
}

void TestLinkCli::portsPrintsTheMapping()
{
    writePortMapping({{2, QStringLiteral("/dev/ttyUSB1")}, {10, QStringLiteral("/dev/pts/9")}});
    const CliRun run = runCli({"ports"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.outLines(), (QStringList{"COM2 -> /dev/ttyUSB1", "COM10 -> /dev/pts/9"}));
}

QTEST_MAIN(TestLinkCli)
#include "test_linkcli.moc"
