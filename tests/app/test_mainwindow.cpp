// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/brandart.h"
#include "editor/pageeditor.h"
#include "model/definitions.h"
#include "render/itemfactory.h"
#include "shell/appinfo.h"
#include "views/itemswindow.h"
#include "views/magnifier.h"
#include "views/pageswindow.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

using namespace vyx;
using namespace vyx::test;

// Drives the real main window through a WindowFixture and checks what a user would see: folders,
// messages, menus, tabs, keys and closing. Each test makes a fixture of its own, so no state
// passes from one test to the next. What the window must find on disk has to be there before
// start(). After it, controls are looked up by object name, answers to questions and dialogs are
// queued ahead of the action that asks for them, and the fixture's records show what was said and
// asked.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slot with the _data suffix first, to fill the table for the slot of the
    // same name, which then runs once per row.
    void startCreatesFoldersAndReadsPort_data();
    void startCreatesFoldersAndReadsPort();
    void startWithoutDocumentsFolder();
    void startWithFolderBlockedByFile();
    void windowAtStart();
    void artworkDrawnBesideTheWindowIsTheSame();
    void pageSlotMenu();
    void portMenuChoiceIsStored();
    void uploaderMenusOpenAtThePointer_data();
    void uploaderMenusOpenAtThePointer();
    void close_data();
    void close();
    void tabSwitchGuardedDuringConnection();
    void keysStartWithThePage();
    void toolWindowMadeWhenFirstOpened_data();
    void toolWindowMadeWhenFirstOpened();
    void openAndSaveShortcutsOnDesignerTabOnly();
    void unreadableSettingsFileIsToldAtStart();
};

