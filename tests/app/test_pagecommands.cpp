// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document.h"
#include "model/definitions.h"
#include "model/pagefile.h"
#include "render/itemfactory.h"
#include "render/pagepreview.h"
#include "support/smalldisk.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <optional>

#include <sys/stat.h>

using namespace vyx;
using namespace vyx::test;

// Exercises the open, save and clear commands of the main window against real files in a temporary
// page folder. Each test starts a fresh window, and most fill its page with the same five items.
// Answers for the questions and file dialogs are queued first, then the command's button is
// clicked, and the recorded messages and dialog calls are compared with the page and the disk. Two
// states run through the tests: the page's unsaved mark, and the rule that a failed command leaves
// the page as it was.
class TestPageCommands : public QObject
{
    Q_OBJECT
private slots:
    void saveThenOpenGivesTheSameItems();
    void openDamagedFile_data();
    void openDamagedFile();
    void openUnreadableFileKeepsThePage();
    void unsavedChangesAsked_data();
    void unsavedChangesAsked();
    void saveProposesDatedNameInPageFolder();
    void saveAsBitmap_data();
    void saveAsBitmap();
    void saveFailureKeepsUnsavedState();
    void savesRefuseWhatIsNotAFile_data();
    void savesRefuseWhatIsNotAFile();
    void failedSaveBringsTheDialogBack_data();
    void failedSaveBringsTheDialogBack();
};

namespace {

// A copy of what identifies an item, so a page can be compared after its items have been destroyed
// and loaded again. The picture counts by its size, not by its pixels.
struct ItemSummary
{
    ItemKind kind;
    qint64 tag;
    int left;
    int top;
    QByteArray hint;
    QSize size;
    bool operator==(const ItemSummary&) const = default;
};

// Keeps the page's stacking order, so two summaries are equal only if the items also lie in the
// same order.
QList<ItemSummary> summary(const Page& page)
{
    QList<ItemSummary> items;
    for (const auto& item : page.items())
        items.append(
            {item->kind, item->tag, item->left, item->top, item->hint, item->picture.size()});
    return items;
}

// Wide compass, map (a resizable graphic), vario and two texts: in the order a
// page file stacks them, fields by id, then texts by number.
void fillPage(Page& page)
{
    page.addItem(makeGraphicItem(findInstrugraph(DIS_BUSSOLA_RULLO, 0), {}, QPoint(0, 0)));
    page.addItem(makeGraphicItem(findInstrugraph(DIS_MAPPA, 0), QSize(168, 120), QPoint(0, 100)));
    page.addItem(makeNumericItem(DIS_VARIO, {6, 4, 0, 2, 2}, QPoint(10, 250)));
    page.addItem(makeTextItem(1, 3, "AB", QPoint(5, 7)));
    page.addItem(makeTextItem(2, 0, "Hello", QPoint(100, 40)));
    // Marks the page as unsaved. A test that needs a saved page must reset the mark after this
    // call, not before it.
    page.setModified(true);
}

// Replaces the queued save choices with this one and clicks the save button. The path comes back
// whether or not the file was written, so the caller has to check.
QString savedPageFile(WindowFixture& f, const QString& name)
{
    const QString path = f.window->pgDir() + QLatin1Char('/') + name;
    f.dialogs.saveAnswers = {SaveChoice{path, SaveType::PageFile}};
    f.click(QStringLiteral("pnsave"));
    return path;
}

// A file that cannot be opened gives an empty array, which then fails the caller's comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is flushed and closed on return, so the window can open it right after. A failed
// QVERIFY leaves this helper alone; the calling test runs on, already marked as failed.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void TestPageCommands::saveThenOpenGivesTheSameItems()
{
    WindowFixture f;
    QVERIFY(f.start());
    Page& page = f.window->page();
    fillPage(page);
    // Taken before the save and the clear, as the items themselves are gone by the time of the
    // comparison.
    const QList<ItemSummary> before = summary(page);

    const QString path = savedPageFile(f, QStringLiteral("round.dat"));
    QVERIFY(!f.window->Modified());
    const QByteArray file = readAll(path);
    QCOMPARE(file.size(), PAGE_FILE_BYTES);
    // Encoding the page again after the save must give the same bytes as the file.
    QCOMPARE(file, EncodePageFile(page));

    // The save has removed the unsaved mark, so clearing and opening ask nothing. The check for no
    // messages below relies on it.
    f.click(QStringLiteral("pnclear"));
    QVERIFY(page.items().empty());
    f.dialogs.openAnswers = {path};
    f.click(QStringLiteral("pnopen"));

    QCOMPARE(f.messages.entries.size(), 0);
    // Loading selects each item as it comes; compare without the selection mark.
    PageItem* last = page.selected();
    QVERIFY(last);
    // The last item loaded is the last in the stack, and it stays selected.
    QCOMPARE(last, page.items().back().get());
    QCOMPARE(summary(page), before);
    QVERIFY(!f.window->Modified());
    // After opening, the window holds the bytes of the file exactly as they were read.
    QCOMPARE(f.window->pageStream(), file);
    QCOMPARE(f.dialogs.calls.last().folder, f.window->pgDir());
}

void TestPageCommands::openDamagedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    Page page;
    page.addItem(makeNumericItem(DIS_VARIO, {6, 4, 0, 2, 2}, QPoint(10, 250)));
    // The damaged variants start from a correct file, so the change made to each one is the sole
    // reason to refuse it.
    const QByteArray good = EncodePageFile(page);
    QByteArray flippedPage = good;
    // This damages the file only while the encoder puts some other value than 11 at this place.
    flippedPage[644] = char(11);
    QByteArray flippedDigest = good;
    // Inverting all bits gives a different value whatever the last byte was.
    flippedDigest[PAGE_FILE_BYTES - 1] = char(~flippedDigest.at(PAGE_FILE_BYTES - 1));
    QTest::newRow("page byte changed") << flippedPage;
    QTest::newRow("digest byte changed") << flippedDigest;
    // left() returns the whole array if it is not longer than the length asked for, so 4000 has to
    // stay below PAGE_FILE_BYTES.
    QTest::newRow("truncated") << good.left(4000);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("foreign text") << QByteArray("[Application]\nComPort=COM3\n");
}

