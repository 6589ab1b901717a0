#pragma once

#include <QFont>

namespace vyx {

// "Arial" bold at a character cell height in pixels, with hard pixels: Liberation
// Sans Bold (metric-compatible) loaded from its file, the system's Arial otherwise.
QFont pageFont(int cellHeight);
// The cell height that pageFont was asked for.
int cellHeightOf(const QFont& font);
// Baseline offset below the cell top.
int baselineOf(int cellHeight);

} // namespace vyx
