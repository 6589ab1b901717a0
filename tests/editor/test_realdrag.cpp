// SPDX-License-Identifier: GPL-3.0-or-later
// Gestures of a real pointer on a real X server (Xvfb), driven from outside by
// xdotool as a user's hand would: a palette sample dragged onto the page, the
// rubber band, Shift+click, a group and a snapped drag; and the keys of the
// Pages window, pressed there by the same hand.
#include "editorfixture.h"
#include "render/itemfactory.h"
#include "render/pagepreview.h"
#include "views/pageswindow.h"

#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace vyx;
using namespace vyx::test;

// Drives the editor end to end through the X server: a test builds its own EditorFixture, turns
// page or widget points into screen ones with mapToGlobal and gives them to xdotool, which moves
// the pointer and presses buttons and keys. The events come back through the application's event
// loop, so a result is awaited with a QTRY macro before what depends on it is compared. A button
// pressed by one script stays down until another releases it, which lets a test look at a drag
// half way. Without the xcb platform or xdotool the tests skip instead of failing.
class TestRealDrag : public QObject
{
    Q_OBJECT
private slots:
    void sampleDraggedOntoThePage();
    void escapeCancelsAPaletteDrag();
    void rightClickLeavesNoButtonHeld();
    void rightClickDuringAMoveEndsIt();
    void rubberBandAndShiftClick();
    void groupDraggedPastTheEdgeStopsThere();
    void snappedDragShowsItsGuide();
    void undoInThePagesWindowUndoesTheSet();
};

namespace {

// xdotool takes a position as two arguments of its own, so the point (80, 120) becomes "80",
// "120".
QStringList xy(QPoint p)
{
    return {QString::number(p.x()), QString::number(p.y())};
}

// Runs one xdotool script to its end, as a hand on the real pointer and keys.
bool hand(const QStringList& script)
{
    QProcess xdotool;
    xdotool.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), script);
    // Blocks without running the event loop: input for the window waits until the next QTRY lets
    // it in. False if xdotool can't start, takes over 15 seconds or ends with an error code.
    return xdotool.waitForFinished(15000) && xdotool.exitCode() == 0;
}

bool realPointerAvailable()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// The palette sample, its section opened and the sample wholly on screen.
PaletteSample* shownSample(EditorFixture& f, const QString& name)
{
    PaletteSample* sample = f.sample(name);
    // Opens the section that holds the sample and leaves the others alone. The layout may follow
    // later, so callers wait for the sample's visible region before they take its position.
    for (RollOut* section : f.window->samplePalette()->sections()) {
        if (section->isAncestorOf(sample))
            section->setExpanded(true);
    }
    return sample;
}

// A press on `from` and small steps with pauses to `to`, as a hand moves: the
// drag starts after the press has travelled a few pixels, then crosses over.
QStringList pressAndGlide(QPoint from, QPoint to)
{
    QStringList script = QStringList{"mousemove"} + xy(from) +
                         QStringList{"sleep", "0.3", "mousedown", "1", "sleep", "0.2"};
    // Multiplied before it is divided, so the steps stay even and the tenth is exactly `to`. For a
    // way of (74, 115) the first step is (7.4, 11.5), rounded by QPoint to (7, 12).
    for (int step = 1; step <= 10; ++step)
        script += QStringList{"mousemove"} + xy(from + (to - from) * step / 10) +
                  QStringList{"sleep", "0.1"};
    // The button is still down at the end; the caller adds what ends the drag. The pauses come to
    // 1.8 seconds, well inside the 15 the tests allow.
    return script + QStringList{"mousemove"} + xy(to) + QStringList{"sleep", "0.3"};
}

// The names of the selected items, the primary last.
QStringList selectedNames(const EditorFixture& f)
{
    QStringList names;
    for (const PageItem* item : f.editor().selection().items())
        names << item->name();
    return names;
}

// A press at `from`, a glide to `to` and the release.
QStringList dragScript(QPoint from, QPoint to)
{
    QStringList script = QStringList{"mousemove"} + xy(from) + QStringList{"mousedown", "1"};
    // No pauses here, unlike the palette drag: the whole gesture may reach the page in one go. The
    // sixth step is `to` itself, so the release comes where the last move went.
    for (int step = 1; step <= 6; ++step)
        script += QStringList{"mousemove"} + xy(from + (to - from) * step / 6);
    return script + QStringList{"mouseup", "1"};
}

} // namespace

