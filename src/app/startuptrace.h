// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vyx {

// With VYX_STARTUP_TRACE set, prints "start <ns> <step>" on standard output
// when a step of start-up has ended, <ns> on the monotonic clock that every
// process shares: the start-up benchmark reads where the time went. Silent
// and nearly free otherwise.
void markStartup(const char* step);
// With tracing on: marks "first paint" once `window` has been painted and
// shown, then ends the event loop. Does nothing otherwise.
void traceFirstPaint(QWidget& window);

} // namespace vyx
