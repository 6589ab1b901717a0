// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a document in the designer window: its title and modified mark,
// Save and Ctrl+S, Open, Clear, the last folder and the recent files (one write
// of the settings file at most, and a failed one shown), a dropped file and a
// file that cannot be opened.
#include "editor/document.h"
#include "editor/pageeditor.h"
#include "model/pagefile.h"
#include "model/savetarget.h"
#include "render/itemfactory.h"
#include "support/smalldisk.h"
#include "views/palette.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <sys/stat.h>

using namespace vyx;
using namespace vyx::test;

namespace {

const QString Corrupted = QStringLiteral("Error on page file load. Page file corrupted");

// The [*] is Qt's placeholder for the modified mark, and windowTitle() returns it unreplaced. A
// title thus compares equal whether or not the page has changes, and the tests ask
// isWindowModified() for the mark itself.
QString title(const QString& name)
{
    return name + QStringLiteral("[*] \u2014 Velmora VyxPages");
}

// A Variometer placed as a double-click on its palette sample would place it.
PageItem* placeVariometer(WindowFixture& f)
{
    // A new item goes to the end of the page's list, but the last item is taken for the new one
    // only if the list has grown. Otherwise the result is null, which the callers check.
    const std::size_t before = f.window->page().items().size();
    Palette* palette = f.window->samplePalette();
    emit palette->sampleDoubleClicked(palette->sample(QStringLiteral("img23")));
    return f.window->page().items().size() > before ? f.window->page().items().back().get()
                                                    : nullptr;
}

// A file that cannot be opened reads as empty, so a comparison with an encoded page fails instead
// of needing a check of its own.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes in place and counts a short write as a failure. For a change as another program would
// make it, pageFollowsItsFile replaces the file by a rename instead.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// S is the default key, so most calls name just the modifiers. The callers activate the window and
// wait for it first, because Qt matches a window's shortcuts while that window is active.
void keys(WindowFixture& f, Qt::KeyboardModifiers modifiers, Qt::Key key = Qt::Key_S)
{
    QTest::keyClick(f.window.get(), key, modifiers);
}

QStringList recentEntries(TSMain& window)
{
    auto* menu = window.editor()->pageMenu()->findChild<QMenu*>(QStringLiteral("recentFilesMenu"));
    if (!menu)
        return {QStringLiteral("no menu")};
    // The menu is brought up to date when it is about to show. Emitting the signal does that
    // without opening a popup, which would hold the test.
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text();
    return entries;
}

// Finds the entry whose whole text is the path, after bringing the menu up to date as
// recentEntries does. Null when the path is not listed.
QAction* recentEntry(TSMain& window, const QString& path)
{
    auto* menu = window.editor()->pageMenu()->findChild<QMenu*>(QStringLiteral("recentFilesMenu"));
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->text() == path)
            return action;
    }
    return nullptr;
}

// The path is merely named in the drag, so the file need not exist: droppedFileOpensLikeOpen
// refuses a text file that was never written.
std::unique_ptr<QMimeData> fileDrag(const QString& path)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

// A file manager's drop on the window: enter, then drop. True when entered.
bool dropOn(TSMain& window, const QMimeData* data)
{
    const QPoint at(400, 200);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the answer can be read from the event right after. As with a
    // real drag, a refused enter is followed by no drop.
    QCoreApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

} // namespace

// Each test starts its own window, with messages and dialogs that are recorded instead of shown.
// Answers are queued before the click or key that asks for them; a file dialog without an answer
// counts as cancelled but still appears in the calls.
class TestDocument : public QObject
{
    Q_OBJECT
private slots:
    void titleFollowsEditsSavesAndOpens();
    void refusedCtrlSTargetStaysModified();
    void lastFolderAndRecentFilesAcrossWindows();
    void goneLastFolderFallsBackToThePageFolder();
    void saveProposesThePageFolderOverOneItCannotWrite();
    void saveAndOpenWriteTheSettingsOnceAtMost();
    void unwritableSettingsAreShown();
    void droppedFileOpensLikeOpen_data();
    void droppedFileOpensLikeOpen();
    void badFileKeepsThePage_data();
    void badFileKeepsThePage();
    void pageFollowsItsFile();
};

