// SPDX-License-Identifier: GPL-3.0-or-later
// What the build installs (the files of the Debian package but the ones debian/
// adds), installed into a folder of its own with cmake --install: its programs
// run from there, its man page read back, its desktop entry and metainfo
// checked. tests/packaging/check-debian checks the Debian packages themselves.
#include "support/cliprocess.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using vyx::test::CliRun;
using vyx::test::runProgram;

// Installs the build once into a temporary folder and then examines the result: the files it
// holds, the programs as they run from there, and the desktop entry, metainfo and man page as
// standard tools judge or show them. initTestCase runs before the other tests and fills m_root, on
// which all but the last of them depend. That last one reads the changelogs in the source folder
// instead. Tools from outside are found through tool(), which ends the run if one is missing.
class TestPackage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void holds_data();
    void holds();
    void programsTellTheirVersion_data();
    void programsTellTheirVersion();
    void desktopEntryIsValid();
    void installedExamplesOpen();
    void metainfoIsValid();
    void manPageShowsTheGuide_data();
    void manPageShowsTheGuide();
    void changelogsNameTheVersion();

private:
    QString tool(const QString& name);

    // Optional so that it is built in initTestCase and not together with the test object.
    std::optional<vyx::test::TestHome> m_home;
    QTemporaryDir m_work;
    // The folder that stands for the file system's root: installed files lie in its usr folder. It
    // is inside m_work and goes away with it.
    QString m_root;
};

QString TestPackage::tool(const QString& name)
{
    const QString path = QStandardPaths::findExecutable(name);
    // Ends the whole run instead of failing one test. QVERIFY is no choice here, as it returns
    // without a value and this function must return a string.
    if (path.isEmpty())
        qFatal("%s is missing; scripts/test installs it", qPrintable(name));
    return path;
}

void TestPackage::initTestCase()
{
    m_home.emplace();
    m_root = m_work.filePath("root");
    // The prefix given here replaces the one the build was configured with, so the files land
    // under m_root/usr and the system's own folders stay untouched.
    const CliRun install = runProgram(
        QStringLiteral(VYX_CMAKE),
        {"--install", qEnvironmentVariable("VYX_BUILD_DIR"), "--prefix", m_root + "/usr"}, {},
        240000);
    // If this fails, Qt Test runs none of the test functions, so they never work on half an
    // installation. The output of the install is shown as the reason.
    QVERIFY2(install.status == 0, (install.out + install.err.toUtf8()).constData());
}

void TestPackage::holds_data()
{
    QTest::addColumn<QString>("path");
    // Each program gives two rows: vyxsim, for example, needs usr/bin/vyxsim and
    // usr/share/man/man1/vyxsim.1.gz.
    for (const char* program : {"vyxpages", "vyxpages-cli", "vyxsim"}) {
        QTest::newRow(program) << QStringLiteral("usr/bin/%1").arg(program);
        QTest::newRow(qPrintable(QStringLiteral("%1 man page").arg(program)))
            << QStringLiteral("usr/share/man/man1/%1.1.gz").arg(program);
    }
    QTest::newRow("desktop entry") << "usr/share/applications/vyxpages.desktop";
    // One arg() fills both places of %1, so 16 gives the folder 16x16.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
            << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/vyxpages.png").arg(size);
    for (const char* program : {"vyxpages", "vyxpages-cli"})
        QTest::newRow(qPrintable(QStringLiteral("%1 completion").arg(program)))
            << QStringLiteral("usr/share/bash-completion/completions/%1").arg(program);
    QTest::newRow("scalable icon") << "usr/share/icons/hicolor/scalable/apps/vyxpages.svg";
    QTest::newRow("an example page") << "usr/share/vyxpages/examples/thermal.dat";
    QTest::newRow("the guide") << "usr/share/doc/vyxpages/README.md";
    QTest::newRow("metainfo") << "usr/share/metainfo/org.vyxpages.VyxPages.metainfo.xml";
}

void TestPackage::holds()
{
    QFETCH(QString, path);
    // The size is 0 for a missing file as well as for an empty one, so this one check covers both.
    QVERIFY2(QFileInfo(m_root + '/' + path).size() > 0, qPrintable(path));
}

void TestPackage::programsTellTheirVersion_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("vyxpages-cli") << "vyxpages-cli";
    QTest::newRow("vyxpages") << "vyxpages";
    QTest::newRow("vyxsim") << "vyxsim";
}

void TestPackage::programsTellTheirVersion()
{
    QFETCH(QString, program);
    // As on a machine without a display.
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    const CliRun run = runProgram(m_root + "/usr/bin/" + program, {"--version"});
    // Set again before the checks: a failed QCOMPARE leaves the function at once, and the variable
    // would then stay unset for the tests that follow.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCOMPARE(run.status, 0);
    // Exactly one line, the program's name, a blank and the version. Any further line on standard
    // output fails, and so does any text on standard error.
    QCOMPARE(run.outLines(), QStringList{program + ' ' + VYX_VERSION});
    QCOMPARE(run.err, QString());
}