namespace {

// Call it before the fixture starts. The value reaches the disk when the local QSettings is
// destroyed on return, so the window reads a finished file.
void writeComPort(const TestHome& home, const QString& value)
{
    QSettings ini(home.configDir() + QStringLiteral("/VyxPages/VyxPages.cfg"),
                  QSettings::IniFormat);
    ini.setValue(QStringLiteral("Application/ComPort"), value);
}

// Keeps the menu's order, so an index in the list is the position in the menu. A separator would
// come out as an empty text and count in the size.
QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// Compares the whole text and gives the first match, or null if there is none. The tests use the
// result at once, so they pass texts known to be in the menu.
QAction* action(const QMenu* menu, const QString& text)
{
    for (QAction* candidate : menu->actions()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

} // namespace

void TestMainWindow::startCreatesFoldersAndReadsPort_data()
{
    QTest::addColumn<bool>("settingsFile");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("port");
    QTest::newRow("no port stored") << false << QString() << QStringLiteral("Autosearch");
    // Here the key is in the file with nothing after it, unlike the row above, where the key is
    // absent.
    QTest::newRow("empty value") << true << QString() << QStringLiteral("Autosearch");
    QTest::newRow("a port") << true << QStringLiteral("COM3") << QStringLiteral("COM3");
    // One past COM100, the last entry of the port menu, so the stored text is dropped for the
    // default.
    QTest::newRow("no such port") << true << QStringLiteral("COM101")
                                  << QStringLiteral("Autosearch");
}

void TestMainWindow::startCreatesFoldersAndReadsPort()
{
    QFETCH(bool, settingsFile);
    QFETCH(QString, stored);
    QFETCH(QString, port);
    WindowFixture f;
    if (settingsFile)
        writeComPort(f.home, stored);
    // Without this the folder checks below could pass on folders that were there before the start.
    QVERIFY(!QDir(f.home.documentsDir()).exists());

    QVERIFY(f.start());

    const QString home = f.home.documentsDir() + QStringLiteral("/Velmora");
    QCOMPARE(f.window->homeDir(), home);
    QCOMPARE(f.window->pgDir(), home + QStringLiteral("/Pages"));
    QVERIFY(QFileInfo(home + QStringLiteral("/Pages")).isDir());
    QCOMPARE(f.window->comPort(), port);
    QCOMPARE(f.messages.entries.size(), 0);
    // Reading the settings writes nothing: the file holds what the test put there.
    QStringList keys{QStringLiteral("Application/VersionsHost")};
    if (settingsFile)
        keys.prepend(QStringLiteral("Application/ComPort"));
    // The lists are compared in order. allKeys() gives ComPort ahead of VersionsHost, which is why
    // the port's key is prepended.
    QCOMPARE(QSettings(Settings::defaultPath(), QSettings::IniFormat).allKeys(), keys);
}

void TestMainWindow::startWithoutDocumentsFolder()
{
    WindowFixture f;
    // The callable takes the place of the lookup of the documents folder; an empty optional means
    // that none was found.
    QVERIFY(f.start([] { return std::optional<QString>(); }));

    QCOMPARE(f.messages.texts(RecordingMessages::Error),
             QStringList{QStringLiteral("Could not find MyDocuments folder location.")});
    // With no documents folder there is no base to build on, so both paths stay empty instead of
    // pointing at some relative place.
    QVERIFY(f.window->homeDir().isEmpty());
    QVERIFY(f.window->pgDir().isEmpty());
    // The steps before the folders have run.
    QCOMPARE(f.control<QLabel>(QStringLiteral("lbversion"))->text(), versionCaption());
    QVERIFY(f.window->canClose());
    QVERIFY(!f.window->Modified());
}

void TestMainWindow::startWithFolderBlockedByFile()
{
    WindowFixture f;
    // The documents folder has to be made here, as QFile creates a file but not the folders above
    // it.
    QDir().mkpath(f.home.documentsDir());
    // A plain file takes the name the window needs for its folder, so making that folder must
    // fail.
    QFile blocker(f.home.documentsDir() + QStringLiteral("/Velmora"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QVERIFY(f.start());

    const QStringList errors = f.messages.texts(RecordingMessages::Error);
    QVERIFY2(!errors.isEmpty(), "a folder that cannot be made is reported");
    // Just the first error is examined, since a failure at the upper folder may bring further ones
    // for the folder inside it.
    QVERIFY(errors.first().startsWith(QStringLiteral("Folder error raised, with message : ")));
    QVERIFY(errors.first().contains(QStringLiteral("Velmora")));
    QVERIFY(f.window->isVisible());
}

void TestMainWindow::windowAtStart()
{
    WindowFixture f;
    QVERIFY(f.start());
    TSMain& w = *f.window;

    // windowTitle() returns the text as it was set, with the [*] marker still in it. Qt puts an
    // asterisk there on screen while the window is marked as modified.
    QCOMPARE(w.windowTitle(), QStringLiteral("Untitled[*] \u2014 Velmora VyxPages"));
    QVERIFY(!w.isWindowModified());
    QCOMPARE(w.size(), QSize(898, 473));
    // Equal limits are what fix the size: the user cannot drag the window larger or smaller.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.control<QLabel>(QStringLiteral("lbversion"))->text(),
             QStringLiteral("Ver.: 1.2.0") + SO);

    auto* tabs = f.control<QTabWidget>(QStringLiteral("PageControl1"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Page designer"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Page uploader"));
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabpage"));

    QWidget* page = f.control<QWidget>(QStringLiteral("VyxPage"));
    QCOMPARE(page->size(), QSize(244, 324));
    // The frame takes 2 pixels on each side, so 244 by 324 outside leaves 240 by 320 for the page
    // itself.
    QCOMPARE(page->contentsRect(), QRect(2, 2, 240, 320));

    // The property panel offers nothing to edit before an item is selected.
    for (const char* name :
         {"SEXPos", "SEYPos", "SEwdt", "SEhgt", "chkreverse", "rgborder", "rglabel", "rgsize"})
        QVERIFY2(!f.control<QWidget>(QLatin1String(name))->isEnabled(), name);
    QCOMPARE(f.control<QSpinBox>(QStringLiteral("SEwdt"))->value(), 120);
    // The highest Y equals the height of the page inside its frame.
    QCOMPARE(f.control<QSpinBox>(QStringLiteral("SEYPos"))->maximum(), 320);
    for (const char* name : {"lbnewfirmware", "ProgressBar1", "lbabort"})
        QVERIFY2(!f.control<QWidget>(QLatin1String(name))->isVisibleTo(&w), name);
    QVERIFY(f.control<QPlainTextEdit>(QStringLiteral("Memo1"))->isReadOnly());
}

// The expected pictures go through QPixmap as well, so both sides have had the same pixel format
// conversion and a difference can come from the drawing alone.
void TestMainWindow::artworkDrawnBesideTheWindowIsTheSame()
{
    WindowFixture f;
    QVERIFY(f.start());
    // The window draws them on a worker thread; here they are drawn on this one.
    QCOMPARE(f.control<QLabel>(QStringLiteral("Image1"))->pixmap().toImage(),
             QPixmap::fromImage(decorativeStrip()).toImage());
    // The logo is drawn with the colours of a palette, so the window's own must be passed for the
    // two to match.
    QCOMPARE(f.control<QLabel>(QStringLiteral("Image2"))->pixmap().toImage(),
             QPixmap::fromImage(productLogo(f.window->palette())).toImage());
}

void TestMainWindow::pageSlotMenu()
{
    WindowFixture f;
    QVERIFY(f.start());
    auto* menu = f.control<QMenu>(QStringLiteral("FPagePopup"));

    const QStringList entries = actionTexts(menu);
    QCOMPARE(entries.size(), 12);
    // The menu position is the index into PAGES, so a reordered table or menu shows up here.
    for (int slot = 0; slot < 12; ++slot)
        QCOMPARE(entries.at(slot), QString::fromLatin1(PAGES[std::size_t(slot)].NAME));
    QCOMPARE(entries.first(), QStringLiteral("Page 1 Ravolux flight thermal"));
    QCOMPARE(entries.last(), QStringLiteral("Page 12 Map"));
    for (const QAction* entry : menu->actions())
        QVERIFY(!entry->isChecked());

    // Two entries are chosen in turn, so that the second has an earlier choice to replace. Indexes
    // 2 and 4 are the third and fifth slots.
    action(menu, entries.at(2))->trigger();
    action(menu, entries.at(4))->trigger();
    QCOMPARE(f.window->pageSelected(), entries.at(4));
    // Counting the marks catches an old one left behind: if the first choice kept its mark, the
    // sum would be 2.
    int checked = 0;
    for (const QAction* entry : menu->actions())
        checked += entry->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QVERIFY(action(menu, entries.at(4))->isChecked());
    QCOMPARE(f.control<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText().split('\n').last(),
             QStringLiteral("Selected page: ") + entries.at(4));
}

void TestMainWindow::portMenuChoiceIsStored()
{
    WindowFixture f;
    QVERIFY(f.start());
    auto* menu = f.control<QMenu>(QStringLiteral("FComPopup"));
    const QStringList entries = actionTexts(menu);
    // Autosearch and the hundred ports up to COM100 make 101.
    QCOMPARE(entries.size(), 101);
    QCOMPARE(entries.first(), QStringLiteral("Autosearch"));
    QCOMPARE(entries.last(), QStringLiteral("COM100"));
    // Nothing is stored in this test, so the default entry carries the mark at the start.
    QVERIFY(menu->actions().first()->isChecked());

    action(menu, QStringLiteral("COM7"))->trigger();

    QCOMPARE(f.window->comPort(), QStringLiteral("COM7"));
    // A new Settings object has to read the stored value, so this proves that the choice was saved
    // and not just kept by the window.
    QCOMPARE(Settings().comPort(), QStringLiteral("COM7"));
    QVERIFY(!menu->actions().first()->isChecked());
    QCOMPARE(f.control<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText().split('\n').last(),
             QStringLiteral("Selected com port: COM7"));
}

void TestMainWindow::uploaderMenusOpenAtThePointer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Set COM") << QStringLiteral("pncom") << QStringLiteral("FComPopup");
    QTest::newRow("Set page") << QStringLiteral("pnpage") << QStringLiteral("FPagePopup");
}

void TestMainWindow::uploaderMenusOpenAtThePointer()
{
    QFETCH(QString, button);
    QFETCH(QString, menu);
    WindowFixture f;
    QVERIFY(f.start());
    // The buttons are on the uploader tab, which has to be in front before one of them is placed
    // on the screen and clicked.
    f.control<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    // Left of the button and above it: a menu under the button starts elsewhere.
    const QPoint pointer = f.control<QWidget>(button)->mapToGlobal(QPoint(-150, -4));
    // The click goes to the button by name while the pointer rests 150 pixels to its left. A menu
    // placed by the button would thus get another x than one placed by the pointer.
    QCursor::setPos(pointer);

    f.click(button);
    auto* shown = f.control<QMenu>(menu);
    // The menu may appear a little after the click, so the check is repeated until it holds or
    // times out.
    QTRY_VERIFY(shown->isVisible());
    // The port menu is taller than the test's screen and moves up to fit it.
    QCOMPARE(shown->pos().x(), pointer.x());
    QVERIFY(shown->geometry().contains(pointer));
    shown->hide();
}

void TestMainWindow::close_data()
{
    using Answer = Messages::SaveAnswer;
    QTest::addColumn<bool>("connectionActive");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("asked");
    // Cancel is queued although no question is expected: were it asked after all, the window would
    // stay open and the row would fail.
    QTest::newRow("saved page") << false << false << int(Answer::Cancel) << true << false;
    QTest::newRow("unsaved, cancelled") << false << true << int(Answer::Cancel) << false << true;
    QTest::newRow("unsaved, discarded") << false << true << int(Answer::Discard) << true << true;
    // A page never saved gets the Save dialog; cancelled there, the window stays.
    QTest::newRow("unsaved, saved") << false << true << int(Answer::Save) << true << true;
    QTest::newRow("unsaved, save cancelled") << false << true << int(Answer::Save) << false << true;
    // Discard would let the window close if the question came up, so this row shows that the
    // running connection stops the close before anything is asked.
    QTest::newRow("connection running") << true << true << int(Answer::Discard) << false << false;
}

// The window and its page are read after the close, so closing may hide the window but must not
// destroy it while the fixture holds it.
void TestMainWindow::close()
{
    QFETCH(bool, connectionActive);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, asked);
    WindowFixture f;
    QVERIFY(f.start());
    Page& page = f.window->page();
    page.addItem(makeTextItem(0, 0, "AB", QPoint(5, 7)));
    // Set after the item is added, so the row's value is the one that stands when the window is
    // closed.
    page.setModified(modified);
    f.window->setConnectionActive(connectionActive);
    f.messages.saveAnswers = {Messages::SaveAnswer(answer)};
    const QString saved = f.home.path() + QStringLiteral("/closing.dat");
    // The two Save rows differ here. The one that closes gets a file to save to; the other gets no
    // choice, which counts as cancelling the dialog.
    if (answer == int(Messages::SaveAnswer::Save) && closes)
        f.dialogs.saveAnswers = {SaveChoice{saved, SaveType::PageFile}};

    QCOMPARE(f.window->close(), closes);

    QCOMPARE(f.window->isVisible(), !closes);
    QCOMPARE(f.messages.texts(),
             asked ? QStringList{"The page Untitled has unsaved changes. Save them before the "
                                 "program closes?"}
                   : QStringList());
    // A window that closes leaves its page empty, while one that stays keeps the single item added
    // above.
    QCOMPARE(page.items().size(), closes ? 0u : 1u);
    if (!closes)
        QCOMPARE(f.window->Modified(), modified);
    QCOMPARE(QFile::exists(saved), answer == int(Messages::SaveAnswer::Save) && closes);
}

void TestMainWindow::tabSwitchGuardedDuringConnection()
{
    WindowFixture f;
    QVERIFY(f.start());
    auto* tabs = f.control<QTabWidget>(QStringLiteral("PageControl1"));
    QTabBar* bar = tabs->tabBar();
    // Clicks the middle of the tab with a mouse event, the way a user switches, instead of setting
    // the index from code.
    const auto clickTab = [bar](int index) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    };