// Follows one page through its life: untitled, saved under a name, edited, undone, saved again,
// exported as a bitmap, cleared and opened. The steps build on each other, so each check depends
// on the state left by those before it.
void TestDocument::titleFollowsEditsSavesAndOpens()
{
    WindowFixture f;
    QVERIFY(f.start());
    TSMain& w = *f.window;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.windowTitle(), title("Untitled"));
    QVERIFY(!w.isWindowModified());

    QVERIFY(placeVariometer(f));
    QVERIFY(w.isWindowModified());

    // Ctrl+S without a file of its own asks where, as Save does.
    QTemporaryDir dir;
    const QString thermal = dir.filePath(QStringLiteral("thermal.dat"));
    f.dialogs.saveAnswers << SaveChoice{thermal, SaveType::PageFile};
    keys(f, Qt::ControlModifier);
    QCOMPARE(f.dialogs.calls.last().dialog, QStringLiteral("save"));
    QVERIFY(f.dialogs.calls.last().proposedName.startsWith(QStringLiteral("PG-")));
    QCOMPARE(w.windowTitle(), title("thermal.dat"));
    QVERIFY(!w.isWindowModified());
    // The page is compared as encoded bytes, so what is on disk must be the whole page and not
    // just a file of the right name.
    QCOMPARE(contentOf(thermal), EncodePageFile(w.page()));

    // An edit marks it; undoing back to what was saved clears the mark.
    QVERIFY(w.editor()->keyPress(Qt::Key_Right, Qt::NoModifier));
    QVERIFY(w.isWindowModified());
    w.editor()->undo();
    QVERIFY(!w.isWindowModified());
    // Redo moves away from the saved state again, so the mark has to come back: it depends on
    // where the page stands against its saved state, not on whether undo was used.
    w.editor()->redo();
    QVERIFY(w.isWindowModified());

    // Ctrl+S writes the same file without a dialog.
    const qsizetype dialogs = f.dialogs.calls.size();
    // The number of dialogs is taken before the key, so an equal number after it proves that none
    // was asked for.
    keys(f, Qt::ControlModifier);
    QCOMPARE(f.dialogs.calls.size(), dialogs);
    QVERIFY(!w.isWindowModified());
    QCOMPARE(contentOf(thermal), EncodePageFile(w.page()));
    QCOMPARE(f.messages.entries.size(), 0);

    // Ctrl+Shift+S and the Save button keep their dialog and its proposed name.
    keys(f, Qt::ControlModifier | Qt::ShiftModifier);
    // No answers are queued, so both dialogs are cancelled and nothing is written. What counts is
    // that they came up, two more than before, with the saved file's folder and a proposed name.
    f.click(QStringLiteral("pnsave"));
    QCOMPARE(f.dialogs.calls.size(), dialogs + 2);
    for (qsizetype i = dialogs; i < f.dialogs.calls.size(); ++i) {
        QCOMPARE(f.dialogs.calls[i].dialog, QStringLiteral("save"));
        QCOMPARE(f.dialogs.calls[i].folder, dir.path());
        QVERIFY(f.dialogs.calls[i].proposedName.startsWith(QStringLiteral("PG-")));
    }

    // A bitmap is not the page's file.
    f.dialogs.saveAnswers << SaveChoice{dir.filePath(QStringLiteral("look.bmp")),
                                        SaveType::PageBitmap};
    f.click(QStringLiteral("pnsave"));
    QCOMPARE(w.windowTitle(), title("thermal.dat"));

    // Nothing has changed since the last save, so Clear needs no question. The check at the end
    // that no message was recorded covers this step too.
    f.click(QStringLiteral("pnclear"));
    QCOMPARE(w.windowTitle(), title("Untitled"));
    QVERIFY(!w.isWindowModified());
    QVERIFY(w.page().items().empty());

    // Ctrl+O opens, in the folder last used.
    f.dialogs.openAnswers << thermal;
    keys(f, Qt::ControlModifier, Qt::Key_O);
    QCOMPARE(f.dialogs.calls.last().dialog, QStringLiteral("open"));
    QCOMPARE(f.dialogs.calls.last().folder, dir.path());
    QCOMPARE(w.windowTitle(), title("thermal.dat"));
    QVERIFY(!w.isWindowModified());
    // The one variometer that was saved is back, after Clear had left the page empty.
    QCOMPARE(w.page().items().size(), std::size_t(1));
    QCOMPARE(f.messages.entries.size(), 0);
}

