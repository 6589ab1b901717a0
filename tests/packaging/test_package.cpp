// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package as a user gets it: built with CPack, unpacked with
// dpkg-deb, its programs run from the unpacked tree and its desktop entry checked.
#include "support/cliprocess.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using vyx::test::CliRun;
using vyx::test::runProgram;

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
    void dependsOnQtAndTheFont();
    void installedExamplesOpen();
    void lintianAcceptsThePackage();
    void metainfoIsValid();

private:
    QString tool(const QString& name);
    QString field(const QString& name);

    std::optional<vyx::test::TestHome> m_home;
    QTemporaryDir m_work;
    QString m_deb;
    QString m_root;
};

QString TestPackage::tool(const QString& name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        qFatal("%s is missing; scripts/test installs it", qPrintable(name));
    return path;
}

QString TestPackage::field(const QString& name)
{
    return QString::fromUtf8(runProgram(tool("dpkg-deb"), {"-f", m_deb, name}).out).trimmed();
}

void TestPackage::initTestCase()
{
    m_home.emplace();
    const CliRun cpack = runProgram(
        QStringLiteral(VYX_CPACK),
        {"--config", QStringLiteral(VYX_CPACK_CONFIG), "-B", m_work.filePath("out")}, {}, 240000);
    QVERIFY2(cpack.status == 0, (cpack.out + cpack.err.toUtf8()).constData());
    const QStringList debs = QDir(m_work.filePath("out")).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_deb = m_work.filePath("out/" + debs.first());
    m_root = m_work.filePath("root");
    const CliRun unpack = runProgram(tool("dpkg-deb"), {"-x", m_deb, m_root});
    QVERIFY2(unpack.status == 0, qPrintable(unpack.err));
}

void TestPackage::holds_data()
{
    QTest::addColumn<QString>("path");
    for (const char* program : {"vyxpages", "vyxpages-cli", "vyxsim"}) {
        QTest::newRow(program) << QStringLiteral("usr/bin/%1").arg(program);
        QTest::newRow(qPrintable(QStringLiteral("%1 man page").arg(program)))
            << QStringLiteral("usr/share/man/man1/%1.1.gz").arg(program);
    }
    QTest::newRow("desktop entry") << "usr/share/applications/vyxpages.desktop";
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
            << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/vyxpages.png").arg(size);
    for (const char* program : {"vyxpages", "vyxpages-cli"})
        QTest::newRow(qPrintable(QStringLiteral("%1 completion").arg(program)))
            << QStringLiteral("usr/share/bash-completion/completions/%1").arg(program);
    QTest::newRow("scalable icon") << "usr/share/icons/hicolor/scalable/apps/vyxpages.svg";
    QTest::newRow("an example page") << "usr/share/vyxpages/examples/thermal.dat";
    for (const char* doc : {"README.md", "changelog.gz", "changelog.Debian.gz", "copyright"})
        QTest::newRow(doc) << QStringLiteral("usr/share/doc/vyxpages/%1").arg(doc);
    QTest::newRow("metainfo") << "usr/share/metainfo/org.vyxpages.VyxPages.metainfo.xml";
}

void TestPackage::holds()
{
    QFETCH(QString, path);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCOMPARE(run.status, 0);
    // The package's version is the program's and the Debian revision.
    const QString upstream = field("Version").section('-', 0, 0);
    QCOMPARE(run.outLines(), QStringList{program + ' ' + upstream});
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
    QVERIFY(lines.contains("Exec=vyxpages %f"));
    QVERIFY(lines.contains("Icon=vyxpages"));
}

void TestPackage::dependsOnQtAndTheFont()
{
    const QStringList depends = field("Depends").split(", ");
    for (const char* package : {"fonts-liberation2", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                                "libqt6serialport6"}) {
        QVERIFY2(std::any_of(depends.begin(), depends.end(),
                             [&](const QString& d) { return d.split(' ').first() == package; }),
                 qPrintable(package + QStringLiteral(" not in ") + depends.join(", ")));
    }
}

void TestPackage::installedExamplesOpen()
{
    const QDir examples(m_root + "/usr/share/vyxpages/examples");
    const QStringList pages = examples.entryList({"*.dat"}, QDir::Files);
    QVERIFY(pages.size() >= 4);
    for (const QString& page : pages) {
        const CliRun run =
            runProgram(m_root + "/usr/bin/vyxpages-cli", {"info", examples.filePath(page)});
        QVERIFY2(run.status == 0 && run.err.isEmpty(), qPrintable(page + ": " + run.err));
    }
}

void TestPackage::lintianAcceptsThePackage()
{
#ifdef VYX_SANITIZED
    QSKIP("the sanitizer build is not what the package ships");
#endif
    const CliRun run =
        runProgram(tool("lintian"), {"--fail-on", "error,warning", m_deb}, {}, 240000);
    // Nothing to say at all: errors and warnings fail, and so would a note
    // that lintian cannot run.
    QVERIFY2(run.status == 0, qPrintable(QString::fromUtf8(run.out) + run.err));
    QCOMPARE(QString::fromUtf8(run.out), QString());
}

void TestPackage::metainfoIsValid()
{
    const QString metainfo = m_root + "/usr/share/metainfo/org.vyxpages.VyxPages.metainfo.xml";
    const CliRun run = runProgram(tool("appstreamcli"), {"validate", "--no-net", metainfo});
    QVERIFY2(run.status == 0, qPrintable(QString::fromUtf8(run.out) + run.err));

    // It launches the desktop entry the package holds.
    QFile file(metainfo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains("<launchable type=\"desktop-id\">vyxpages.desktop</launchable>"));
    QVERIFY(QFileInfo::exists(m_root + "/usr/share/applications/vyxpages.desktop"));
}

QTEST_MAIN(TestPackage)
#include "test_package.moc"
