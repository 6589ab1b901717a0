// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of users' files: whole or not at all, never over a pipe, and a
// flush that fails at the last moment is a failure, not a short file.
#include "model/savetarget.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vyx;

namespace {

// Tries the file writers replaceFile and commitWhole, and the reader openRegularFile, on real
// files, folders, pipes and links in a temporary folder made anew for each run of a test. The
// writer tests that replace or fail on an ordinary file first put OldContent there with writeOld,
// then compare what readAll finds afterwards. Several also list the folder, since a leftover
// temporary file would show up beside the target. FileSizeLimit provokes a write error that
// appears only when buffered data is flushed.
const QByteArray OldContent = "the old file, which must survive\n";

// Returns a marker instead of empty bytes when the file cannot be opened, so a lost file is not
// taken for the empty one that the "empty content" row expects.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A failed check in here marks the test as failed but returns only from this helper; the caller
// goes on. The bytes reach the disk when the QFile is destroyed at the end.
void writeOld(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(OldContent), OldContent.size());
}

// Files may grow to `bytes` while it lives: a write past it fails with EFBIG,
// as a write to a full disk fails with ENOSPC. The write that fails is the one
// QSaveFile makes when it flushes its buffer, after write() reported every byte.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process. It has to be ignored before the limit is lowered,
        // so that a write past the limit returns an error instead.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Starts from the old values to keep the hard limit. Only the soft one is lowered, which
        // even an ordinary user's process may raise again.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit goes first, so no write can meet it once the signal
        // has its old effect again.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A constructor cannot return a failure, so the test asks here. Without a limit in force the
    // write would simply succeed.
    bool isSet() const { return m_set; }

private:
    rlimit m_old = {};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_set = false;
};

} // namespace

class TestSaveTarget : public QObject
{
    Q_OBJECT
private slots:
    void replacesWhole_data();
    void replacesWhole();
    void failedFlushKeepsTheOldFile_data();
    void failedFlushKeepsTheOldFile();
    void contentWriterFailureKeepsTheOldFile();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void writesThroughALinkToARegularFile();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
};

void TestSaveTarget::replacesWhole_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("new file") << false << QByteArray("new");
    QTest::newRow("over an old file") << true << QByteArray("new");
    // Larger than the device's buffer: written during write(), not at the flush.
    QTest::newRow("over an old file, 1 MB") << true << QByteArray(1 << 20, 'n');
    // Empty content is a valid replacement: the old bytes must go and a file of size 0 must
    // remain.
    QTest::newRow("empty content") << true << QByteArray();
}

void TestSaveTarget::replacesWhole()
{
    QFETCH(bool, oldFile);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.dat"));
    if (oldFile)
        writeOld(path);
    QString error;
    QVERIFY2(replaceFile(path, content, &error), qPrintable(error));
    QCOMPARE(readAll(path), content);
    // The target must be the only file left; a temporary file that was not renamed or removed
    // would make the list longer.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.dat"});
}

// Three ways into the same failure: replaceFile with bytes, replaceFile with a callback, and
// commitWhole on a file the caller opened and filled.
void TestSaveTarget::failedFlushKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("bytes") << "bytes";
    QTest::newRow("content writer") << "content writer";
    QTest::newRow("commitWhole on a written QSaveFile") << "commitWhole";
}

void TestSaveTarget::failedFlushKeepsTheOldFile()
{
    QFETCH(QString, writer);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.dat"));
    writeOld(path);
    // Small enough to stay in the device's buffer until the flush.
    const QByteArray content(4112, 'n');
    // Starts as true, so the check after the block can pass only if a writer really reported
    // failure.
    bool written = true;
    QString error;
    {
        // 1000 bytes are allowed and 4112 are written, so the flush must fail. The limit holds for
        // every file of the process, hence the block: it is lifted before the checks below run and
        // print.
        FileSizeLimit limit(1000);
        QVERIFY(limit.isSet());
        if (writer == QLatin1String("bytes")) {
            written = replaceFile(path, content, &error);
        } else if (writer == QLatin1String("content writer")) {
            written = replaceFile(
                path,
                [&](QIODevice& device, QString*) {
                    // True even here, as the buffer takes all 4112 bytes. The callback reports
                    // success, so replaceFile must notice the failure itself when it commits.
                    return device.write(content) == content.size();
                },
                &error);
        } else {
            QSaveFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The device takes every byte: the failure comes only with the flush.
            QCOMPARE(file.write(content), content.size());
            // The file is handed over open with its data still in the buffer, so the flush happens
            // inside commitWhole.
            written = commitWhole(file, &error);
        }
    }
    QVERIFY(!written);
    // The reason must be the system's own text for the write that failed, not a general message or
    // the error of some later call.
    QCOMPARE(error, QString::fromLocal8Bit(strerror(EFBIG)));
    QCOMPARE(readAll(path), OldContent);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.dat"});
}