void TestDocument::refusedCtrlSTargetStaysModified()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("thermal.dat"));
    QVERIFY(placeVariometer(f));
    QVERIFY(f.window->document()->saveAs(path));

    // Something else took the file's name meanwhile.
    QVERIFY(QFile::remove(path));
    // A directory in the file's place is refused for what it is, not for its permissions, so the
    // outcome does not depend on the user who runs the test.
    QVERIFY(QDir().mkdir(path));
    // saveAs has just cleared the modified mark. A fresh edit sets it, so that the checks below
    // can show that the refused save did not clear it.
    QVERIFY(f.window->editor()->keyPress(Qt::Key_Down, Qt::NoModifier));
    keys(f, Qt::ControlModifier);
    QCOMPARE(f.messages.texts(RecordingMessages::Error),
             QStringList{"Write error raised, with message : Could not write " + path +
                         ": it exists and is not a regular file; it was not replaced"});
    QVERIFY(f.window->isWindowModified());
    QVERIFY(f.window->Modified());
    QCOMPARE(f.window->windowTitle(), title("thermal.dat"));
    QVERIFY(QFileInfo(path).isDir());
}

// Two windows run side by side on the same settings file, each with its own messages and dialogs,
// so that what one stores can be seen in the other.
void TestDocument::lastFolderAndRecentFilesAcrossWindows()
{
    WindowFixture f;
    QVERIFY(f.start());
    QTemporaryDir first;
    QTemporaryDir second;
    const QString a = first.filePath(QStringLiteral("a.dat"));
    const QString b = second.filePath(QStringLiteral("b.dat"));
    QVERIFY(placeVariometer(f));
    QVERIFY(f.window->document()->saveAs(a));
    QVERIFY(writeFile(b, EncodePageFile(Page())));
    f.dialogs.openAnswers << b;
    f.click(QStringLiteral("pnopen"));
    // The newest comes first: a.dat was saved, then b.dat opened, which gives b, a.
    QCOMPARE(recentEntries(*f.window), (QStringList{b, a}));

    // A second window reads what the first one stored.
    RecordingMessages messages;
    ScriptedDialogs dialogs;
    TSMain other(messages, dialogs);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCOMPARE(recentEntries(other), (QStringList{b, a}));
    QTest::mouseClick(other.findChild<QWidget*>(QStringLiteral("pnopen")), Qt::LeftButton);
    // b.dat was opened last, so its folder is proposed. The dialog has no answer and is cancelled,
    // which leaves the second window's page as it was.
    QCOMPARE(dialogs.calls.last().folder, second.path());

    // A recent file that has gone is named and dropped when chosen.
    QVERIFY(QFile::remove(a));
    // The entry is still found although its file has been removed: the menu does not check for the
    // files, and an entry goes when it is chosen.
    QAction* gone = recentEntry(other, a);
    QVERIFY(gone);
    gone->trigger();
    QCOMPARE(messages.texts(RecordingMessages::Error),
             QStringList{"The page file " + a + " does not exist."});
    QCOMPARE(recentEntries(other), QStringList{b});
    // The first window chose nothing, yet it has lost the entry too, since its menu follows what
    // the second window stored.
    QCOMPARE(recentEntries(*f.window), QStringList{b});

    // Choosing one opens it, after the question of Open when the page has changes.
    QVERIFY(placeVariometer(f));
    f.messages.confirmAnswers << false;
    recentEntry(*f.window, b)->trigger();
    QCOMPARE(f.messages.texts(RecordingMessages::Confirmation), QStringList{openConfirmation()});
    // The answer was No, so the variometer just placed is still there. After the Yes below, the
    // empty page of b.dat takes its place.
    QCOMPARE(f.window->page().items().size(), std::size_t(1));
    f.messages.confirmAnswers << true;
    recentEntry(*f.window, b)->trigger();
    QCOMPARE(f.window->windowTitle(), title("b.dat"));
    QVERIFY(f.window->page().items().empty());
}

