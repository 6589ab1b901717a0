// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tool windows open, and that every window, the main window too,
// opens where it was left at the last start. Runs on a 1920 x 1080 offscreen
// screen (largescreen.json), which has room beside the main window.
#include "views/toolwindow.h"
#include "windowfixture.h"

#include <QScreen>

using namespace vyx;
using namespace vyx::test;

namespace {

// Where the main window keeps its palette: its right-hand 260 pixels.
QRect paletteOf(const QRect& main)
{
    // The palette ends one pixel short of the window's right and bottom edges: 637 + 260 = 897 of
    // 898, and 1 + 471 = 472 of 473.
    return QRect(main.left() + 637, main.top() + 1, 260, 471);
}

QRect mainWindowAt(QPoint at)
{
    return QRect(at, QSize(TSMain::CLIENT_WIDTH, TSMain::CLIENT_HEIGHT));
}

// Opens the window `name` as the user does, by its key, and returns it.
QWidget* openByKey(WindowFixture& f, const QString& name)
{
    // Key presses act as shortcuts only in the active window, so activation is waited for first. A
    // timeout returns null, which callers must check.
    f.window->activateWindow();
    if (!QTest::qWaitForWindowActive(f.window.get()))
        return nullptr;
    if (name == QLatin1String("helpWindow"))
        QTest::keyClick(f.window.get(), Qt::Key_F1);
    else
        QTest::keyClick(f.window.get(),
                        name == QLatin1String("magnifier")     ? Qt::Key_M
                        : name == QLatin1String("itemsWindow") ? Qt::Key_I
                                                               : Qt::Key_P,
                        Qt::ControlModifier);
    QWidget* window = f.control<QWidget>(name);
    // Null covers both a window that was not found and one that never appeared on screen.
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void addToolWindowRows()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("magnifier") << "magnifier";
    QTest::newRow("items") << "itemsWindow";
    QTest::newRow("pages") << "pagesWindow";
    QTest::newRow("help") << "helpWindow";
}

} // namespace

// The placement rule is tested by itself in firstPlace, with made-up screens, and then through
// real windows opened by their keys.
class TestToolWindows : public QObject
{
    Q_OBJECT
private slots:
    void firstPlace_data();
    void firstPlace();
    void opensBesideTheMainWindow_data();
    void opensBesideTheMainWindow();
    void placeKeptBetweenStarts_data();
    void placeKeptBetweenStarts();
};

void TestToolWindows::firstPlace_data()
{
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("side");
    QTest::addColumn<QRect>("expected");
    // The main window is 898 x 473 and the gap beside it is 8 pixels. With the window at 40, the
    // right-hand place starts at 40 + 898 + 8 = 946; with it at 900, a 360 wide tool on the left
    // starts at 900 - 8 - 360 = 532.
    const QRect fullHd(0, 0, 1920, 1040);
    const auto right = int(ToolSide::Right);
    const auto left = int(ToolSide::Left);
    const auto below = int(ToolSide::Below);
    QTest::newRow("room on the right")
        << fullHd << QPoint(40, 40) << QSize(560, 720) << right << QRect(946, 40, 560, 720);
    QTest::newRow("room on the left")
        << fullHd << QPoint(900, 100) << QSize(360, 420) << left << QRect(532, 100, 360, 420);
    QTest::newRow("no room on the left: right")
        << fullHd << QPoint(40, 40) << QSize(360, 420) << left << QRect(946, 40, 360, 420);
    QTest::newRow("no room on the right: left")
        << fullHd << QPoint(1000, 40) << QSize(560, 720) << right << QRect(432, 40, 560, 720);
    QTest::newRow("room below") << fullHd << QPoint(500, 40) << QSize(600, 400) << below
                                << QRect(500, 521, 600, 400);
    // Below would end at 600 + 473 + 8 + 400 = 1481, past 1040, so the place is above: 600 - 8 -
    // 400 = 192.
    QTest::newRow("no room below: above")
        << fullHd << QPoint(500, 600) << QSize(600, 400) << below << QRect(500, 192, 600, 400);
    // Nowhere beside it: at the screen's left edge, over the main window's
    // left end rather than its palette.
    QTest::newRow("small screen") << QRect(0, 0, 1366, 728) << QPoint(234, 127) << QSize(560, 720)
                                  << right << QRect(0, 8, 560, 720);
    // The height is cut from 720 to the screen's 600, while the width fits and is kept.
    QTest::newRow("screen smaller than the window")
        << QRect(0, 0, 800, 600) << QPoint(-49, 63) << QSize(560, 720) << right
        << QRect(0, 0, 560, 600);
    // The room starts at x 1920, so a place on the left at 2000 - 8 - 360 = 1632 would be on
    // another screen. The right would end at 3266, past 3200, which leaves below: 100 + 473 + 8 =
    // 581.
    QTest::newRow("second screen, room below only")
        << QRect(1920, 0, 1280, 1024) << QPoint(2000, 100) << QSize(360, 420) << left
        << QRect(2000, 581, 360, 420);
}

void TestToolWindows::firstPlace()
{
    QFETCH(QRect, room);
    QFETCH(QPoint, mainAt);
    QFETCH(QSize, size);
    QFETCH(int, side);
    QFETCH(QRect, expected);
    const QRect main = mainWindowAt(mainAt);

    const QRect place = toolWindowPlace(size, main, paletteOf(main), room, ToolSide(side));

    QCOMPARE(place, expected);
    // These two hold for each row whatever its expected place, so they also catch a wrong entry in
    // the table.
    QVERIFY(room.contains(place));
    QVERIFY(!place.intersects(paletteOf(main)));
}

void TestToolWindows::opensBesideTheMainWindow_data()
{
    addToolWindowRows();
}

void TestToolWindows::opensBesideTheMainWindow()
{
    QFETCH(QString, name);
    WindowFixture f;
    QVERIFY(f.start());
    // Leaves 1920 - 938 = 982 pixels free to the right of the main window.
    f.window->move(40, 40);

    QWidget* window = openByKey(f, name);

    QVERIFY(window);
    // Frame geometry includes the window decorations, so a title bar may not overlap or leave the
    // screen either.
    const QRect place = window->frameGeometry();
    const QRect main = f.window->frameGeometry();
    QVERIFY(f.window->screen()->availableGeometry().contains(place));
    QVERIFY2(!place.intersects(main), qPrintable(name));
}

void TestToolWindows::placeKeptBetweenStarts_data()
{
    addToolWindowRows();
    // An empty name stands for the main window, which is already open after the start and needs no
    // key.
    QTest::newRow("main window") << QString();
}

void TestToolWindows::placeKeptBetweenStarts()
{
    QFETCH(QString, name);
    const QPoint left(123, 77);
    WindowFixture f;
    QVERIFY(f.start());
    QWidget* window = name.isEmpty() ? f.window.get() : openByKey(f, name);
    QVERIFY(window);
    window->move(left);
    // Closing the main window ends the first run; the tool window is still open then, so its place
    // must be kept without it being closed by itself.
    QVERIFY(f.window->close());

    QVERIFY(f.start());
    // Looked up again, so that the position is read from the window of the second start and not
    // through the earlier pointer.
    window = name.isEmpty() ? f.window.get() : openByKey(f, name);
    QVERIFY(window);
    QCOMPARE(window->pos(), left);
}

QTEST_MAIN(TestToolWindows)
#include "test_toolwindows.moc"
