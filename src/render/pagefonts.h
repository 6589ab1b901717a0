// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

namespace vyx {

// Cell height of texts whose size code has no height of its own (the canvas
// would keep whatever height it had).
constexpr int DEFAULT_CELL_HEIGHT = 18;

// Registers a Liberation Sans file (metric-compatible with Arial) from the
// system's font folders and returns its family; "Arial" when it is missing.
// Each file is registered once.
QString fontFileFamily(const QString& fileName);

// "Arial" bold at a character cell height in pixels, with hard pixels: Liberation
// Sans Bold (metric-compatible) loaded from its file, the system's Arial otherwise.
QFont pageFont(int cellHeight);
// Baseline offset below the cell top.
int baselineOf(int cellHeight);

// Draws `text` in pageFont(cellHeight) with its character cell's top-left at
// `topLeft`, in the painter's pen colour.
void drawPageText(QPainter& painter, int cellHeight, QPoint topLeft, const QString& text);
// Width of `text` as drawPageText draws it, measured with the same font.
int pageTextWidth(int cellHeight, const QString& text);
// True when the page font itself has a glyph for the character. The toolkit
// draws a missing one from another font, so the preview shows what the
// instrument, which has the page font only, cannot.
bool pageFontHasGlyph(char32_t character);

} // namespace vyx