void TestDocument::goneLastFolderFallsBackToThePageFolder()
{
    WindowFixture f;
    QVERIFY(f.start());
    {
        // The folder lives as long as this block: the temporary directory is deleted at its end,
        // which makes the last folder a gone one for the click that follows.
        QTemporaryDir folder;
        QVERIFY(f.window->document()->saveAs(folder.filePath(QStringLiteral("x.dat"))));
        QCOMPARE(f.window->document()->dialogFolder(), folder.path());
    }
    f.click(QStringLiteral("pnopen"));
    QCOMPARE(f.dialogs.calls.last().folder, f.window->pgDir());
    // Guards the comparison above, which two empty strings would pass as well.
    QVERIFY(!f.window->pgDir().isEmpty());
}

// A page opened from a folder the user may not write, as the installed examples
// are: Open goes back there, Save proposes the page folder.
void TestDocument::saveProposesThePageFolderOverOneItCannotWrite()
{
    // The small disk cannot be had on every system; its problem is then given as the reason for
    // skipping.
    SmallDisk disk;
    if (!disk.problem().isEmpty())
        QSKIP(qPrintable(disk.problem()));
    const QString example = disk.filePath(QStringLiteral("example.dat"));
    QVERIFY(writeFile(example, EncodePageFile(Page())));
    // The example has to be on the disk before it is made read-only, as nothing can be written
    // there afterwards.
    QVERIFY(disk.makeReadOnly());
    WindowFixture f;
    QVERIFY(f.start());
    f.dialogs.openAnswers = {example};
    f.click(QStringLiteral("pnopen"));
    QCOMPARE(f.window->document()->fileName(), example);

    // Neither click has an answer queued, so both dialogs are cancelled and the page stays as it
    // was. With the first opening that makes three calls: open, save, open.
    f.click(QStringLiteral("pnsave"));
    f.click(QStringLiteral("pnopen"));

    QCOMPARE(f.dialogs.calls.size(), 3);
    QCOMPARE(f.dialogs.calls[1].dialog, QStringLiteral("save"));
    QCOMPARE(f.dialogs.calls[1].folder, f.window->pgDir());
    QCOMPARE(f.dialogs.calls[2].dialog, QStringLiteral("open"));
    QCOMPARE(f.dialogs.calls[2].folder, disk.path());
}

// The last folder and the recent files go in one write, and none when they
// are already stored; Save in the designer, its dialog included, writes no
// more.
void TestDocument::saveAndOpenWriteTheSettingsOnceAtMost()
{
    WindowFixture f;
    QVERIFY(f.start());
    // The count begins after the window has started, so settings written while starting are left
    // out.
    FileWrites writes(Settings::defaultPath());
    QTemporaryDir first;
    QTemporaryDir second;
    const QString a = first.filePath(QStringLiteral("a.dat"));
    const QString b = second.filePath(QStringLiteral("b.dat"));
    QVERIFY(writeFile(b, EncodePageFile(Page())));

    QVERIFY(placeVariometer(f));
    QVERIFY(f.window->document()->saveAs(a));
    QCOMPARE(writes.take(), 1);
    // The same file in the same folder changes neither the last folder nor the recent files, so
    // nothing needs writing.
    QVERIFY(f.window->document()->save());
    QCOMPARE(writes.take(), 0);
    f.dialogs.openAnswers << b;
    f.click(QStringLiteral("pnopen"));
    QCOMPARE(writes.take(), 1);
    // a.dat is already listed, but choosing it moves it to the front and changes the last folder
    // from the second to the first. Both changes share one write.
    recentEntry(*f.window, a)->trigger();
    QCOMPARE(writes.take(), 1);
    // A picture is no page file: it leaves the recent files as they are, and its folder is already
    // the last one.
    QVERIFY(f.window->document()->savePicture(first.filePath(QStringLiteral("a.bmp")), "BMP"));
    QCOMPARE(writes.take(), 0);
    QCOMPARE(recentEntries(*f.window), (QStringList{a, b}));

    // A new file in the other folder, saved through the button and its dialog, changes the folder
    // and the list together and may still cost no more than one write.
    const QString c = second.filePath(QStringLiteral("c.dat"));
    f.dialogs.saveAnswers << SaveChoice{c, SaveType::PageFile};
    f.click(QStringLiteral("pnsave"));
    QVERIFY(QFile::exists(c));
    QCOMPARE(writes.take(), 1);
    QCOMPARE(f.messages.entries.size(), 0);
}

