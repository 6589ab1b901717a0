// SPDX-License-Identifier: GPL-3.0-or-later
// The Pages window in the designer: the set's tiles and their states, a swap,
// pages opened through the document's question, a saved page's tile, and the
// set uploaded to vyxsim on the designer's worker thread.
#include "../link/simulator.h"
#include "editor/document.h"
#include "editor/pageeditor.h"
#include "editor/setdocument.h"
#include "link/uploadjob.h"
#include "model/definitions.h"
#include "model/pagefile.h"
#include "model/pageset.h"
#include "render/itemfactory.h"
#include "shell/instrumentrecords.h"
#include "views/pageswindow.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

using namespace vyx;
using vyx::test::Simulator;
using vyx::test::WindowFixture;
using vyx::test::writePortMapping;

namespace {

// A page file with one free text, different for every `text`.
QString writePage(const QString& folder, const QString& name, const char* text)
{
    Page page;
    page.addItem(makeTextItem(1, 3, text, {5, 7}));
    const QString path = folder + QLatin1Char('/') + name;
    test::writeFileBytes(path, EncodePageFile(page));
    return path;
}

// Slot 1 thermal.dat, slot 2 a missing file, slot 3 empty, slot 4 not a page,
// slot 5 a named pipe nobody writes into, slot 12 map.dat.
QString writeSet(const QString& folder)
{
    PageSet set;
    set.pages[0] = writePage(folder, QStringLiteral("thermal.dat"), "THERMAL");
    set.pages[1] = folder + QStringLiteral("/gone.dat");
    set.pages[3] = folder + QStringLiteral("/notes.dat");
    test::writeFileBytes(set.pages[3], "not a page");
    set.pages[4] = folder + QStringLiteral("/pipe.dat");
    if (::mkfifo(QFile::encodeName(set.pages[4]).constData(), 0600) != 0)
        qFatal("no named pipe");
    set.pages[11] = writePage(folder, QStringLiteral("map.dat"), "MAP");
    const QString path = folder + QStringLiteral("/comp.vyxset");
    QString error;
    if (!writePageSet(path, set, &error))
        qFatal("%s", qPrintable(error));
    return path;
}

// An edit of the page open in the designer, as the editor's commands leave it.
void edit(TSMain& window, const char* text)
{
    window.page().addItem(makeTextItem(2, 3, text, {5, 100}));
    window.page().setModified(true);
}

QString tileText(PagesWindow* pages, int slot)
{
    return pages->tile(slot)->fileLine() + QLatin1Char('|') + pages->tile(slot)->stateLine();
}

} // namespace

class TestPagesWindow : public QObject
{
    Q_OBJECT
private slots:
    void tilesShowTheSlots_data();
    void tilesShowTheSlots();
    void keyAndMenuShowTheWindow();
    void dragSwapsTwoSlots();
    void setFileKeepsItsOwnState();
    void doubleClickOpensThroughTheQuestion_data();
    void doubleClickOpensThroughTheQuestion();
    void tilesTakeTheKeys();
    void savingThePageRefreshesItsTile();
    void uploadAllThenChanged();
    void unsavedPageQuestion_data();
    void unsavedPageQuestion();
};

void TestPagesWindow::tilesShowTheSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::newRow("page") << 0 << QStringLiteral("thermal.dat|page");
    QTest::newRow("missing file") << 1 << QStringLiteral("gone.dat|missing file");
    QTest::newRow("empty slot") << 2 << QStringLiteral("|empty slot");
    QTest::newRow("not a page") << 3 << QStringLiteral("notes.dat|not a page file");
    // Read on the designer's thread: refused at once instead of waiting for a writer.
    QTest::newRow("named pipe") << 4 << QStringLiteral("pipe.dat|not a page file");
    QTest::newRow("open, modified") << 11 << QStringLiteral("map.dat*|in the designer\npage");
}

void TestPagesWindow::tilesShowTheSlots()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    f.window->loadPageFile(f.home.path() + QStringLiteral("/map.dat"));
    edit(*f.window, "EDIT");
    QCOMPARE(tileText(pages, slot), text);
    QCOMPARE(pages->record().serial, QByteArray()); // no instrument yet
    QCOMPARE(f.control<QLabel>(QStringLiteral("instrumentLabel"))->text(),
             QStringLiteral("No instrument connected yet."));
}