void TestSaveTarget::contentWriterFailureKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    writeOld(path);
    QString error;
    const bool written = replaceFile(
        path,
        [](QIODevice& device, QString* reason) {
            // Some bytes are already in the device when the callback gives up, so replaceFile has
            // to drop them rather than commit half a picture.
            device.write("half a picture");
            *reason = QStringLiteral("cannot write the picture: unsupported");
            return false;
        },
        &error);
    QVERIFY(!written);
    // The callback's reason reaches the caller word for word, with nothing added around it.
    QCOMPARE(error, QStringLiteral("cannot write the picture: unsupported"));
    QCOMPARE(readAll(path), OldContent);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.png"});
}

void TestSaveTarget::refusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a named pipe") << "link to pipe";
    QTest::newRow("link to a device") << "link to device";
}

void TestSaveTarget::refusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target"));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // Made for every row, though only the two pipe rows use it: one renames it to the target, the
    // other links to it.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    if (kind == QLatin1String("pipe"))
        QVERIFY(QFile::rename(pipe, path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("link to pipe"))
        QVERIFY(QFile::link(pipe, path));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));

    QString error;
    // Opening a pipe for writing waits until someone reads from it, so the kind of the target has
    // to be settled before any plain open, or this call would hang.
    QVERIFY(!replaceFile(path, QByteArray("new"), &error));
    QCOMPARE(error, QStringLiteral("it exists and is not a regular file; it was not replaced"));
    // exists() and isFile() follow a link to what it points at, while isSymLink() looks at the
    // link itself. Together they show that neither the link nor its target was swapped for a
    // regular file.
    const QFileInfo after(path);
    QVERIFY(after.exists() && !after.isFile());
    QCOMPARE(after.isSymLink(), kind.startsWith(QLatin1String("link")));
}

void TestSaveTarget::writesThroughALinkToARegularFile()
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.dat"));
    const QString link = dir.filePath(QStringLiteral("link.dat"));
    writeOld(real);
    QVERIFY(QFile::link(real, link));
    QString error;
    QVERIFY2(replaceFile(link, QByteArray("new"), &error), qPrintable(error));
    // A writer that renamed its new file over the link would leave a regular file here and the old
    // bytes in real.dat.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(real), QByteArray("new"));
}

void TestSaveTarget::readsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("link to a regular file") << "link to file" << true;
    // A plain open of a pipe waits for a writer for ever.
    QTest::newRow("named pipe") << "pipe" << false;
    QTest::newRow("link to a named pipe") << "link to pipe" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("missing") << "missing" << false;
}

// The setup below puts the object at path itself or, for the link rows, at other with a link to it
// at path. For "missing" no branch applies and nothing is created.
void TestSaveTarget::readsOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target"));
    const QString other = dir.filePath(QStringLiteral("other"));
    if (kind == QLatin1String("file") || kind == QLatin1String("link to file"))
        writeOld(kind == QLatin1String("file") ? path : other);
    if (kind.contains(QLatin1String("pipe")))
        QCOMPARE(
            ::mkfifo(QFile::encodeName(kind == QLatin1String("pipe") ? path : other).constData(),
                     0600),
            0);
    if (kind.startsWith(QLatin1String("link")))
        QVERIFY(QFile::link(other, path));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));

    QFile file(path);
    QString error;
    // On success the file must be open and at its start, since the next step reads all of it. On
    // failure a reason is required, but its wording is left open.
    QCOMPARE(openRegularFile(file, &error), opens);
    if (opens)
        QCOMPARE(file.readAll(), OldContent);
    else
        QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestSaveTarget)
#include "test_savetarget.moc"