void TestDocument::unwritableSettingsAreShown()
{
    WindowFixture f;
    QVERIFY(f.start());
    const QString settings = Settings::defaultPath();
    // The settings file has to exist by now, or the removal fails the test. A directory then takes
    // its name, so that every later write of the settings is refused.
    QVERIFY(QFile::remove(settings));
    QVERIFY(QDir().mkdir(settings));
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("a.dat"));

    QVERIFY(f.window->document()->saveAs(page));
    // Waited for, as the message may come after saveAs has returned. Saving the page itself
    // succeeds: only the settings are lost, and the title below names the new file.
    QTRY_COMPARE(f.messages.texts(RecordingMessages::Error),
                 QStringList{"The settings file " + settings +
                             " cannot be written: it exists and is not a regular file; it was "
                             "not replaced. The changed settings are not saved."});
    QCOMPARE(f.window->windowTitle(), title("a.dat"));
}

// The answers serve twice: they are queued for the questions, and their number is the number of
// messages expected. A saved page thus has to open without a question.
void TestDocument::droppedFileOpensLikeOpen_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("opened");
    QTest::newRow("saved page") << false << QList<bool>() << true;
    QTest::newRow("unsaved page, Yes") << true << QList<bool>{true} << true;
    QTest::newRow("unsaved page, No") << true << QList<bool>{false} << false;
}

void TestDocument::droppedFileOpensLikeOpen()
{
    QFETCH(bool, unsaved);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, opened);
    WindowFixture f;
    QVERIFY(f.start());
    QTemporaryDir dir;
    Page saved;
    // The ending is in capitals on purpose: a page file is recognised whatever its case.
    const QString path = dir.filePath(QStringLiteral("DROPPED.DAT"));
    QVERIFY(writeFile(path, EncodePageFile(saved)));
    if (unsaved)
        QVERIFY(placeVariometer(f));
    f.messages.confirmAnswers = answers;

    // Anything but a page file is not taken.
    const auto text = fileDrag(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(!dropOn(*f.window, text.get()));

    const auto drag = fileDrag(path);
    QVERIFY(droppedPageFile(drag.get()));
    QVERIFY(dropOn(*f.window, drag.get()));
    // The file may be opened after the drop has returned. Waiting for the question first makes
    // sure that, in the row answered No, the title is looked at after the answer and not before
    // the question.
    QTRY_COMPARE(f.messages.entries.size(), answers.size());
    if (opened)
        QTRY_COMPARE(f.window->windowTitle(), title("DROPPED.DAT"));
    // Checked in each row, also where nothing was to open and there was no title to wait for.
    QCOMPARE(f.window->windowTitle(), title(opened ? "DROPPED.DAT" : "Untitled"));
    // The dropped page is empty, so after a Yes the variometer has to be gone, and after a No it
    // has to be there still.
    QCOMPARE(f.window->page().items().empty(), opened);
}

void TestDocument::badFileKeepsThePage_data()
{
    QTest::addColumn<QString>("kind");       // "file", "none" or "named pipe"
    QTest::addColumn<QByteArray>("content"); // of the file
    QTest::addColumn<QString>("message");    // FILE stands for the path
    QTest::newRow("corrupted") << "file" << QByteArray("not a page file\n")
                               << Corrupted + QStringLiteral("\nFILE");
    QTest::newRow("missing") << "none" << QByteArray()
                             << QStringLiteral("The page file FILE does not exist.");
    // Nobody writes into it: reading it would hold the window for ever.
    QTest::newRow("named pipe") << "named pipe" << QByteArray()
                                << QStringLiteral("It is not a regular file\nFILE");
}

