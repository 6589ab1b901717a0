// A palette sample dragged onto the page with a real pointer on a real X
// server (Xvfb), driven from outside by xdotool as a user's hand would.
#include "editorfixture.h"

#include <QProcess>
#include <QStandardPaths>

using namespace vyx;
using namespace vyx::test;

class TestRealDrag : public QObject
{
    Q_OBJECT
private slots:
    void sampleDraggedOntoThePage();
};

void TestRealDrag::sampleDraggedOntoThePage()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server (run under xvfb-run)");
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QSKIP("needs xdotool");

    EditorFixture f;
    QVERIFY(f.start());
    PaletteSample* sample = f.sample(QStringLiteral("img23"));
    for (RollOut* section : f.window->samplePalette()->sections()) {
        if (section->isAncestorOf(sample))
            section->setExpanded(true);
    }
    QTRY_VERIFY(sample->isVisible() && sample->visibleRegion().boundingRect() == sample->rect());
    QTest::qWait(200);

    const QPoint hotSpot(6, 5);
    const QPoint target(80, 120);
    const QPoint from = sample->mapToGlobal(hotSpot);
    const QPoint to = f.canvas()->mapToGlobal(EditorFixture::onCanvas(target));
    const auto xy = [](QPoint p) {
        return QStringList{QString::number(p.x()), QString::number(p.y())};
    };
    // Small steps with pauses, as a hand moves: the drag starts after the
    // press has travelled a few pixels, then crosses to the page.
    QStringList script = QStringList{"mousemove"} + xy(from) +
                         QStringList{"sleep", "0.3", "mousedown", "1", "sleep", "0.2"};
    for (int step = 1; step <= 10; ++step)
        script += QStringList{"mousemove"} + xy(from + (to - from) * step / 10) +
                  QStringList{"sleep", "0.1"};
    script += QStringList{"mousemove"} + xy(to) + QStringList{"sleep", "0.3", "mouseup", "1"};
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

QTEST_MAIN(TestRealDrag)
#include "test_realdrag.moc"
