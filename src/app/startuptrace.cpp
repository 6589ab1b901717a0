// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startuptrace.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace vyx {

namespace {

bool tracing()
{
    static const bool on = qEnvironmentVariableIsSet("VYX_STARTUP_TRACE");
    return on;
}

// Waits for the window's first paint event; the mark follows on the next turn
// of the event loop, when the painted window has been flushed to the screen.
class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                markStartup("first paint");
                QApplication::quit();
            });
        }
        return false;
    }
};

} // namespace

void markStartup(const char* step)
{
    if (!tracing())
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("start %lld %s\n", static_cast<long long>(std::chrono::nanoseconds(now).count()),
                step);
    std::fflush(stdout);
}

void traceFirstPaint(QWidget& window)
{
    if (tracing())
        window.installEventFilter(new FirstPaint(&window));
}

} // namespace vyx