void TestPageCommands::openDamagedFile()
{
    QFETCH(QByteArray, content);
    WindowFixture f;
    QVERIFY(f.start());
    Page& page = f.window->page();
    fillPage(page);
    // With the page marked as saved, opening goes straight to the file, and the error is the
    // message under test.
    page.setModified(false);
    const QString path = f.window->pgDir() + QStringLiteral("/damaged.dat");
    writeAll(path, content);
    f.dialogs.openAnswers = {path};

    f.click(QStringLiteral("pnopen"));

    // The message names the file; the page on screen is kept.
    QCOMPARE(f.messages.texts(RecordingMessages::Error),
             QStringList{QStringLiteral("Error on page file load. Page file corrupted\n") + path});
    // The five items of fillPage() are all still there: the file is checked before the page is
    // touched.
    QCOMPARE(page.items().size(), std::size_t(5));
    QVERIFY(!f.window->Modified());
    // Nothing from the refused file may be left in the window either.
    QVERIFY(f.window->pageStream().isEmpty());
}

void TestPageCommands::openUnreadableFileKeepsThePage()
{
    WindowFixture f;
    QVERIFY(f.start());
    Page& page = f.window->page();
    fillPage(page);
    const QList<ItemSummary> before = summary(page);
    // The page is unsaved, so the question comes first. It needs a Yes, or the missing file would
    // not be reached.
    f.messages.confirmAnswers = {true};
    f.dialogs.openAnswers = {f.window->pgDir() + QStringLiteral("/missing.dat")};

    f.click(QStringLiteral("pnopen"));

    QCOMPARE(f.messages.texts(RecordingMessages::Error).size(), 1);
    QCOMPARE(summary(page), before);
    QVERIFY(f.window->Modified());
}

