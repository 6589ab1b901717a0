// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the user wrote it: values are plain strings, and a
// write by the program changes one line and keeps the rest. Any value reads
// back exactly and cannot add a line of its own.
#include "shell/settings.h"
#include "shell/versioncheck.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace vyx;
using vyx::test::FileWrites;
using vyx::test::readFileBytes;
using vyx::test::writeFileBytes;

// Every test works on a file in its own temporary folder. Setters write through to that file and
// getters follow it, so the tests compare both the bytes on disk and what a Settings object
// returns.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void portsAreReadAsPlainStrings_data();
    void portsAreReadAsPlainStrings();
    void writeChangesOneLine_data();
    void writeChangesOneLine();
    void valuesReadBackExactly_data();
    void valuesReadBackExactly();
    void hostileNameChangesNoOtherSetting_data();
    void hostileNameChangesNoOtherSetting();
    void versionsHostAsWritten_data();
    void versionsHostAsWritten();
    void languageAsWritten_data();
    void languageAsWritten();
    void magnifierRoundTrip();
    void eachWindowKeepsItsOwnPlace();
    void settingsFileThatIsAPipe();
    void onlyChangedValuesAreWritten();
    void changesOnDiskAreSeen_data();
    void changesOnDiskAreSeen();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void failureReportedOnceUntilAWriteSucceeds();
    void unreadableFileIsTold_data();
    void unreadableFileIsTold();
    void lockWithoutAHolderIsTakenOver();
};

namespace {

// The failure handler for the life of the object, recording the messages.
class ReportedFailures
{
public:
    // The handler is shared by the whole program and keeps a pointer to this object. Only one such
    // object should live at a time, and it must outlast the writes it records.
    ReportedFailures()
    {
        Settings::setWriteFailureHandler([this](const QString& message) { messages << message; });
    }
    // Without this, a later failed write would call a handler whose object is gone.
    ~ReportedFailures() { Settings::setWriteFailureHandler(nullptr); }

    QStringList messages;
};

// Builds the complete message, so the tests fix its wording and not just the reason within it.
QString failureMessage(const QString& path, const QString& reason)
{
    return "The settings file " + path + " cannot be written: " + reason +
           ". The changed settings are not saved.";
}

} // namespace

void TestSettings::portsAreReadAsPlainStrings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("com3");
    // QSettings would split this unquoted value at the comma into a list. Here it has to stay one
    // string.
    QTest::newRow("comma in a device path")
        << QByteArray("[Ports]\nCOM3=/dev/serial/by-id/usb-FTDI_A,if00-port0\n")
        << "/dev/serial/by-id/usb-FTDI_A,if00-port0";
    // The blanks around the equals sign are dropped, while the one after the comma belongs to the
    // value.
    QTest::newRow("comma and blank")
        << QByteArray("[Ports]\nCOM3 = /dev/odd, name\n") << "/dev/odd, name";
    QTest::newRow("quoted by QSettings")
        << QByteArray("[Ports]\nCOM3=\"/dev/x,y;z\"\n") << "/dev/x,y;z";
    // In the file, the value is quoted and holds a doubled backslash, two escaped quotes and \t.
    // Read back they are one backslash, two quotes and a tab.
    QTest::newRow("escapes quoted by QSettings")
        << QByteArray("[Ports]\nCOM3=\"/dev/a,b\\\\c\\\"d\\\"\\te\"\n") << "/dev/a,b\\c\"d\"\te";
    QTest::newRow("Windows line ends and a comment")
        << QByteArray("; my adapters\r\n[Ports]\r\n; the blue one\r\nCOM3=/dev/ttyUSB1\r\n")
        << "/dev/ttyUSB1";
    // The section is recognized in any letter case, since the test also requires hasPortMapping()
    // here. The entry itself is not taken as port 3.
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
    // This tells that the section exists, not that it holds a usable entry: the last row has none
    // and still passes.
    QVERIFY(settings.hasPortMapping());
    // COM names are checked as written: "com3" is no COM name.
    QCOMPARE(settings.portMapping().value(3), com3);
}