void TestPagesWindow::keyAndMenuShowTheWindow()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(!pages->isVisible());
    QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(pages->isVisible());
    QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!pages->isVisible());
    QAction* action =
        f.window->editor()->pageMenu()->findChild<QAction*>(QStringLiteral("pagesAction"));
    QVERIFY(action);
    action->trigger();
    QVERIFY(pages->isVisible());
    // Its place is kept in the settings file when it goes.
    pages->move(pages->pos() + QPoint(13, 0));
    pages->hide();
    QVERIFY(!Settings().pagesGeometry().isEmpty());
}

void TestPagesWindow::dragSwapsTwoSlots()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    // What a tile's drag carries, decoded as a drop on another tile.
    QMimeData drag;
    drag.setData(QStringLiteral("application/x-vyxpages-slot"), "11");
    QCOMPARE(SlotTile::draggedSlot(&drag), 11);
    QMimeData other;
    other.setText(QStringLiteral("11"));
    QCOMPARE(SlotTile::draggedSlot(&other), -1);

    const PageSet before = pages->pageSet();
    pages->swapSlots(SlotTile::draggedSlot(&drag), 2);
    QCOMPARE(pages->pageSet().pages[2], before.pages[11]);
    QVERIFY(pages->pageSet().pages[11].isEmpty());
    QCOMPARE(tileText(pages, 2), QStringLiteral("map.dat|page"));
    QCOMPARE(tileText(pages, 11), QStringLiteral("|empty slot"));
    QVERIFY(pages->isSetModified());
    QVERIFY(pages->isWindowModified());
}

void TestPagesWindow::setFileKeepsItsOwnState()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString file = writeSet(f.home.path());
    QVERIFY(pages->openSet(file));
    pages->emptySlot(0);
    // An edit of the page does not touch the set's state, nor the set the page's.
    edit(*f.window, "X");
    QVERIFY(pages->isSetModified());
    QVERIFY(pages->saveSet());
    QVERIFY(!pages->isSetModified());
    QVERIFY(f.window->document()->isModified());
    PageSet read;
    QString error;
    QVERIFY(readPageSet(file, read, &error));
    QVERIFY(read.pages[0].isEmpty());
    QCOMPARE(read.name, QStringLiteral("comp"));

    // A new set asks first when the set has unsaved changes.
    pages->setSlotFile(2, f.home.path() + QStringLiteral("/map.dat"));
    f.messages.confirmAnswers = {false};
    QVERIFY(!pages->newSet());
    QCOMPARE(pages->pageSet().pages[2], f.home.path() + QStringLiteral("/map.dat"));
    f.messages.confirmAnswers = {true};
    QVERIFY(pages->newSet());
    QCOMPARE(pages->pageSet(), PageSet());

    // A bad set file leaves the set as it was and names the file.
    test::writeFileBytes(f.home.path() + QStringLiteral("/bad.vyxset"), "{");
    f.messages.clear();
    QVERIFY(!pages->openSet(f.home.path() + QStringLiteral("/bad.vyxset")));
    QCOMPARE(f.messages.texts(test::RecordingMessages::Error).size(), 1);
    QVERIFY(f.messages.texts().first().contains(QStringLiteral("bad.vyxset")));
}

void TestPagesWindow::doubleClickOpensThroughTheQuestion_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("opened");
    QTest::newRow("saved page: no question") << false << QList<bool>{} << true;
    QTest::newRow("edited, answered No") << true << QList<bool>{false} << false;
    QTest::newRow("edited, answered Yes") << true << QList<bool>{true} << true;
}

