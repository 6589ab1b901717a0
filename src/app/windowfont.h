// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace vyx {

// The window's "Arial" at 11 px: Liberation Sans (metric-compatible) loaded from
// its file, the system's Arial when the file is missing.
QFont windowFont(int pixelSize = 11);

} // namespace vyx
