// Prints the cost of one step of dragging an item over a full page (every
// instrument once and 20 free texts): the mouse-move event handed to the page
// canvas, through the editor, to the repainted canvas.
#include "app/tsmain.h"
#include "app/userdialogs.h"
#include "editor/pagecanvas.h"
#include "editor/pageeditor.h"
#include "fullpage.h"
#include "model/definitions.h"
#include "render/itemfactory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vyx;

namespace {

void send(QWidget* canvas, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    const QPointF local(at + QPoint(PageCanvas::FRAME, PageCanvas::FRAME));
    QMouseEvent event(type, local, canvas->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    QApplication app(argc, argv);

    BoxMessages messages(nullptr);
    QtFileDialogs dialogs(nullptr);
    TSMain window(messages, dialogs);
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents();
    bench::fillFullPage(window.page());
    auto* canvas = window.findChild<PageCanvas*>(QStringLiteral("VyxPage"));
    // The topmost free text, so that the press takes hold of it.
    const PageItem* dragged = window.page().items().back().get();
    const QPoint grip = dragged->pos() + QPoint(2, 2);
    const QPoint start = dragged->pos();
    canvas->repaint();

    constexpr int Steps = 400;
    std::vector<double> steps;
    send(canvas, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    QElapsedTimer timer;
    for (int i = 1; i <= Steps; ++i) {
        // Back and forth across the page, one or two pixels a step.
        const QPoint at = grip + QPoint((i % 100) - 50, ((i / 3) % 60) - 30);
        timer.start();
        send(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        canvas->repaint();
        steps.push_back(timer.nsecsElapsed() / 1e6);
    }
    const bool moved = dragged->pos() != start;
    send(canvas, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    if (!moved) {
        std::fprintf(stderr, "the item did not follow the pointer\n");
        return 1;
    }

    std::sort(steps.begin(), steps.end());
    std::printf("drag step over a full page (%zu items): median %.3f ms, 95th percentile "
                "%.3f ms, worst %.3f ms (aim: under 2 ms)\n",
                window.page().items().size(), steps[steps.size() / 2],
                steps[steps.size() * 95 / 100], steps.back());
    return 0;
}
