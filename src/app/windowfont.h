// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace vyx {

// The window's "Arial" at 11 px: Liberation Sans (metric-compatible) loaded from
// its file, the system's Arial when the file is missing.
QFont windowFont(int pixelSize = 11);

// Starts reading the system's font configuration on a thread of its own, to be
// called before the application connects to the display: the window's first
// text would otherwise wait for it. Does nothing without fontconfig.
void prepareFontConfiguration();

} // namespace vyx