void TestPageCommands::unsavedChangesAsked_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("answer");
    QTest::newRow("open, No") << "pnopen" << openConfirmation() << false;
    QTest::newRow("open, Yes") << "pnopen" << openConfirmation() << true;
    QTest::newRow("clear, No") << "pnclear" << clearConfirmation() << false;
    QTest::newRow("clear, Yes") << "pnclear" << clearConfirmation() << true;
}

void TestPageCommands::unsavedChangesAsked()
{
    QFETCH(QString, button);
    QFETCH(QString, question);
    QFETCH(bool, answer);
    WindowFixture f;
    QVERIFY(f.start());
    Page& page = f.window->page();
    // A page with a single text, unlike the five items on screen, so it is plain afterwards which
    // of the two is showing.
    Page other;
    other.addItem(makeTextItem(0, 0, "Other", QPoint(1, 1)));
    const QString otherFile = f.window->pgDir() + QStringLiteral("/other.dat");
    writeAll(otherFile, EncodePageFile(other));
    fillPage(page);
    const QList<ItemSummary> before = summary(page);
    f.messages.confirmAnswers = {answer};
    // Queued for all rows, though the clear command has no use for it.
    f.dialogs.openAnswers = {otherFile};

    f.click(button);

    QCOMPARE(f.messages.texts(), QStringList{question});
    if (!answer) {
        QCOMPARE(summary(page), before);
        QVERIFY(f.window->Modified());
        // After No the file dialog must not appear at all, so the question has to come before it.
        QVERIFY(f.dialogs.calls.isEmpty());
        return;
    }
    // Both commands end with a page that has nothing to save, whether loaded or empty.
    QVERIFY(!f.window->Modified());
    if (button == QLatin1String("pnopen"))
        QCOMPARE(summary(page), summary(other));
    else
        QVERIFY(page.items().empty());
}

void TestPageCommands::saveProposesDatedNameInPageFolder()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.click(QStringLiteral("pnsave"));

    QCOMPARE(f.dialogs.calls.size(), 1);
    QCOMPARE(f.dialogs.calls.first().folder, f.window->pgDir());
    // Eight digits, then four, with no suffix: PG-12345678-1234 would match, PG-12345678-1234.dat
    // would not.
    static const QRegularExpression proposal(QStringLiteral("^PG-\\d{8}-\\d{4}$"));
    QVERIFY2(proposal.match(f.dialogs.calls.first().proposedName).hasMatch(),
             qPrintable(f.dialogs.calls.first().proposedName));
    // No choice was queued, so the dialog counts as cancelled, and a proposed name alone must not
    // create a file.
    QVERIFY(QDir(f.window->pgDir()).isEmpty());
}

void TestPageCommands::saveAsBitmap_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");          // SaveType
    QTest::addColumn<QByteArray>("format"); // written; empty: nothing may be written
    QTest::newRow("bitmap, unsaved page")
        << true << "look.bmp" << int(SaveType::PageBitmap) << QByteArray("BMP");
    // The unsaved mark is tried both ways, as writing a picture must neither set nor remove it.
    QTest::newRow("bitmap, saved page")
        << false << "look.bmp" << int(SaveType::PageBitmap) << QByteArray("BMP");
    QTest::newRow("PNG picture") << true << "look.png" << int(SaveType::PagePng)
                                 << QByteArray("PNG");
    // Name and type disagree: said, nothing written, the dialog asked again.
    QTest::newRow("bitmap named as a page")
        << true << "picture.dat" << int(SaveType::PageBitmap) << QByteArray();
    QTest::newRow("page named as a picture")
        << true << "picture.png" << int(SaveType::PageFile) << QByteArray();
}

