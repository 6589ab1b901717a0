// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <array>
#include <vector>

class QPainter;
class QPalette;

namespace vyx {

// The decorative strip on the window's left (190 x 470).
QImage decorativeStrip();
// The product logo across the header (446 x 48), on the palette's base colour
// with its text in the palette's, so it sits in a dark theme as in a light one.
QImage productLogo(const QPalette& colours);

// The program's icon: the wing on a brand-coloured tile, drawn for each size
// rather than scaled, so small sizes stay crisp.
inline constexpr std::array<int, 7> ApplicationIconSizes = {16, 24, 32, 48, 64, 128, 256};
// Paints the icon at `size` pixels square on any painter (an image, an SVG).
void paintApplicationIcon(QPainter& painter, int size);
QImage applicationIconImage(int size);
// The icon at each of ApplicationIconSizes; any thread may draw them.
std::vector<QImage> applicationIconImages();
// The icon made of those pictures, on the GUI thread.
QIcon applicationIcon(const std::vector<QImage>& images = applicationIconImages());

} // namespace vyx