    clickTab(1);
    QCOMPARE(tabs->currentIndex(), 1);
    f.window->setConnectionActive(true);
    for (const char* name : {"pncom", "pnpage", "pnupdate"})
        QVERIFY(!f.control<QWidget>(QLatin1String(name))->isEnabled());

    clickTab(0);
    QCOMPARE(tabs->currentIndex(), 1);
    // The index alone could be put back while the wrong page is left showing, so the page is
    // checked too.
    QVERIFY(tabs->currentWidget()->isVisible());

    f.window->setConnectionActive(false);
    clickTab(0);
    QCOMPARE(tabs->currentIndex(), 0);
    // The refused switch is silent: no message may have been recorded by now.
    QCOMPARE(f.messages.entries.size(), 0);
}

void TestMainWindow::toolWindowMadeWhenFirstOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    // The control that a running connection turns off.
    QTest::addColumn<QString>("locked");
    // The tab shown when the key comes: the keys work on both, as the tool
    // strip's buttons do, and leave the tab as it is.
    QTest::addColumn<int>("tab");
    // Two tabs with three windows each make six rows.
    for (const int tab : {0, 1}) {
        const char* const shown = tab == 0 ? "designer tab" : "uploader tab";
        QTest::addRow("magnifier, %s", shown)
            << "magnifier" << int(Qt::Key_M) << "magnifier" << tab;
        // For this window the lock is seen on one control, while the other two are locked as a
        // whole.
        QTest::addRow("pages, %s", shown) << "pagesWindow" << int(Qt::Key_P) << "uploadAll" << tab;
        QTest::addRow("items, %s", shown)
            << "itemsWindow" << int(Qt::Key_I) << "itemsWindow" << tab;
    }
}