void TestPageCommands::saveAsBitmap()
{
    QFETCH(bool, modified);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QByteArray, format);
    WindowFixture f;
    QVERIFY(f.start());
    Page& page = f.window->page();
    fillPage(page);
    // Has to follow fillPage(), which sets the mark itself.
    page.setModified(modified);
    const QString path = f.window->pgDir() + QLatin1Char('/') + name;
    f.dialogs.saveAnswers = {SaveChoice{path, SaveType(type)}};

    f.click(QStringLiteral("pnsave"));

    // A picture cannot be opened again as a page, so writing one does not count as saving the
    // page.
    QCOMPARE(f.window->Modified(), modified);
    if (format.isEmpty()) {
        QCOMPARE(f.messages.texts(RecordingMessages::Error).size(), 1);
        QVERIFY2(f.messages.texts().first().startsWith(name + QStringLiteral(" is the name of ")),
                 qPrintable(f.messages.texts().first()));
        // The refused choice was the first call. The second comes with the refused name filled in,
        // finds no answer queued and ends the command.
        QCOMPARE(f.dialogs.calls.size(), 2);
        QCOMPARE(f.dialogs.calls.last().proposedName, name);
        QVERIFY(!QFile::exists(path));
        // A refused choice must not become the name of the document.
        QCOMPARE(f.window->document()->fileName(), QString());
        return;
    }
    QCOMPARE(f.messages.entries.size(), 0);
    // Naming the format makes Qt read the file as that type, so a file with the right suffix but
    // other content gives an empty picture and fails the size check.
    const QImage picture(path, format.constData());
    QCOMPARE(picture.size(), QSize(244, 324));
    // Reading a file may give another pixel format than drawing does. Both sides are converted to
    // one format so that just the pixels are compared.
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
             pagePicture(page).convertToFormat(QImage::Format_RGB32));
}

void TestPageCommands::saveFailureKeepsUnsavedState()
{
    WindowFixture f;
    QVERIFY(f.start());
    fillPage(f.window->page());
    const QString path = f.window->pgDir() + QStringLiteral("/no such folder/page.dat");
    const QString bitmap = f.window->pgDir() + QStringLiteral("/no such folder/page.bmp");
    // A failed save asks again within the same command, so the first click uses up both choices.
    // The second click finds none left and adds no error, which makes two in all.
    f.dialogs.saveAnswers = {SaveChoice{path, SaveType::PageFile},
                             SaveChoice{bitmap, SaveType::PageBitmap}};

    f.click(QStringLiteral("pnsave"));
    f.click(QStringLiteral("pnsave"));

    const QStringList errors = f.messages.texts(RecordingMessages::Error);
    QCOMPARE(errors.size(), 2);
    for (const QString& error : errors) {
        QVERIFY2(error.startsWith(QStringLiteral("Write error raised, with message : ")),
                 qPrintable(error));
        QVERIFY(error.contains(QStringLiteral("/no such folder/page.")));
    }
    // Neither failure may pass for a save, so the page still counts as unsaved.
    QVERIFY(f.window->Modified());
    QVERIFY(!QFile::exists(path));
}

void TestPageCommands::savesRefuseWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("page file") << "page file";
    QTest::newRow("page bitmap") << "page bitmap";
    QTest::newRow("log") << "log";
}

void TestPageCommands::savesRefuseWhatIsNotAFile()
{
    QFETCH(QString, what);
    WindowFixture f;
    QVERIFY(f.start());
    fillPage(f.window->page());
    const QString pipe = f.window->pgDir() + QStringLiteral("/pipe");
    // A named pipe exists but is not a regular file. Opening one for writing waits until somebody
    // reads from it, so a save that did not look first would hang here.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    // The log has its own menu entry and its own queue of answers, but must refuse the pipe with
    // the same message as the page saves.
    if (what == QLatin1String("log")) {
        f.dialogs.logAnswers = {pipe};
        f.control<QAction>(QStringLiteral("MenuItem5"))->trigger();
    } else {
        const SaveType type =
            what == QLatin1String("page file") ? SaveType::PageFile : SaveType::PageBitmap;
        f.dialogs.saveAnswers = {SaveChoice{pipe, type}};
        f.click(QStringLiteral("pnsave"));
    }

    QCOMPARE(f.messages.texts(RecordingMessages::Error),
             QStringList{QStringLiteral("Write error raised, with message : Could not write ") +
                         pipe +
                         QStringLiteral(": it exists and is not a regular file; it was "
                                        "not replaced")});
    // The struct keyword is needed because the function stat() hides the type of the same name.
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &status), 0);
    // The pipe must still be a pipe: a save that wrote elsewhere and renamed the result over it
    // would leave a regular file.
    QVERIFY(S_ISFIFO(status.st_mode));
    QVERIFY(f.window->Modified());
}