void TestPagesWindow::doubleClickOpensThroughTheQuestion()
{
    QFETCH(bool, edited);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, opened);
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    pages->show();
    if (edited)
        edit(*f.window, "EDIT");
    f.messages.confirmAnswers = answers;
    QTest::mouseDClick(pages->tile(0), Qt::LeftButton, {}, QPoint(30, 80));
    QCOMPARE(f.messages.texts(test::RecordingMessages::Confirmation).size(), edited ? 1 : 0);
    QCOMPARE(f.window->document()->fileName() == pages->pageSet().pages[0], opened);
    if (opened)
        QCOMPARE(tileText(pages, 0), QStringLiteral("thermal.dat|in the designer\npage"));
}

void TestPagesWindow::tilesTakeTheKeys()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    pages->toggle(f.window.get());
    QVERIFY(QTest::qWaitForWindowExposed(pages));
    pages->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pages));

    // Tab reaches a tile; the arrow keys go along the rows of six and down.
    pages->tile(10)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pages->tile(10), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), pages->tile(11));
    QTest::keyClick(pages->tile(11), Qt::Key_Up);
    QTest::keyClick(pages->tile(5), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), pages->tile(5));
    QTest::keyClick(pages->tile(5), Qt::Key_Left);
    QTest::keyClick(pages->tile(4), Qt::Key_Left);
    QTest::keyClick(pages->tile(3), Qt::Key_Left);
    QTest::keyClick(pages->tile(2), Qt::Key_Left);
    QTest::keyClick(pages->tile(1), Qt::Key_Left);
    QTest::keyClick(pages->tile(0), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), pages->tile(0));
    QTest::keyClick(pages->tile(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pages->tile(1));

    // The Menu key opens the tile's menu.
    bool menuShown = false;
    QTimer::singleShot(0, [&menuShown] {
        QWidget* menu = QApplication::activePopupWidget();
        menuShown = menu != nullptr;
        if (menu)
            menu->close();
    });
    QTest::keyClick(pages->tile(1), Qt::Key_Menu);
    QVERIFY(menuShown);

    // Enter opens the slot's page.
    pages->tile(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pages->tile(0), Qt::Key_Return);
    QCOMPARE(f.window->document()->fileName(), pages->pageSet().pages[0]);
}

void TestPagesWindow::savingThePageRefreshesItsTile()
{
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    pages->openSlot(0);
    const QImage before = pages->tile(0)->grab().toImage();
    edit(*f.window, "NEW");
    QCOMPARE(pages->tile(0)->fileLine(), QStringLiteral("thermal.dat*"));
    QVERIFY(f.window->document()->save());
    QCOMPARE(pages->tile(0)->fileLine(), QStringLiteral("thermal.dat"));
    QVERIFY(pages->tile(0)->grab().toImage() != before);
}

void TestPagesWindow::uploadAllThenChanged()
{
    WindowFixture f;
    Simulator device({QStringLiteral("--serial"), QStringLiteral("4242")});
    QVERIFY(device.isRunning());
    writePortMapping({{4, device.devicePath()}});
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    const QString folder = f.home.path();
    PageSet set;
    set.pages[0] = writePage(folder, QStringLiteral("a.dat"), "A");
    set.pages[6] = writePage(folder, QStringLiteral("b.dat"), "B");
    QString error;
    QVERIFY(writePageSet(folder + QStringLiteral("/s.vyxset"), set, &error));
    QVERIFY(pages->openSet(folder + QStringLiteral("/s.vyxset")));

    QSignalSpy ended(&f.window->uploadJob(), &UploadJob::finished);
    f.click(QStringLiteral("uploadAll"));
    QVERIFY(!f.control<QWidget>(QStringLiteral("uploadChanged"))->isEnabled());
    QVERIFY(ended.wait(60000));
    QVERIFY(f.control<QWidget>(QStringLiteral("uploadChanged"))->isEnabled());
    QCOMPARE(device.block(1, PAGES[0].ADDR), test::readFileBytes(set.pages[0]));
    QCOMPARE(device.block(1, PAGES[6].ADDR), test::readFileBytes(set.pages[6]));
    // One search and one identification: the port is Autosearch.
    QCOMPARE(device.reports().count(QStringLiteral("VID")), 2);
    QCOMPARE(tileText(pages, 0), QStringLiteral("a.dat|on the instrument"));
    QCOMPARE(tileText(pages, 6), QStringLiteral("b.dat|on the instrument"));
    QCOMPARE(tileText(pages, 1), QStringLiteral("|empty slot"));
    // The search found the instrument on COM4: it is what the window shows now.
    QCOMPARE(f.control<QLabel>(QStringLiteral("instrumentLabel"))->text(),
             QStringLiteral("Instrument: VYX BT, serial number 4242, last connected on COM4"));
    QCOMPARE(pages->targetText(), QStringLiteral("Upload to COM4 (%1)").arg(device.devicePath()));

    writePage(folder, QStringLiteral("b.dat"), "B2");
    pages->refresh();
    QCOMPARE(tileText(pages, 6), QStringLiteral("b.dat|differs"));
    const int writesBefore = int(device.reports().size());
    f.click(QStringLiteral("uploadChanged"));
    QVERIFY(ended.wait(60000));
    const QStringList added = device.reports().mid(writesBefore);
    QCOMPARE(added.filter(QStringLiteral("WMM 1 %1 ").arg(PAGES[0].ADDR)).size(), 0);
    QCOMPARE(added.filter(QStringLiteral("WMM 1 %1 ").arg(PAGES[6].ADDR)).size(), 38);
    QCOMPARE(tileText(pages, 6), QStringLiteral("b.dat|on the instrument"));
    // A new window finds the record of the instrument last connected.
    QCOMPARE(InstrumentRecords().lastConnected()->serial, QByteArray("4242"));
}