// `before` is the file's content and `after` the exact bytes once ComPort is set to COM3. An empty
// `before` means that neither the file nor its folder exists.
void TestSettings::writeChangesOneLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("no file") << QByteArray() << QByteArray("[Application]\nComPort=COM3\n");
    // The key is replaced where it stands, so the comment above it still belongs to it.
    QTest::newRow("key replaced, comments and ports kept")
        << QByteArray("; written by hand\n[Application]\n; my port\nComPort=COM1\n\n"
                      "[Ports]\nCOM3=/dev/serial/by-id/usb-A,if00\n")
        << QByteArray("; written by hand\n[Application]\n; my port\nComPort=COM3\n\n"
                      "[Ports]\nCOM3=/dev/serial/by-id/usb-A,if00\n");
    // The new line goes after the section's last key and before the blank line, which keeps
    // separating the two sections.
    QTest::newRow("key added at the end of its section")
        << QByteArray("[Application]\nVersionsHost=mirror\n\n[Ports]\nCOM1=/dev/ttyS0\n")
        << QByteArray(
               "[Application]\nVersionsHost=mirror\nComPort=COM3\n\n[Ports]\nCOM1=/dev/ttyS0\n");
    // A new section goes to the end of the file, with a blank line before it.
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
    // For the row without a file the folder is left out too, so the setter has to make it.
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("VyxPages"))));
        writeFileBytes(path, before);
    }
    Settings settings(path);
    settings.setComPort(QStringLiteral("COM3"));
    QCOMPARE(readFileBytes(path), after);
    QCOMPARE(settings.comPort(), QStringLiteral("COM3"));
}

// `written` is what must follow "LastFolder=" in the file. A value is quoted when it holds control
// characters, or when it begins or ends in a way that plain reading would change.
void TestSettings::valuesReadBackExactly_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("plain path") << "/home/pilot/Pages" << QByteArray("/home/pilot/Pages");
    QTest::newRow("comma and semicolon stay plain") << "/media/a,b;c" << QByteArray("/media/a,b;c");
    QTest::newRow("backslashes stay plain") << "C:\\Pages\\new" << QByteArray("C:\\Pages\\new");
    // The value has a backslash and the letter n, not a line feed. Escapes count only within a
    // quoted value, so it reads back unchanged without quotes.
    QTest::newRow("escape letters stay plain") << "/a\\nb" << QByteArray("/a\\nb");
    // The value ends in a quote but does not begin with one, so it cannot be mistaken for a quoted
    // value.
    QTest::newRow("inner double quotes stay plain")
        << "/home/the \"best\"" << QByteArray("/home/the \"best\"");
    QTest::newRow("not ASCII stays plain")
        << QString::fromUtf8("/home/pilot/H\xC3\xB6he \xE2\x9C\x88")
        << QByteArray("/home/pilot/H\xC3\xB6he \xE2\x9C\x88");
    // Written plainly, this would become three lines, the second of which opens a section.
    // Escaped, it stays on the key's own line.
    QTest::newRow("line feeds") << "/a\n[Ports]\nCOM1=/dev/evil"
                                << QByteArray("\"/a\\n[Ports]\\nCOM1=/dev/evil\"");
    QTest::newRow("CR LF") << "/a\r\nb" << QByteArray("\"/a\\r\\nb\"");
    // The literal is split so that the compiler does not read \01 as one escape, and the length 4
    // keeps the NUL from ending the string. In the file the digit becomes \x31, because after \0
    // it would be read as part of that escape.
    QTest::newRow("NUL, then a digit") << QString::fromLatin1("/a\0"
                                                              "1",
                                                              4)
                                       << QByteArray("\"/a\\0\\x31\"");
    QTest::newRow("tab and delete") << "a\tb\x7f" << QByteArray("\"a\\tb\\x7f\"");
    // The b could extend the escape \x1, so it is written as \x62. The z is no hex digit and stays
    // plain.
    QTest::newRow("other control, then hex letters") << "/a\x01"
                                                        "bz"
                                                     << QByteArray("\"/a\\x1\\x62z\"");
    QTest::newRow("byte order mark first")
        << QString(QChar::ByteOrderMark) + "/a" << QByteArray("\"\\xfeff/a\"");
    // Blanks at either end are dropped from an unquoted value, so quotes are needed to keep them.
    QTest::newRow("leading blank") << " /a" << QByteArray("\" /a\"");
    QTest::newRow("trailing blank") << "/a " << QByteArray("\"/a \"");
    // Written plainly, these quotes would be taken for the quoting and lost on reading.
    QTest::newRow("in double quotes") << "\"/a\"" << QByteArray("\"\\\"/a\\\"\"");
    QTest::newRow("a double quote alone") << "\"" << QByteArray("\"\\\"\"");
    // The leading blank makes the quotes necessary, and within them each backslash is doubled. The
    // Windows path further up has no such blank and keeps its backslashes single.
    QTest::newRow("backslash in a quoted value") << " C:\\x\\" << QByteArray("\" C:\\\\x\\\\\"");
}

