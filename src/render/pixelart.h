// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QRgb>
#include <initializer_list>

namespace vyx {

// Small helpers for hard-pixel artwork on 32-bit pictures; pixels outside the
// picture are clipped.

// Paints every '#' of the rows (top to bottom) with its top-left at `at`.
void stamp(QImage& image, QPoint at, std::initializer_list<const char*> rows, QRgb ink);
// The same rows turned a quarter clockwise, for the upright variants of icons.
void stampTurned(QImage& image, QPoint at, std::initializer_list<const char*> rows, QRgb ink);
// A ring around (cx, cy) measured to pixel centres: inner < distance <= outer.
void ring(QImage& image, double cx, double cy, double inner, double outer, QRgb ink);
// A filled rectangle with corners rounded to `radius`, measured to pixel centres.
void roundedBox(QImage& image, const QRectF& box, double radius, QRgb ink);

} // namespace vyx