void TestRealDrag::sampleDraggedOntoThePage()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server (run under xvfb-run)");
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QSKIP("needs xdotool");

    EditorFixture f;
    QVERIFY(f.start());
    PaletteSample* sample = shownSample(f, QStringLiteral("img23"));
    // The position is taken only once the whole sample shows; before that it could still shift or
    // be clipped by the section.
    QTRY_VERIFY(sample->isVisible() && sample->visibleRegion().boundingRect() == sample->rect());
    QVERIFY(f.activate());

    // The sample is gripped 6 right and 5 down of its corner, and the item must keep that grip:
    // dropped at (80, 120), its corner belongs at (74, 115).
    const QPoint hotSpot(6, 5);
    const QPoint target(80, 120);
    const QPoint from = sample->mapToGlobal(hotSpot);
    const QPoint to = f.canvas()->mapToGlobal(EditorFixture::onCanvas(target));
    const QStringList script = pressAndGlide(from, to) + QStringList{"mouseup", "1"};
    // In this test `hand` is the process, not the function above. It is started and not waited
    // for, because the window has to answer the drag while the pointer is still moving; the QTRY
    // lines below keep the event loop running.
    QProcess hand;
    hand.start(xdotool, script);
    QVERIFY(hand.waitForStarted());

    QTRY_VERIFY_WITH_TIMEOUT(!f.page().items().empty(), 15000);
    // The item can appear before the script has ended, and the exit code counts only after that.
    QTRY_COMPARE_WITH_TIMEOUT(hand.state(), QProcess::NotRunning, 15000);
    QCOMPARE(hand.exitCode(), 0);
    const PageItem* item = f.page().items().front().get();
    QCOMPARE(item->tag, qint64(DIS_VARIO));
    QCOMPARE(item->pos(), target - hotSpot);
    QCOMPARE(f.page().selected(), item);
    QVERIFY(f.window->Modified());
    QVERIFY(!f.editor().dragObject());
}

void TestRealDrag::escapeCancelsAPaletteDrag()
{
    if (!realPointerAvailable())
        QSKIP("needs a real X server (run under xvfb-run) and xdotool");
    EditorFixture f;
    QVERIFY(f.start());
    PaletteSample* sample = shownSample(f, QStringLiteral("img23"));
    QTRY_VERIFY(sample->isVisible() && sample->visibleRegion().boundingRect() == sample->rect());
    QVERIFY(f.activate());

    const QPoint from = sample->mapToGlobal(QPoint(6, 5));
    const QPoint to = f.canvas()->mapToGlobal(EditorFixture::onCanvas(QPoint(80, 120)));
    // Over the page, where a release would drop it, Escape calls it off.
    const QStringList script =
        pressAndGlide(from, to) + QStringList{"key", "Escape", "sleep", "0.3", "mouseup", "1"};
    // Shows that a drag did begin. Without this count the empty page below would prove nothing: it
    // would look the same if the press had never become a drag.
    QSignalSpy started(f.window->samplePalette(), &Palette::sampleDragStarted);
    QProcess hand;
    hand.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), script);
    QVERIFY(hand.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(hand.state(), QProcess::NotRunning, 15000);
    QCOMPARE(hand.exitCode(), 0);
    QCOMPARE(started.count(), 1);

    QTRY_VERIFY(!f.editor().dragObject());
    QVERIFY(f.page().items().empty());
    // A drag called off is no edit, so it leaves neither an undo step nor a modified page.
    QCOMPARE(f.document().undoStack().count(), 0);
    QVERIFY(!f.window->Modified());
    QVERIFY(f.messages.entries.isEmpty());
}

// The menu swallows the release of the right button, so the page sees a press without its end.
// Whether it still believes a button is held shows in what follows: moves must reach the cursor
// labels, and Delete and Ctrl+Z must work.
void TestRealDrag::rightClickLeavesNoButtonHeld()
{
    if (!realPointerAvailable())
        QSKIP("needs a real X server (run under xvfb-run) and xdotool");
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    PageItem* a = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    PageItem* b = f.placeAt(QStringLiteral("img26"), QPoint(10, 200));
    QVERIFY(a && b);
    // Copied while the item is there: once Delete has taken it off the page, it is looked up by
    // name and the pointer is no longer used.
    const QString bName = b->name();
    const auto screen = [&f](QPoint pagePoint) {
        return f.canvas()->mapToGlobal(f.canvas()->fromPage(pagePoint));
    };

    QVERIFY(hand(QStringList{"mousemove"} + xy(screen(f.visiblePoint(*a))) +
                 QStringList{"click", "1"}));
    QTRY_COMPARE(f.page().selected(), a);
    // The item menu opens on the press and takes the release.
    QVERIFY(hand(QStringList{"mousemove"} + xy(screen(f.visiblePoint(*b))) +
                 QStringList{"click", "3"}));
    // Escape may be sent only when the menu is open, or it would go to the page instead.
    QTRY_VERIFY(f.editor().itemMenu()->isVisible());
    QCOMPARE(f.page().selected(), b);
    QVERIFY(hand({"key", "Escape"}));
    QTRY_VERIFY(!f.editor().itemMenu()->isVisible());

    QVERIFY(hand(QStringList{"mousemove"} + xy(screen(QPoint(150, 250)))));
    QTRY_COMPARE(f.cursorLabels(), QPoint(150, 250));
    // Set before the key goes out, so that the answer is ready when Delete is handled.
    f.messages.confirmAnswers = {true};
    QVERIFY(hand({"key", "Delete"}));
    QTRY_VERIFY(!f.page().find(bName));
    QVERIFY(hand({"key", "ctrl+z"}));
    QTRY_VERIFY(f.page().find(bName));
}