void TestPageCommands::failedSaveBringsTheDialogBack_data()
{
    QTest::addColumn<QString>("failing"); // how the first choice fails
    QTest::addColumn<int>("type");
    // The last two reasons are the system's own error texts, so they depend on the exact cause of
    // the failure.
    QTest::addColumn<QString>("reason"); // in the message
    QTest::newRow("page file over a folder")
        << "folder" << int(SaveType::PageFile)
        << "it exists and is not a regular file; it was not replaced";
    QTest::newRow("bitmap into a missing folder")
        << "missing" << int(SaveType::PageBitmap) << "No such file or directory";
    QTest::newRow("page file on a read-only disk")
        << "read-only" << int(SaveType::PageFile) << "Read-only file system";
}

void TestPageCommands::failedSaveBringsTheDialogBack()
{
    QFETCH(QString, failing);
    QFETCH(int, type);
    QFETCH(QString, reason);
    // Stays empty except in the read-only row. It is declared before the fixture and so destroyed
    // after it, when the window no longer uses the disk.
    std::optional<SmallDisk> disk;
    WindowFixture f;
    QVERIFY(f.start());
    fillPage(f.window->page());
    const QString suffix = QLatin1Char('.') + saveTypeSuffix(SaveType(type));
    QString refused = f.window->pgDir() + QStringLiteral("/page") + suffix;
    if (failing == QLatin1String("folder")) {
        // A folder with the name of the file to be written, suffix included, blocks the save.
        QVERIFY(QDir().mkdir(refused));
    } else if (failing == QLatin1String("missing")) {
        // The folder in this path is never made, so the write fails for lack of it.
        refused = f.window->pgDir() + QStringLiteral("/gone/page") + suffix;
    } else {
        disk.emplace();
        // The small disk may not be available where the tests run. That skips this row, and the
        // other rows still count.
        if (!disk->problem().isEmpty())
            QSKIP(qPrintable(disk->problem()));
        QVERIFY(disk->makeReadOnly());
        refused = disk->filePath(QStringLiteral("page") + suffix);
    }
    const QString saved = f.window->pgDir() + QStringLiteral("/saved") + suffix;
    // One click has to use both: the first choice fails, the dialog returns, and the second one
    // succeeds.
    f.dialogs.saveAnswers = {SaveChoice{refused, SaveType(type)},
                             SaveChoice{saved, SaveType(type)}};

    f.click(QStringLiteral("pnsave"));

    // Said, then asked again where the choice was, to change it.
    const QStringList errors = f.messages.texts(RecordingMessages::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(refused) && errors.first().contains(reason),
             qPrintable(errors.first()));
    QCOMPARE(f.dialogs.calls.size(), 2);
    // The dialog reopens at the refused choice and not at the page folder. For the missing folder
    // that means a path that does not exist.
    QCOMPARE(f.dialogs.calls.last().folder, QFileInfo(refused).absolutePath());
    QCOMPARE(f.dialogs.calls.last().proposedName, QFileInfo(refused).fileName());
    QVERIFY(QFileInfo(saved).isFile());
    // Saving a page file removes the unsaved mark; saving a bitmap leaves it. The expected value
    // is therefore false for the page file rows and true for the bitmap row.
    QCOMPARE(f.window->Modified(), SaveType(type) != SaveType::PageFile);
}

// The generated code included below needs the full class declaration, so it has to stay at the end
// of the file.
QTEST_MAIN(TestPageCommands)
#include "test_pagecommands.moc"