void TestPagesWindow::unsavedPageQuestion_data()
{
    QTest::addColumn<int>("answer"); // PagesWindow::UnsavedAnswer
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("asShown");
    QTest::newRow("as shown") << int(PagesWindow::UnsavedAnswer::AsShown) << true << true;
    QTest::newRow("as saved") << int(PagesWindow::UnsavedAnswer::AsSaved) << true << false;
    QTest::newRow("cancel") << int(PagesWindow::UnsavedAnswer::Cancel) << false << false;
}

void TestPagesWindow::unsavedPageQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, sent);
    QFETCH(bool, asShown);
    WindowFixture f;
    QVERIFY(f.start());
    PagesWindow* pages = f.window->pagesWindow();
    QVERIFY(pages->openSet(writeSet(f.home.path())));
    // A missing or unreadable page stops the upload before it starts, and
    // every such slot is named.
    QVERIFY(!pages->planUpload());
    QCOMPARE(f.messages.texts(test::RecordingMessages::Error).size(), 1);
    const QStringList problems = f.messages.texts().last().split(QLatin1Char('\n'));
    QCOMPARE(problems.size(), 3);
    QVERIFY(problems[0].startsWith("Slot 2 cannot be written: missing file ("));
    QVERIFY(problems[1].startsWith("Slot 4 cannot be written: not a page file ("));
    QVERIFY(problems[2].startsWith("Slot 5 cannot be written: not a page file ("));
    for (const int unsendable : {1, 3, 4})
        pages->emptySlot(unsendable);
    pages->openSlot(0);
    edit(*f.window, "NEW");
    QStringList asked;
    pages->dialogs().unsavedPage = [&](const QString& question) {
        asked << question;
        return PagesWindow::UnsavedAnswer(answer);
    };
    const std::optional<SetUpload> plan = pages->planUpload();
    QCOMPARE(asked, QStringList{"thermal (slot 1) has unsaved changes: upload as shown / upload "
                                "as saved / cancel"});
    QCOMPARE(plan.has_value(), sent);
    if (!sent)
        return;
    const QList<PageUpload>& uploads = plan->pages;
    QCOMPARE(uploads.size(), 2);
    QCOMPARE(uploads[0].slot, 0);
    QCOMPARE(uploads[1].slot, 11);
    QCOMPARE(plan->emptySlots, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QString fault;
    QCOMPARE(uploads[0].stream == f.window->document()->streamAsShown(&fault), asShown);
    QCOMPARE(uploads[0].stream == test::readFileBytes(pages->pageSet().pages[0]), !asShown);
}

QTEST_MAIN(TestPagesWindow)
#include "test_pageswindow.moc"
