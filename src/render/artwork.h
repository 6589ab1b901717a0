// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace vyx {

// Cells of the glyph sheet that numeric fields copy one to one.
inline constexpr QRect GLYPH_DIGIT23(106, 193, 10, 23);
inline constexpr QRect GLYPH_DIGIT23_REVERSE(106, 170, 10, 23);
inline constexpr QRect GLYPH_DIGIT24(106, 146, 15, 24);
inline constexpr QRect GLYPH_DIGIT24_REVERSE(106, 122, 15, 24);
inline constexpr QRect GLYPH_COLON(15, 294, 4, 15);
inline constexpr QRect GLYPH_WIND_ARROW(177, 278, 21, 21);
inline constexpr QRect GLYPH_EFFICIENCY(89, 286, 18, 10);
inline constexpr QRect GLYPH_EFFICIENCY_TO_WP(76, 286, 11, 11);
inline constexpr QRect GLYPH_EFFICIENCY_TO_GOAL(145, 278, 11, 11);
inline constexpr QRect GLYPH_GLIDE(89, 296, 18, 9);

// The 240 x 320 glyph sheet from which numeric fields copy their cells, in 16
// grey levels.
const QImage& glyphSheet();
// Size of a graphic instrument's palette picture; empty for an unknown pair.
QSize graphicPictureSize(int id, int option);
// The size of palettePicture(name), known without drawing it; empty if unknown.
QSize palettePictureSize(const QString& name);
// The palette picture named "gra" + id + option or "img" + id; null if unknown.
// Pictures are made once and shared.
QImage palettePicture(const QString& name);

} // namespace vyx