// Written through the real setter into a file with a comment and a port
// mapping: the key's line holds the value plainly when it can, and nothing
// else in the file changes.
void TestSettings::valuesReadBackExactly()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    writeFileBytes(path, "; the pilot's\n[Application]\nComPort=COM3\nLastFolder=/home/old\n\n"
                         "[Ports]\nCOM1=/dev/ttyUSB0\n");
    // The value is written and read back by separate temporary objects, so it has to come from the
    // file and not from one object's memory.
    Settings(path).setLastFolder(value);
    QCOMPARE(readFileBytes(path), "; the pilot's\n[Application]\nComPort=COM3\nLastFolder=" +
                                      written + "\n\n[Ports]\nCOM1=/dev/ttyUSB0\n");
    QCOMPARE(Settings(path).lastFolder(), value);
    // A quoted value is quoted as QSettings quotes it.
    if (written.startsWith('"'))
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("Application/LastFolder").toString(),
                 value);
}

// Each value ends in a line feed and a semicolon. Written unescaped, whatever followed it would
// become a comment, and the lines before it would read as valid settings.
void TestSettings::hostileNameChangesNoOtherSetting_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("recent");
    const QString ports = QStringLiteral("/home/pilot/a\n[Ports]\nCOM1=/dev/evil\n;");
    const QString portsCrLf = QStringLiteral("/home/pilot/a\r\n[Ports]\r\nCOM1=/dev/evil\r\n;");
    QTest::newRow("a section in the last folder") << ports << false;
    QTest::newRow("a section in a recent file") << ports << true;
    QTest::newRow("a section with CR LF in the last folder") << portsCrLf << false;
    QTest::newRow("a section with CR LF in a recent file") << portsCrLf << true;
    // Needs no section line, because LastFolder and VersionsHost stand in the same section.
    QTest::newRow("a key in the last folder")
        << QStringLiteral("/home/pilot/a\nVersionsHost=evil.example\n;") << false;
}

// A page file opened from a folder whose name holds line breaks.
void TestSettings::hostileNameChangesNoOtherSetting()
{
    QFETCH(QString, folder);
    QFETCH(bool, recent);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    // The file starts without ports and without a host, so a mapping or another host found later
    // could only come from the folder's name.
    writeFileBytes(path, "[Application]\nComPort=COM3\n");
    Settings settings(path);
    const QString file = folder + QStringLiteral("/thermal.dat");
    if (recent)
        settings.setRecentFiles({file});
    else
        settings.setLastFolder(folder);

    QVERIFY(!settings.hasPortMapping());
    // The extra parentheses keep the macro from splitting its arguments at the comma in QMap<int,
    // QString>.
    QCOMPARE(settings.portMapping(), (QMap<int, QString>()));
    QCOMPARE(settings.versionsHost(), DEFAULT_VERSIONS_HOST);
    QCOMPARE(settings.comPort(), QStringLiteral("COM3"));
    if (recent)
        QCOMPARE(settings.recentFiles(), QStringList{file});
    else
        QCOMPARE(settings.lastFolder(), folder);
}

// `host` is the text that versionsHost() returns, and `usable` tells whether VERSIONINFOURL()
// makes a valid address from it. The two are separate because an unusable text is still returned.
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
    // The value must come back as the user wrote it. Replaced by the default here, it could no
    // longer be reported.
    QCOMPARE(Settings(path).versionsHost(), host);
    // An unusable value is the versions check's to report in the log.
    QCOMPARE(VERSIONINFOURL(host).isValid(), usable);
}