void TestRealDrag::rightClickDuringAMoveEndsIt()
{
    if (!realPointerAvailable())
        QSKIP("needs a real X server (run under xvfb-run) and xdotool");
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    PageItem* item = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    QVERIFY(item);
    // From here on Modified() speaks of the move alone, not of the placing.
    f.document().markSaved();
    const int steps = f.document().undoStack().count();
    const QPoint from = f.canvas()->mapToGlobal(f.canvas()->fromPage(QPoint(13, 13)));

    QStringList script = QStringList{"mousemove"} + xy(from) + QStringList{"mousedown", "1"};
    // Six steps of 5 pixels to the left, with the button still held after them: the item goes from
    // 10 to 10 - 30 = -20, over the page's edge while the drag lasts.
    for (int step = 1; step <= 6; ++step)
        script += QStringList{"mousemove"} + xy(from - QPoint(5 * step, 0));
    QVERIFY(hand(script));
    QTRY_COMPARE(item->left, -20);
    QVERIFY(hand({"click", "3", "key", "Escape", "mouseup", "1"}));

    // The right click finishes the move and brings the item back inside, from -20 to 0. Had the
    // move been cancelled, it would stand at 10 again with no step added; the late release of the
    // left button must not add a second one.
    QTRY_COMPARE(item->pos(), QPoint(0, 10));
    QVERIFY(f.window->Modified());
    QCOMPARE(f.document().undoStack().count(), steps + 1);
}

void TestRealDrag::rubberBandAndShiftClick()
{
    if (!realPointerAvailable())
        QSKIP("needs a real X server (run under xvfb-run) and xdotool");
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    PageItem* a = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    PageItem* b = f.placeAt(QStringLiteral("img26"), QPoint(60, 100));
    PageItem* c = f.placeAt(QStringLiteral("img27"), QPoint(130, 250));
    QVERIFY(a && b && c);
    const auto screen = [&f](QPoint pagePoint) {
        return f.canvas()->mapToGlobal(f.canvas()->fromPage(pagePoint));
    };

    // A band from the empty page around A and B selects both.
    const QRect band = (a->rect() | b->rect()).adjusted(-3, -3, 3, 3);
    // A press on an item would take hold of it, so the band has to start on the empty page.
    QVERIFY(!f.editor().itemAt(band.bottomLeft()));
    // Drawn upwards from the bottom-left corner, so the band's start is not its top-left corner.
    QVERIFY(hand(dragScript(screen(band.bottomLeft()), screen(band.topRight()))));
    QTRY_COMPARE(selectedNames(f), QStringList({a->name(), b->name()}));
    QVERIFY(!f.editor().rubberBand());

    // Shift+click adds C, and again on A takes A out.
    QVERIFY(hand(QStringList{"mousemove"} + xy(screen(f.visiblePoint(*c))) +
                 QStringList{"keydown", "shift", "click", "1", "keyup", "shift"}));
    QTRY_COMPARE(selectedNames(f), QStringList({a->name(), b->name(), c->name()}));
    QVERIFY(hand(QStringList{"mousemove"} + xy(screen(f.visiblePoint(*a))) +
                 QStringList{"keydown", "shift", "click", "1", "keyup", "shift"}));
    QTRY_COMPARE(selectedNames(f), QStringList({b->name(), c->name()}));
    QCOMPARE(f.page().selected(), c);
    // The three steps are the three placings; selecting adds none.
    QCOMPARE(f.document().undoStack().count(), 3);
}

