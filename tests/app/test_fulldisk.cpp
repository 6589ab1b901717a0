// SPDX-License-Identifier: GPL-3.0-or-later
// Every writer of the program on a really full disk (a 64 KiB tmpfs): the old
// file stays byte for byte, the failure is reported with its reason, and the
// designer keeps the page modified. Mounting needs root; elsewhere the test is
// skipped and the file-size-limit cases of test_savetarget still hold.
#include "editor/document.h"
#include "model/definitions.h"
#include "model/pagefile.h"
#include "render/itemfactory.h"
#include "shell/versioncheck.h"
#include "support/cliprocess.h"
#include "support/smalldisk.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <unistd.h>

using namespace vyx;
using namespace vyx::test;

namespace {

// This is the text the Linux C library gives for ENOSPC. An error that names the file but only
// says that writing failed does not contain it, so the reason from the system has to reach the
// user.
const QString NoSpace = QStringLiteral("No space left on device");
// These bytes go into the target while there is room and are compared after the failed write, so a
// truncated or partly overwritten file shows as a difference.
const QByteArray OldContent = "the old file, which must survive byte for byte\n";

// A file that cannot be opened gives "(missing)" instead of empty bytes, so a deleted target and
// one cut to zero length look different in the failure output.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// QFile buffers what it is given, so write() can accept all the bytes before the system has seen
// them; flush() makes the result cover the real write too.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The modified flag is set by hand at the end. The designer cases later ask whether the page is
// still modified, which means something only if it was so before the save.
void fillPage(Page& page)
{
    page.addItem(makeGraphicItem(findInstrugraph(DIS_MAPPA, 0), QSize(168, 120), QPoint(0, 100)));
    page.addItem(makeNumericItem(DIS_VARIO, {6, 4, 0, 2, 2}, QPoint(10, 250)));
    page.addItem(makeTextItem(1, 3, "AB", QPoint(5, 7)));
    page.setModified(true);
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT
private slots:
    void writerKeepsTheOldFile_data();
    void writerKeepsTheOldFile();
    void ctrlSKeepsTheOldFile();

private:
    // Runs `writer` against `target` on the full disk; the failure it reported.
    QString designerWrite(const QString& writer, const QString& target, bool& stillModified);
    // Returns what the command wrote to its error output and puts its exit status in `status`. If
    // the input files cannot be prepared, `status` keeps the caller's value and the text says what
    // was lacking.
    QString commandLineWrite(const QString& writer, const QString& target, int& status);
    QString versionsCopyWrite(const QString& target);
};

// The `writer` string picks the branch in writerKeepsTheOldFile(). Names other than "build",
// "export" and "versions" go to designerWrite(), which treats a name it does not test for as a
// picture save, so a new kind of writer needs a branch as well as a row.
void TestFullDisk::writerKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("disk full: designer Save") << "save"
                                              << "page.dat";
    QTest::newRow("disk full: designer Save as picture") << "save picture"
                                                         << "page.bmp";
    QTest::newRow("disk full: designer Save log") << "save log"
                                                  << "log.txt";
    QTest::newRow("disk full: build -o") << "build"
                                         << "page.dat";
    QTest::newRow("disk full: export -o x.png") << "export"
                                                << "x.png";
    QTest::newRow("disk full: export -o x.bmp") << "export"
                                                << "x.bmp";
    QTest::newRow("disk full: versions copy") << "versions"
                                              << "velmora.inf";
}

void TestFullDisk::writerKeepsTheOldFile()
{
    QFETCH(QString, writer);
    QFETCH(QString, fileName);
    SmallDisk disk;
    if (!disk.problem().isEmpty())
        QSKIP(qPrintable(disk.problem()));
    const QString target = disk.filePath(fileName);
    QVERIFY(writeFile(target, OldContent));
    // The disk is filled only after the old file is on it; the other way round there would be no
    // room for the content that has to survive.
    QVERIFY(disk.fill());

    QString failure;
    if (writer == QLatin1String("build") || writer == QLatin1String("export")) {
        // The start value differs from the expected 1, so a helper that returns before running the
        // command cannot pass the next check.
        int status = -1;
        failure = commandLineWrite(writer, target, status);
        QCOMPARE(status, 1);
    } else if (writer == QLatin1String("versions")) {
        failure = versionsCopyWrite(target);
    } else {
        bool stillModified = false;
        failure = designerWrite(writer, target, stillModified);
        QVERIFY(stillModified);
    }
    QVERIFY2(failure.contains(target) && failure.contains(NoSpace), qPrintable(failure));
    QCOMPARE(readAll(target), OldContent);
    // The whole directory is compared, so a temporary file left beside the target fails the test.
    // Sorting puts the names in a fixed order, for example "filler" before "page.dat".
    QStringList expectedFiles{fileName, "filler"};
    expectedFiles.sort();
    QCOMPARE(disk.files(), expectedFiles);
}