// An empty `language` stands for the system's. A value that does not look like a language code has
// the same result as a missing one.
void TestSettings::languageAsWritten_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("language");
    QTest::newRow("missing: the system's") << QByteArray() << QString();
    QTest::newRow("empty: the system's") << QByteArray("Language=") << QString();
    // "en" must not be treated like an empty value: it chooses English even where the system has
    // another language.
    QTest::newRow("English forced") << QByteArray("Language=en") << "en";
    QTest::newRow("language") << QByteArray("Language= de ") << "de";
    QTest::newRow("language and territory") << QByteArray("Language=fr_CH") << "fr_CH";
    // Such a value is dropped on reading, so callers of language() do not get a path from the
    // file.
    QTest::newRow("a path: the system's") << QByteArray("Language=../../tmp/x") << QString();
    QTest::newRow("a word: the system's") << QByteArray("Language=German") << QString();
}

void TestSettings::languageAsWritten()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, language);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    writeFileBytes(path, "[Application]\n" + line + "\n");
    QCOMPARE(Settings(path).language(), language);
}

void TestSettings::magnifierRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    Settings settings(path);
    // No file exists yet, so these are the defaults: zoom 4, grid on and no geometry.
    QCOMPARE(settings.magnifierZoom(), 4);
    QVERIFY(settings.magnifierGrid());
    QVERIFY(settings.windowGeometry(SavedWindow::Magnifier).isEmpty());
    // The bytes include a NUL, a line feed and characters that mean something in the file: comma,
    // equals sign, semicolon and quote. The length 10 is given because the NUL would otherwise end
    // the array.
    const QByteArray geometry("\x01\xd9\xd0\xcb\x00,\n=;\"", 10);
    settings.setWindowGeometry(SavedWindow::Magnifier, geometry);
    settings.setMagnifierZoom(7);
    settings.setMagnifierGrid(false);
    QCOMPARE(settings.windowGeometry(SavedWindow::Magnifier), geometry);
    QCOMPARE(settings.magnifierZoom(), 7);
    QVERIFY(!settings.magnifierGrid());
    // A zoom out of range reads as the default 4. It is not cut to the nearest allowed value, and
    // the 7 set before does not remain.
    settings.setMagnifierZoom(99);
    QCOMPARE(settings.magnifierZoom(), 4);
}

void TestSettings::eachWindowKeepsItsOwnPlace()
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("VyxPages.cfg")));
    const QList<SavedWindow> windows{SavedWindow::Main, SavedWindow::Magnifier, SavedWindow::Items,
                                     SavedWindow::Pages, SavedWindow::Help};
    // Each window gets a different letter, and all are written before any is read. Two windows
    // sharing one key would show, since the later letter would replace the earlier one.
    for (SavedWindow window : windows)
        settings.setWindowGeometry(window, QByteArray(1, char('a' + int(window))));
    for (SavedWindow window : windows)
        QCOMPARE(settings.windowGeometry(window), QByteArray(1, char('a' + int(window))));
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
    // Saving usually replaces the file. A pipe has to stay in place, which the check of its type
    // below confirms.
    settings.setComPort(QStringLiteral("COM3"));
    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

// One replacement of the file for the keys that change, none when none does.
void TestSettings::onlyChangedValuesAreWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    writeFileBytes(path, "[Application]\nComPort=COM3\n\n[RecentFiles]\nFile1=/p/a.dat\n");
    // Made after the file has been set up, so that this first write is not counted. take() returns
    // the number of replacements since the last call and starts again from 0.
    FileWrites writes(path);
    Settings settings(path);
    const QStringList recent{"/p/b.dat", "/p/a.dat"};

    // Both values equal what the file already holds, so nothing may be written.
    settings.setComPort(QStringLiteral("COM3"));
    settings.setRecentFiles({"/p/a.dat"});
    QCOMPARE(writes.take(), 0);
    // The first entry changes and a second is added, yet the file is replaced once.
    settings.setRecentFiles(recent);
    QCOMPARE(writes.take(), 1);
    // The list is unchanged and only the folder is new. Repeating the same call below writes
    // nothing.
    settings.setLastFolderAndRecentFiles(QStringLiteral("/p"), recent);
    QCOMPARE(writes.take(), 1);
    settings.setLastFolderAndRecentFiles(QStringLiteral("/p"), recent);
    QCOMPARE(writes.take(), 0);

    // Another Settings of the file, as a window or the upload holds one.
    Settings(path).setComPort(QStringLiteral("COM4"));
    QCOMPARE(writes.take(), 1);
    // The older object has to see the other one's port, and the other's write must have kept the
    // list and the folder that this one saved.
    QCOMPARE(settings.comPort(), QStringLiteral("COM4"));
    QCOMPARE(settings.recentFiles(), recent);
    QCOMPARE(settings.lastFolder(), QStringLiteral("/p"));
    // Reading writes nothing.
    QCOMPARE(writes.take(), 0);
}