void TestPackage::desktopEntryIsValid()
{
    const QString entry = m_root + "/usr/share/applications/vyxpages.desktop";
    const CliRun run = runProgram(tool("desktop-file-validate"), {entry});
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.out) + run.err, QString()); // not even a hint

    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // Whole lines are compared, so an added option would fail too. %f passes a single file to the
    // program.
    QVERIFY(lines.contains("Exec=vyxpages %f"));
    // A bare name, without folder or ending, is looked up in the icon theme; it fits the
    // vyxpages.png and vyxpages.svg files that holds() checks.
    QVERIFY(lines.contains("Icon=vyxpages"));
}

void TestPackage::installedExamplesOpen()
{
    const QDir examples(m_root + "/usr/share/vyxpages/examples");
    const QStringList pages = examples.entryList({"*.dat"}, QDir::Files);
    // Without a minimum, an empty or missing folder would let the loop below pass without opening
    // a single page.
    QVERIFY(pages.size() >= 4);
    for (const QString& page : pages) {
        const CliRun run =
            runProgram(m_root + "/usr/bin/vyxpages-cli", {"info", examples.filePath(page)});
        // A warning on standard error counts as a failure even when the exit status is 0; the
        // message names the page concerned.
        QVERIFY2(run.status == 0 && run.err.isEmpty(), qPrintable(page + ": " + run.err));
    }
}

void TestPackage::metainfoIsValid()
{
    const QString metainfo = m_root + "/usr/share/metainfo/org.vyxpages.VyxPages.metainfo.xml";
    // With --no-net the validator does not try the addresses in the file, so the result does not
    // depend on a connection.
    const CliRun run = runProgram(tool("appstreamcli"), {"validate", "--no-net", metainfo});
    QVERIFY2(run.status == 0, qPrintable(QString::fromUtf8(run.out) + run.err));

    // It launches the desktop entry the package holds.
    QFile file(metainfo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains("<launchable type=\"desktop-id\">vyxpages.desktop</launchable>"));
    // The id in the launchable element is the file name of a desktop entry, so that very file has
    // to be installed as well.
    QVERIFY(QFileInfo::exists(m_root + "/usr/share/applications/vyxpages.desktop"));
}

void TestPackage::manPageShowsTheGuide_data()
{
    // The guide's signs, which help2man once turned into "??" in the C locale.
    QTest::addColumn<QString>("words");
    QTest::newRow("the screen") << QStringLiteral("a page for the 240 × 320 screen");
    QTest::newRow("smallest zoom") << QStringLiteral("2 × 2");
    QTest::newRow("largest zoom") << QStringLiteral("8 × 8");
    QTest::newRow("grid") << QStringLiteral("from 4× up");
}

void TestPackage::manPageShowsTheGuide()
{
    QFETCH(QString, words);
    // As man shows it: the page's UTF-8 read through preconv, formatted for a
    // UTF-8 terminal, without its bold and underline; lines joined.
    const QString page = m_root + "/usr/share/man/man1/vyxpages.1.gz";
    // The shell is needed for the pipe. Its status is that of groff, the last command, so a gzip
    // that failed would show only through the missing words. The option -k makes groff run
    // preconv.
    const CliRun run = runProgram(
        QStringLiteral("/bin/sh"),
        {"-c",
         QStringLiteral("gzip -dc '%1' | '%2' -k -man -Tutf8 -P-cbou").arg(page, tool("groff"))});
    QCOMPARE(run.status, 0);
    // Turns line breaks and runs of blanks into single blanks, so a phrase is found even where the
    // formatter broke the line inside it.
    const QString text = QString::fromUtf8(run.out).simplified();
    QVERIFY2(text.contains(words), qPrintable(text.left(2000)));
    QVERIFY(!text.contains("??"));
}

void TestPackage::changelogsNameTheVersion()
{
    // debian/changelog's newest entry packages the version the build has, and
    // CHANGELOG.md tells what that version brings.
    QFile debian(QStringLiteral(VYX_SOURCE_DIR "/debian/changelog"));
    QVERIFY(debian.open(QIODevice::ReadOnly));
    // A Debian changelog has its newest entry on top, so the first line is enough.
    const QString debianEntry = QString::fromUtf8(debian.readLine());
    // The dash after the version begins the Debian revision. With it, a version 1.3 would not be
    // taken for 1.3.0, as "(1.3-" is no start of "(1.3.0-1".
    QVERIFY2(debianEntry.startsWith(QStringLiteral("vyxpages (%1-").arg(VYX_VERSION)),
             qPrintable(debianEntry));
    QFile upstream(QStringLiteral(VYX_SOURCE_DIR "/CHANGELOG.md"));
    QVERIFY(upstream.open(QIODevice::ReadOnly));
    // The multiline option lets ^ match at the start of each line. The blank after the two signs
    // keeps deeper headings such as "### " from matching.
    static const QRegularExpression entry(QStringLiteral("^## (\\S+)"),
                                          QRegularExpression::MultilineOption);
    // match() stops at the first heading, so the newest version must stand on top. Without a
    // heading captured(1) is empty and the comparison fails.
    QCOMPARE(entry.match(QString::fromUtf8(upstream.readAll())).captured(1),
             QStringLiteral(VYX_VERSION));
}

QTEST_MAIN(TestPackage)
#include "test_package.moc"