// Ctrl+S writes to the page's own file without a dialog, through the same writer.
void TestFullDisk::ctrlSKeepsTheOldFile()
{
    // Locals are destroyed in reverse order, so the disk declared here outlives the window whose
    // page file lies on it.
    SmallDisk disk;
    if (!disk.problem().isEmpty())
        QSKIP(qPrintable(disk.problem()));
    const QString target = disk.filePath(QStringLiteral("page.dat"));
    WindowFixture f;
    QVERIFY(f.start());
    fillPage(f.window->page());
    // This save has to succeed while there is still room: it ties the document to `target`, so
    // that Ctrl+S needs no dialog, and it gives the bytes to compare with later.
    QVERIFY(f.window->document()->saveAs(target));
    const QByteArray saved = readAll(target);
    // Moving an item by one makes the page differ from its saved copy, so a write that got through
    // would not go unnoticed. The field is changed directly, hence the flag is set by hand.
    f.window->page().items().front()->left += 1;
    f.window->page().setModified(true);
    QVERIFY(disk.fill());

    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
    const QStringList errors = f.messages.texts(RecordingMessages::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(target) && errors.first().contains(NoSpace),
             qPrintable(errors.first()));
    QVERIFY(f.window->Modified());
    QCOMPARE(readAll(target), saved);
    QCOMPARE(disk.files(), (QStringList{"filler", "page.dat"}));
}

// With exactly one error its text is returned. Several are joined with "|", and none gives an
// empty string, which fails the caller's search for the path and the reason.
QString TestFullDisk::designerWrite(const QString& writer, const QString& target,
                                    bool& stillModified)
{
    WindowFixture f;
    if (!f.start())
        return QStringLiteral("the window did not start");
    fillPage(f.window->page());
    if (writer == QLatin1String("save log")) {
        f.dialogs.logAnswers = {target};
        f.control<QAction>(QStringLiteral("MenuItem5"))->trigger();
    } else {
        const SaveType type =
            writer == QLatin1String("save") ? SaveType::PageFile : SaveType::PageBitmap;
        // The answer is put in place before the click, because the save asks for its file name and
        // type while the click is being handled.
        f.dialogs.saveAnswers = {SaveChoice{target, type}};
        f.click(QStringLiteral("pnsave"));
    }
    stillModified = f.window->Modified();
    const QStringList errors = f.messages.texts(RecordingMessages::Error);
    return errors.size() == 1 ? errors.first() : errors.join(QLatin1Char('|'));
}

QString TestFullDisk::commandLineWrite(const QString& writer, const QString& target, int& status)
{
    // The input files go to a separate temporary directory, so the command under test is the one
    // that has to write to the full disk.
    QTemporaryDir work;
    const QString page = work.filePath(QStringLiteral("page.dat"));
    Page content;
    fillPage(content);
    QByteArray stream;
    if (!writePageFile(page, content, stream, nullptr))
        return QStringLiteral("no page file to start from");
    CliRun run;
    if (writer == QLatin1String("build")) {
        // "build" reads JSON, so the page file is first turned into JSON by the program's own
        // "dump".
        const CliRun dump = runCli({"dump", page});
        const QString json = work.filePath(QStringLiteral("page.json"));
        if (dump.status != 0 || !writeFile(json, dump.out))
            return QStringLiteral("no JSON page to start from");
        run = runCli({"build", json, "-o", target});
    } else {
        run = runCli({"export", page, "-o", target});
    }
    status = run.status;
    return run.err;
}

QString TestFullDisk::versionsCopyWrite(const QString& target)
{
    TestHttpServer server;
    // The list is served by a local server, so the download can succeed and the copy to `target`
    // is what has to fail.
    server.serve("[Velmora]\nVyxPages=9.9.9\nVyxFirmware=9.9\n");
    VersionCheck check(server.host(), target);
    QStringList lines;
    // Starts as true so that only a finished signal reporting an unwritten copy lets the function
    // go on.
    bool downloaded = true;
    connect(&check, &VersionCheck::finished,
            [&](bool written, const QStringList& logLines, const QString&) {
                downloaded = written;
                lines = logLines;
            });
    QSignalSpy finished(&check, &VersionCheck::finished);
    check.start();
    // A wait of 30 seconds without the signal and a copy reported as written both end here. The
    // returned text holds neither path nor reason, so the caller fails.
    if (!finished.wait(30000) || downloaded)
        return QStringLiteral("the check did not fail");
    if (!lines.contains(VERSIONS_NOT_UPDATED))
        return lines.join(QLatin1Char('|'));
    // Only the lines about the failed write are returned, so the path and the reason must stand
    // there and not elsewhere in the log.
    return lines.filter(QStringLiteral("Could not write")).join(QLatin1Char('|'));
}

// The Q_OBJECT class is declared in this .cpp and not in a header, so its generated moc code has
// to be included below.
QTEST_MAIN(TestFullDisk)
#include "test_fulldisk.moc"