void TestDocument::badFileKeepsThePage()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    WindowFixture f;
    QVERIFY(f.start());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.dat"));
    if (kind == QLatin1String("file"))
        QVERIFY(writeFile(path, content));
    else if (kind == QLatin1String("named pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Gives the page content and a modified mark, so that a page replaced or reset by the failed
    // load would show.
    QVERIFY(placeVariometer(f));

    // As for a file named on the command line.
    f.window->loadPageFile(path);
    // The path is put in for FILE here because the temporary folder is not known when the rows are
    // made.
    QCOMPARE(f.messages.texts(RecordingMessages::Error),
             QStringList{message.replace(QStringLiteral("FILE"), path)});
    QCOMPARE(f.window->page().items().size(), std::size_t(1));
    QVERIFY(f.window->isWindowModified());
    QCOMPARE(f.window->windowTitle(), title("Untitled"));
    // A file that failed to load does not enter the recent files; the menu shows its one line for
    // an empty list.
    QCOMPARE(recentEntries(*f.window), QStringList{QStringLiteral("No recent files")});
}

void TestDocument::pageFollowsItsFile()
{
    WindowFixture f;
    QVERIFY(f.start());
    TSMain& w = *f.window;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("thermal.dat"));
    // Through a rename, as a safe writer does: the page with one free text.
    const auto otherProgramWrites = [&](const char* text) {
        // Returns the bytes written, for comparing with the window's page later, or nothing when
        // the file could not be replaced.
        Page page;
        page.addItem(makeTextItem(1, 3, text, {5, 7}));
        QString error;
        return replaceFile(path, EncodePageFile(page), &error) ? EncodePageFile(page)
                                                               : QByteArray();
    };
    QVERIFY(!otherProgramWrites("FIRST").isEmpty());
    w.loadPageFile(path);
    QCOMPARE(w.document()->fileName(), path);

    // Nothing unsaved: the other program's page shows, unmodified.
    const QByteArray second = otherProgramWrites("SECOND");
    QVERIFY(!second.isEmpty());
    // Word of the changed file reaches the window through the event loop, so the comparison is
    // repeated until the new page has been loaded.
    QTRY_COMPARE(EncodePageFile(w.page()), second);
    QVERIFY(!w.isWindowModified());
    QCOMPARE(f.messages.entries.size(), 0);

    // Unsaved changes: asked; kept, they stay marked, undone or not.
    QVERIFY(placeVariometer(f));
    const QByteArray third = otherProgramWrites("THIRD");
    QTRY_COMPARE(f.messages.texts(RecordingMessages::ChangedFileQuestion),
                 QStringList{"thermal.dat was changed by another program, and the changes made "
                             "here are not saved. Keep the changes made here, or load the file "
                             "as it is now?"});
    // Undo takes the variometer away and leaves the page as loaded from the second version. The
    // file holds the third by now, so the page still differs from it and has to stay marked.
    w.editor()->undo();
    QCOMPARE(EncodePageFile(w.page()), second);
    QVERIFY(w.isWindowModified());
    QVERIFY(w.windowTitle().startsWith(QStringLiteral("thermal.dat")));

    // Ctrl+S asks before it writes over the other program's page.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // No to writing over the other program's page: one question is asked, the third version stays
    // on disk and the page keeps its mark.
    f.messages.confirmAnswers = {false};
    keys(f, Qt::ControlModifier);
    QCOMPARE(f.messages.texts(RecordingMessages::Confirmation).size(), 1);
    QCOMPARE(contentOf(path), third);
    QVERIFY(w.isWindowModified());
}

// As the class stands in this source file, its moc output has to be included below for the program
// to link.
QTEST_MAIN(TestDocument)
#include "test_document.moc"
