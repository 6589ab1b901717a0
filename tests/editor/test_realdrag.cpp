// SPDX-License-Identifier: GPL-3.0-or-later
// A palette sample dragged onto the page with a real pointer on a real X
// server (Xvfb), driven from outside by xdotool as a user's hand would; and the
// keys of the Pages window, pressed there by the same hand.
#include "editorfixture.h"
#include "views/pageswindow.h"

#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace vyx;
using namespace vyx::test;

class TestRealDrag : public QObject
{
    Q_OBJECT
private slots:
    void sampleDraggedOntoThePage();
    void escapeCancelsAPaletteDrag();
    void rightClickLeavesNoButtonHeld();
    void rightClickDuringAMoveEndsIt();
    void undoInThePagesWindowUndoesTheSet();
};

namespace {

QStringList xy(QPoint p)
{
    return {QString::number(p.x()), QString::number(p.y())};
}

// Runs one xdotool script to its end, as a hand on the real pointer and keys.
bool hand(const QStringList& script)
{
    QProcess xdotool;
    xdotool.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), script);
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
    for (int step = 1; step <= 10; ++step)
        script += QStringList{"mousemove"} + xy(from + (to - from) * step / 10) +
                  QStringList{"sleep", "0.1"};
    return script + QStringList{"mousemove"} + xy(to) + QStringList{"sleep", "0.3"};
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
    QTRY_VERIFY(sample->isVisible() && sample->visibleRegion().boundingRect() == sample->rect());
    QVERIFY(f.activate());

    const QPoint hotSpot(6, 5);
    const QPoint target(80, 120);
    const QPoint from = sample->mapToGlobal(hotSpot);
    const QPoint to = f.canvas()->mapToGlobal(EditorFixture::onCanvas(target));
    const QStringList script = pressAndGlide(from, to) + QStringList{"mouseup", "1"};
    QProcess hand;
    hand.start(xdotool, script);
    QVERIFY(hand.waitForStarted());

    QTRY_VERIFY_WITH_TIMEOUT(!f.page().items().empty(), 15000);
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
    QSignalSpy started(f.window->samplePalette(), &Palette::sampleDragStarted);
    QProcess hand;
    hand.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), script);
    QVERIFY(hand.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(hand.state(), QProcess::NotRunning, 15000);
    QCOMPARE(hand.exitCode(), 0);
    QCOMPARE(started.count(), 1);

    QTRY_VERIFY(!f.editor().dragObject());
    QVERIFY(f.page().items().empty());
    QCOMPARE(f.document().undoStack().count(), 0);
    QVERIFY(!f.window->Modified());
    QVERIFY(f.messages.entries.isEmpty());
}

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
    QTRY_VERIFY(f.editor().itemMenu()->isVisible());
    QCOMPARE(f.page().selected(), b);
    QVERIFY(hand({"key", "Escape"}));
    QTRY_VERIFY(!f.editor().itemMenu()->isVisible());

    QVERIFY(hand(QStringList{"mousemove"} + xy(screen(QPoint(150, 250)))));
    QTRY_COMPARE(f.cursorLabels(), QPoint(150, 250));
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
    f.document().markSaved();
    const int steps = f.document().undoStack().count();
    const QPoint from = f.canvas()->mapToGlobal(f.canvas()->fromPage(QPoint(13, 13)));

    QStringList script = QStringList{"mousemove"} + xy(from) + QStringList{"mousedown", "1"};
    for (int step = 1; step <= 6; ++step)
        script += QStringList{"mousemove"} + xy(from - QPoint(5 * step, 0));
    QVERIFY(hand(script));
    QTRY_COMPARE(item->left, -20);
    QVERIFY(hand({"click", "3", "key", "Escape", "mouseup", "1"}));

    QTRY_COMPARE(item->pos(), QPoint(0, 10));
    QVERIFY(f.window->Modified());
    QCOMPARE(f.document().undoStack().count(), steps + 1);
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
    pages->swapSlots(0, 1);
    pages->toggle(f.window.get());
    QVERIFY(QTest::qWaitForWindowExposed(pages));

    // A click into the Pages window, as a hand brings it to the front, then Ctrl+Z.
    const QPoint inside = pages->tile(6)->mapToGlobal(pages->tile(6)->rect().center());
    QVERIFY(hand(QStringList{"mousemove"} + xy(inside) +
                 QStringList{"sleep", "0.3", "click", "1", "sleep", "0.3", "key", "ctrl+z"}));
    QTRY_COMPARE(pages->pageSet().pages[0], first);
    QCOMPARE(pages->pageSet().pages[1], second);
    QCOMPARE(f.page().items().size(), 1u);
    QVERIFY(f.window->Modified());
}

QTEST_MAIN(TestRealDrag)
#include "test_realdrag.moc"