void TestMainWindow::toolWindowMadeWhenFirstOpened()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, locked);
    QFETCH(int, tab);
    WindowFixture f;
    QVERIFY(f.start());
    // control() gives null for a name not found, so this shows that the start alone does not make
    // the window. It must come before the first call of made().
    QVERIFY(!f.control<QWidget>(name));

    // Made while a page is being sent, it is locked as the others are.
    f.window->setConnectionActive(true);
    // Calls the getter that makes the window at first use. Later calls have to return the same
    // pointer, which is checked below.
    const auto made = [&]() -> QWidget* {
        if (name == QLatin1String("magnifier"))
            return f.window->magnifier();
        if (name == QLatin1String("pagesWindow"))
            return f.window->pagesWindow();
        return f.window->itemsWindow();
    };
    QWidget* window = made();
    QCOMPARE(f.control<QWidget>(name), window);
    // Making the window does not show it; that is left to the key.
    QVERIFY(!window->isVisible());
    QVERIFY(!f.control<QWidget>(locked)->isEnabled());
    f.window->setConnectionActive(false);
    QVERIFY(f.control<QWidget>(locked)->isEnabled());
    QCOMPARE(made(), window);

    // Its key shows the one window there is.
    auto* tabs = f.control<QTabWidget>(QStringLiteral("PageControl1"));
    tabs->setCurrentIndex(tab);
    f.window->activateWindow();
    // A shortcut needs its window to be active, so the key is sent once that is certain.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key(key), Qt::ControlModifier);
    QTRY_VERIFY(window->isVisible());
    // A key that built a second window instead of showing the existing one would give 2 here.
    QCOMPARE(f.window->findChildren<QWidget*>(name).size(), 1);
    QCOMPARE(tabs->currentIndex(), tab);
}