void TestRealDrag::groupDraggedPastTheEdgeStopsThere()
{
    if (!realPointerAvailable())
        QSKIP("needs a real X server (run under xvfb-run) and xdotool");
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    PageItem* a = f.placeAt(QStringLiteral("img23"), QPoint(30, 10));
    PageItem* b = f.placeAt(QStringLiteral("img26"), QPoint(80, 100));
    QVERIFY(a && b);
    f.editor().select({a, b}, b);
    const int steps = f.document().undoStack().count();
    const auto screen = [&f](QPoint pagePoint) {
        return f.canvas()->mapToGlobal(f.canvas()->fromPage(pagePoint));
    };

    // Far past the left edge: A stops at it, B keeps its distance.
    const QPoint from = f.visiblePoint(*b);
    // The pointer asks for (-100, 20), but A stands at x 30 and can go only 30 to the left. Both
    // then move by (-30, 20): A to (0, 30), B to (50, 120).
    QVERIFY(hand(dragScript(screen(from), screen(from + QPoint(-100, 20)))));
    // One step for the whole group, awaited first because the positions are final once it is
    // there.
    QTRY_COMPARE(f.document().undoStack().count(), steps + 1);
    QCOMPARE(a->pos(), QPoint(0, 30));
    QCOMPARE(b->pos(), QPoint(50, 120));
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Move 2 items"));
    QCOMPARE(f.editor().selection().size(), std::size_t(2));
}

void TestRealDrag::snappedDragShowsItsGuide()
{
    if (!realPointerAvailable())
        QSKIP("needs a real X server (run under xvfb-run) and xdotool");
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    f.editor().setSnapping(true);
    QVERIFY(f.page().addItem(
        makeGraphicItem(findInstrugraph(DIS_MAPPA, 0), QSize(150, 130), QPoint(50, 20))));
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(8, 213));
    QVERIFY(field);
    const auto screen = [&f](QPoint pagePoint) {
        return f.canvas()->mapToGlobal(f.canvas()->fromPage(pagePoint));
    };

    // Held 2 pixels short of the map's left edge: the field sits on it and the
    // page shows the line, over the page only.
    const QPoint from = f.visiblePoint(*field);
    QStringList press = QStringList{"mousemove"} + xy(screen(from)) + QStringList{"mousedown", "1"};
    for (int step = 1; step <= 4; ++step)
        press += QStringList{"mousemove"} + xy(screen(from + QPoint(10 * step, 0)));
    // No release yet: the guide is there only while the button is down.
    QVERIFY(hand(press));
    QTRY_COMPARE(field->left, 50);
    QVERIFY(!f.editor().guides().empty());
    const QImage shown = f.canvas()->grab().toImage();
    // At y 300 the point is well below the map, which ends at 150, so the colour read there is the
    // guide's and not the map's edge.
    const QPoint onGuide = EditorFixture::onCanvas(QPoint(50, 300));
    QCOMPARE(shown.pixel(onGuide), PageCanvas::GUIDE_COLOUR);
    // The composed page is the picture without the editor's aids; the guide must not get into it.
    QVERIFY(composePage(f.page()).pixel(50, 300) != PageCanvas::GUIDE_COLOUR);

    QVERIFY(hand({"mouseup", "1"}));
    QTRY_VERIFY(f.editor().guides().empty());
    QCOMPARE(field->left, 50);
    QTRY_VERIFY(f.canvas()->grab().toImage().pixel(onGuide) != PageCanvas::GUIDE_COLOUR);
}

void TestRealDrag::undoInThePagesWindowUndoesTheSet()
{
    if (!realPointerAvailable())
        QSKIP("needs a real X server (run under xvfb-run) and xdotool");
    EditorFixture f;
    QVERIFY(f.start());
    // One edit of the page, one of the set.
    emit f.window->samplePalette()->sampleDoubleClicked(
        f.window->samplePalette()->sample(QStringLiteral("img23")));
    QCOMPARE(f.page().items().size(), 1u);
    PagesWindow* pages = f.window->pagesWindow();
    const QString first = f.home.path() + QStringLiteral("/first.dat");
    const QString second = f.home.path() + QStringLiteral("/second.dat");
    pages->setSlotFile(0, first);
    pages->setSlotFile(1, second);
    // The edit that Ctrl+Z has to take back: slot 0 now holds the second file.
    pages->swapSlots(0, 1);
    pages->toggle(f.window.get());
    QVERIFY(QTest::qWaitForWindowExposed(pages));

    // A click into the Pages window, as a hand brings it to the front, then Ctrl+Z.
    const QPoint inside = pages->tile(6)->mapToGlobal(pages->tile(6)->rect().center());
    // The click gives the Pages window the keyboard, and the pauses let it arrive before the keys
    // do.
    QVERIFY(hand(QStringList{"mousemove"} + xy(inside) +
                 QStringList{"sleep", "0.3", "click", "1", "sleep", "0.3", "key", "ctrl+z"}));
    QTRY_COMPARE(pages->pageSet().pages[0], first);
    QCOMPARE(pages->pageSet().pages[1], second);
    // The item placed earlier is still there, so the key undid the swap and not the page's own
    // edit.
    QCOMPARE(f.page().items().size(), 1u);
    QVERIFY(f.window->Modified());
}

QTEST_MAIN(TestRealDrag)
#include "test_realdrag.moc"
