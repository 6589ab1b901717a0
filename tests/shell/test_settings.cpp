// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the user wrote it: values are plain strings, and a
// write by the program changes one line and keeps the rest.
#include "shell/settings.h"
#include "shell/versioncheck.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace vyx;
using vyx::test::readFileBytes;
using vyx::test::writeFileBytes;


class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void portsAreReadAsPlainStrings_data();
    void portsAreReadAsPlainStrings();
    void writeChangesOneLine_data();
    void writeChangesOneLine();
    void versionsHostAsWritten_data();
    void versionsHostAsWritten();
    void magnifierRoundTrip();
    void settingsFileThatIsAPipe();
};

void TestSettings::portsAreReadAsPlainStrings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("com3");
    QTest::newRow("comma in a device path")
        << QByteArray("[Ports]\nCOM3=/dev/serial/by-id/usb-FTDI_A,if00-port0\n")
        << "/dev/serial/by-id/usb-FTDI_A,if00-port0";
    QTest::newRow("comma and blank")
        << QByteArray("[Ports]\nCOM3 = /dev/odd, name\n") << "/dev/odd, name";
    QTest::newRow("quoted by QSettings")
        << QByteArray("[Ports]\nCOM3=\"/dev/x,y;z\"\n") << "/dev/x,y;z";
    QTest::newRow("Windows line ends and a comment")
        << QByteArray("; my adapters\r\n[Ports]\r\n; the blue one\r\nCOM3=/dev/ttyUSB1\r\n")
        << "/dev/ttyUSB1";
    QTest::newRow("section and key in other letter case")
        << QByteArray("[ports]\ncom3=/dev/ttyUSB2\n") << QString();
}

void TestSettings::portsAreReadAsPlainStrings()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, com3);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    writeFileBytes(path, file);
    const Settings settings(path);
    QVERIFY(settings.hasPortMapping());
    // COM names are checked as written: "com3" is no COM name.
    QCOMPARE(settings.portMapping().value(3), com3);
}

void TestSettings::writeChangesOneLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("no file") << QByteArray() << QByteArray("[Application]\nComPort=COM3\n");
    QTest::newRow("key replaced, comments and ports kept")
        << QByteArray("; written by hand\n[Application]\n; my port\nComPort=COM1\n\n"
                      "[Ports]\nCOM3=/dev/serial/by-id/usb-A,if00\n")
        << QByteArray("; written by hand\n[Application]\n; my port\nComPort=COM3\n\n"
                      "[Ports]\nCOM3=/dev/serial/by-id/usb-A,if00\n");
    QTest::newRow("key added at the end of its section")
        << QByteArray("[Application]\nVersionsHost=mirror\n\n[Ports]\nCOM1=/dev/ttyS0\n")
        << QByteArray(
               "[Application]\nVersionsHost=mirror\nComPort=COM3\n\n[Ports]\nCOM1=/dev/ttyS0\n");
    QTest::newRow("section added")
        << QByteArray("[Ports]\nCOM1=/dev/ttyS0\n")
        << QByteArray("[Ports]\nCOM1=/dev/ttyS0\n\n[Application]\nComPort=COM3\n");
}

void TestSettings::writeChangesOneLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages/VyxPages.cfg"));
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("VyxPages"))));
        writeFileBytes(path, before);
    }
    Settings settings(path);
    settings.setComPort(QStringLiteral("COM3"));
    QCOMPARE(readFileBytes(path), after);
    QCOMPARE(settings.comPort(), QStringLiteral("COM3"));
}

void TestSettings::versionsHostAsWritten_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("usable");
    QTest::newRow("missing") << QByteArray() << DEFAULT_VERSIONS_HOST << true;
    QTest::newRow("host and port")
        << QByteArray("VersionsHost=127.0.0.1:8080") << "127.0.0.1:8080" << true;
    // Read by QSettings as a list and replaced by the default without a word.
    QTest::newRow("two hosts with a comma")
        << QByteArray("VersionsHost=mirror.example,www.velmora.com")
        << "mirror.example,www.velmora.com" << false;
    QTest::newRow("a path") << QByteArray("VersionsHost=mirror.example/files")
                            << "mirror.example/files" << false;
}

void TestSettings::versionsHostAsWritten()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, host);
    QFETCH(bool, usable);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    writeFileBytes(path, "[Application]\n" + line + "\n");
    QCOMPARE(Settings(path).versionsHost(), host);
    // An unusable value is the versions check's to report in the log.
    QCOMPARE(VERSIONINFOURL(host).isValid(), usable);
}

void TestSettings::magnifierRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    Settings settings(path);
    QCOMPARE(settings.magnifierZoom(), 4);
    QVERIFY(settings.magnifierGrid());
    QVERIFY(settings.magnifierGeometry().isEmpty());
    const QByteArray geometry("\x01\xd9\xd0\xcb\x00,\n=;\"", 10);
    settings.setMagnifierGeometry(geometry);
    settings.setMagnifierZoom(7);
    settings.setMagnifierGrid(false);
    QCOMPARE(settings.magnifierGeometry(), geometry);
    QCOMPARE(settings.magnifierZoom(), 7);
    QVERIFY(!settings.magnifierGrid());
    settings.setMagnifierZoom(99);
    QCOMPARE(settings.magnifierZoom(), 4);
}

void TestSettings::settingsFileThatIsAPipe()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Settings settings(path);
    // Read as empty at once; a plain open would wait for a writer for ever.
    QCOMPARE(settings.comPort(), AUTOSEARCH);
    QVERIFY(!settings.hasPortMapping());
    settings.setComPort(QStringLiteral("COM3"));
    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