void TestSettings::changesOnDiskAreSeen_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("port");
    QTest::newRow("edited by hand in place") << "edit"
                                             << "COM12";
    // As another instance of the program or QSettings write it.
    QTest::newRow("replaced by a file of the same size") << "replace"
                                                         << "COM4";
    QTest::newRow("removed") << "remove" << AUTOSEARCH;
}

void TestSettings::changesOnDiskAreSeen()
{
    QFETCH(QString, change);
    QFETCH(QString, port);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    writeFileBytes(path, "[Application]\nComPort=COM3\n");
    const Settings settings(path);
    // This read comes before the change on purpose: anything the object remembers from it must be
    // given up below.
    QCOMPARE(settings.comPort(), QStringLiteral("COM3"));

    if (change == QLatin1String("edit")) {
        writeFileBytes(path, "[Application]\nComPort=COM12\n");
    } else if (change == QLatin1String("replace")) {
        // QSaveFile writes a temporary file and renames it over the old one, so the path then
        // leads to a different file. The edit above rewrites the same one.
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Application]\nComPort=COM4\n");
        QVERIFY(file.commit());
    } else {
        QVERIFY(QFile::remove(path));
    }
    QCOMPARE(settings.comPort(), port);
}

// `obstacle` is a code for the test's setup and `reason` the middle part of the message. Both
// placeholders are filled in once the temporary folder exists.
void TestSettings::failedWriteIsReported_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason"); // FILE and FOLDER stand for the settings' own
    QTest::newRow("a folder in the file's place")
        << "folder at the file"
        << "it exists and is not a regular file; it was not replaced";
    QTest::newRow("a file in the folder's place") << "file at the folder"
                                                  << "its folder FOLDER cannot be made";
    QTest::newRow("a read-only folder") << "read-only folder"
                                        << "no permission to make its lock file FILE.lock";
    // This row waits out the whole 5 seconds before the message comes, so the test is slow by
    // design.
    QTest::newRow("the lock held by another program")
        << "lock held"
        << "another program has held its lock file FILE.lock for 5 seconds";
    // Neither is waited for: reading a pipe's holder would hang the program.
    QTest::newRow("a named pipe at the lock")
        << "pipe at the lock"
        << "its lock file FILE.lock is a named pipe, not a regular file; remove it and try again";
    QTest::newRow("a folder at the lock")
        << "folder at the lock"
        << "its lock file FILE.lock is a folder, not a regular file; remove it and try again";
    // Replaced, it would lose every line it holds.
    QTest::newRow("a file that cannot be read")
        << "unreadable file"
        << "it cannot be read (Permission denied); it was not replaced";
}