void TestMainWindow::keysStartWithThePage()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(QApplication::focusWidget(), f.control<QWidget>(QStringLiteral("VyxPage")));

    // An item selected by code, not by a click on the page, moves by the keys.
    PageItem* field = f.window->page().addItem(
        makeNumericItem(23, defaultAttributes(findInstrument(23)), {50, 50}));
    f.window->editor()->Highlight(field);
    // The key goes to whatever has the focus, not to the page by name, so the item moves only if
    // the page still has it. One step adds 1 to x: 50 becomes 51.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(field->pos(), QPoint(51, 50));
    // An arrow key that reached the tab bar would have changed the tab.
    QCOMPARE(f.control<QTabWidget>(QStringLiteral("PageControl1"))->currentIndex(), 0);
}

void TestMainWindow::openAndSaveShortcutsOnDesignerTabOnly()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

    // No file choices are queued, so both dialogs end as cancelled, yet each call is recorded.
    QTest::keyClick(f.window.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.dialogs.calls.size(), 2);
    QCOMPARE(f.dialogs.calls.at(0).dialog, QStringLiteral("open"));
    QCOMPARE(f.dialogs.calls.at(1).dialog, QStringLiteral("save"));

    f.control<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    QTest::keyClick(f.window.get(), Qt::Key_O, Qt::ControlModifier);
    // Still the two calls from the designer tab, so the key pressed on the uploader tab opened no
    // dialog.
    QCOMPARE(f.dialogs.calls.size(), 2);
}

// The defaults stand in for the settings, and the user hears why, once.
void TestMainWindow::unreadableSettingsFileIsToldAtStart()
{
    WindowFixture f;
    // Without the file's VersionsHost the check would leave the loopback.
    f.setQuietStart(QString(), "1");
    const QString path = Settings::defaultPath();
    // Makes a folder at the very path of the settings file, so something is there that cannot be
    // read as a file.
    QVERIFY(QDir().mkpath(path));

    QVERIFY(f.start());

    QCOMPARE(f.messages.texts(), QStringList{"The settings file " + path +
                                             " cannot be read: it is not a regular file. The "
                                             "default settings are used until it can be."});
    QCOMPARE(f.messages.entries.first().kind, RecordingMessages::Warning);
    QCOMPARE(f.window->comPort(), AUTOSEARCH);
}

// Supplies main() with an application object for the widgets. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
