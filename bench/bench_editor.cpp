// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the cost of one step of dragging an item over a full page (every
// instrument once and 20 free texts): the mouse-move event handed to a view,
// through the editor, to the repainted views. Once on the page at 1:1, once in
// the magnifier at 8x with the page beside it following.
#include "app/tsmain.h"
#include "app/userdialogs.h"
#include "editor/document.h"
#include "editor/pageeditor.h"
#include "fullpage.h"
#include "views/magnifier.h"
#include "views/pagecanvas.h"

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

void send(PageCanvas* view, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    const QPointF local(view->fromPage(at));
    QMouseEvent event(type, local, view->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

void waitExposed(QWidget& window)
{
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents();
}

// Drags the topmost item back and forth in `view`; false if it did not follow.
bool measureDrag(Document& document, PageCanvas* view, const std::vector<PageCanvas*>& shown,
                 const char* what, double aim)
{
    const Page& page = document.page();
    const PageItem* dragged = page.items().back().get();
    const QPoint grip = dragged->pos() + QPoint(2, 2);
    const QPoint start = dragged->pos();
    for (PageCanvas* canvas : shown)
        canvas->repaint(canvas->visibleRegion());

    constexpr int Steps = 400;
    std::vector<double> steps;
    send(view, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    QElapsedTimer timer;
    for (int i = 1; i <= Steps; ++i) {
        // Back and forth across the page, one or two pixels a step.
        const QPoint at = grip + QPoint((i % 100) - 50, ((i / 3) % 60) - 30);
        timer.start();
        send(view, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        // What the event loop does before the next move: the work the step
        // posted (the layout check), then what the window system would ask
        // for, the part of the view on screen.
        QCoreApplication::sendPostedEvents();
        for (PageCanvas* canvas : shown)
            canvas->repaint(canvas->visibleRegion());
        steps.push_back(timer.nsecsElapsed() / 1e6);
    }
    const bool moved = dragged->pos() != start;
    send(view, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    document.undoStack().undo();
    if (!moved) {
        std::fprintf(stderr, "%s: the item did not follow the pointer\n", what);
        return false;
    }
    std::sort(steps.begin(), steps.end());
    std::printf("%s (%zu items): median %.3f ms, 95th percentile %.3f ms, worst %.3f ms "
                "(aim: under %.0f ms)\n",
                what, page.items().size(), steps[steps.size() / 2], steps[steps.size() * 95 / 100],
                steps.back(), aim);
    return true;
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
    waitExposed(window);
    bench::fillFullPage(window.page());
    auto* page = window.findChild<PageCanvas*>(QStringLiteral("VyxPage"));
    if (!measureDrag(*window.document(), page, {page}, "drag step on the page", 2))
        return 1;

    Magnifier* magnifier = window.magnifier();
    magnifier->toggle(&window);
    waitExposed(*magnifier);
    magnifier->setZoom(8);
    if (!measureDrag(*window.document(), magnifier->canvas(), {magnifier->canvas(), page},
                     "drag step in the magnifier at 8x", 4))
        return 1;
    return 0;
}