// The write is not done blind: the handler hears why, and the old value stays.
void TestSettings::failedWriteIsReported()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("VyxPages"));
    const QString path = folder + QStringLiteral("/VyxPages.cfg");
    // No file is made before tryLock(), so the object is idle in the other rows.
    QLockFile lock(path + QStringLiteral(".lock"));
    // A file takes the folder's place in this row. The others need a real folder to hold their
    // obstacle.
    if (obstacle == QLatin1String("file at the folder"))
        writeFileBytes(folder, "a file");
    else
        QVERIFY(QDir().mkpath(folder));
    if (obstacle == QLatin1String("folder at the file"))
        QVERIFY(QDir().mkdir(path));
    if (obstacle == QLatin1String("lock held"))
        QVERIFY(lock.tryLock(0));
    if (obstacle == QLatin1String("pipe at the lock"))
        QCOMPARE(::mkfifo(QFile::encodeName(path + ".lock").constData(), 0600), 0);
    if (obstacle == QLatin1String("folder at the lock"))
        QVERIFY(QDir().mkdir(path + ".lock"));
    if (obstacle == QLatin1String("unreadable file")) {
        // Permission bits do not hold root back, so the obstacle would not exist and the write
        // would succeed.
        if (::geteuid() == 0)
            QSKIP("root reads a file without read permission");
        writeFileBytes(path, "[Ports]\nCOM1=/dev/ttyUSB0\n");
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    }
    if (obstacle == QLatin1String("read-only folder")) {
        if (::geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    // QTemporaryDir cannot empty a read-only folder. The guard runs before the folder's
    // destructor, also when a failed check or a skip leaves the test early.
    const auto writable = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    ReportedFailures failures;

    Settings settings(path);
    settings.setComPort(QStringLiteral("COM3"));
    // Exactly one message is expected. FILE.lock becomes the path with .lock after it.
    QCOMPARE(failures.messages,
             QStringList{failureMessage(
                 path, QString(reason).replace("FILE", path).replace("FOLDER", folder))});
    // A value that could not be written is not kept in memory either: the getter still returns the
    // default.
    QCOMPARE(settings.comPort(), AUTOSEARCH);
}

void TestSettings::failureReportedOnceUntilAWriteSucceeds()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    const QString reason =
        QStringLiteral("it exists and is not a regular file; it was not replaced");
    QVERIFY(QDir().mkdir(path));
    ReportedFailures failures;
    Settings settings(path);

    // Both writes fail for the same reason, but only the first is reported, so a lasting problem
    // does not bring up a message for each setting.
    settings.setComPort(QStringLiteral("COM3"));
    settings.setLastFolder(QStringLiteral("/p"));
    QCOMPARE(failures.messages, QStringList{failureMessage(path, reason)});

    QVERIFY(QDir().rmdir(path));
    // This write succeeds and makes the next failure count as new. The folder is then put back in
    // the file's place.
    settings.setComPort(QStringLiteral("COM3"));
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    // The second message has the same text as the first, so the wording is not what decides
    // whether a failure is told again.
    settings.setComPort(QStringLiteral("COM4"));
    QCOMPARE(failures.messages, QStringList(2, failureMessage(path, reason)));
}

void TestSettings::unreadableFileIsTold_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem"); // empty: nothing to tell
    QTest::newRow("none") << "none"
                          << "";
    // A link whose target is missing counts like no file at all: the defaults apply and there is
    // nothing to report.
    QTest::newRow("a link to none") << "dangling link"
                                    << "";
    QTest::newRow("a folder") << "folder"
                              << "it is not a regular file";
    QTest::newRow("a named pipe") << "pipe"
                                  << "it is not a regular file";
    // This text and the next are the system's own error messages, so the rows expect them in
    // English.
    QTest::newRow("a link to itself") << "link loop"
                                      << "Too many levels of symbolic links";
    QTest::newRow("no permission") << "no permission"
                                   << "Permission denied";
}

// Defaults stand in for what cannot be read, and the program can say so.
void TestSettings::unreadableFileIsTold()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("dangling link"))
        QVERIFY(QFile::link(dir.filePath("gone.cfg"), path));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    // The link's target is its own path, so following it does not end and the system reports an
    // error.
    if (kind == QLatin1String("link loop"))
        QCOMPARE(::symlink(name.constData(), name.constData()), 0);
    if (kind == QLatin1String("no permission")) {
        if (::geteuid() == 0)
            QSKIP("root reads a file without read permission");
        writeFileBytes(path, "[Application]\nComPort=COM3\n");
        // The file holds COM3 but may only be written. The default port expected below shows that
        // its content was not read.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    }

    const Settings settings(path);
    QCOMPARE(settings.comPort(), AUTOSEARCH);
    // The reason is asked for after a getter has read the file. unreadableMessage() wraps it in a
    // sentence, or is empty when there is no reason.
    QCOMPARE(settings.readProblem(), problem);
    QCOMPARE(settings.unreadableMessage(),
             problem.isEmpty() ? QString()
                               : "The settings file " + path + " cannot be read: " + problem +
                                     ". The default settings are used until it can be.");
}

// A lock file left empty by a crash is taken over within the wait, not
// reported as held by another program.
void TestSettings::lockWithoutAHolderIsTakenOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VyxPages.cfg"));
    // Unlike the empty files in the lock file's test, this one is new, so the write has to wait
    // until it is old enough to be taken over.
    writeFileBytes(path + ".lock", QByteArray());
    ReportedFailures failures;

    Settings(path).setComPort(QStringLiteral("COM3"));
    QCOMPARE(failures.messages, QStringList());
    QCOMPARE(readFileBytes(path), QByteArray("[Application]\nComPort=COM3\n"));
    // The lock is released after the write, and its file goes with it. Left behind, it would stand
    // in the way of the next write.
    QVERIFY(!QFile::exists(path + ".lock"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
