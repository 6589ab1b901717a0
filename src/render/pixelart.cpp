// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pixelart.h"

#include <algorithm>
#include <cmath>

namespace vyx {

namespace {

void plot(QImage& image, int x, int y, QRgb ink)
{
    // The cast writes four bytes per pixel, so the picture needs a 32-bit format; the bounds test
    // keeps the write inside its memory.
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = ink;
}

} // namespace

void stamp(QImage& image, QPoint at, std::initializer_list<const char*> rows, QRgb ink)
{
    int y = at.y();
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            if (row[x] == '#')
                plot(image, at.x() + x, y, ink);
        }
        ++y;
    }
}

void stampTurned(QImage& image, QPoint at, std::initializer_list<const char*> rows, QRgb ink)
{
    const int height = int(rows.size());
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            // Row y becomes column height - 1 - y: with three rows, the top one lands in column 2,
            // the rightmost.
            if (row[x] == '#')
                plot(image, at.x() + height - 1 - y, at.y() + x, ink);
        }
        ++y;
    }
}

void ring(QImage& image, double cx, double cy, double inner, double outer, QRgb ink)
{
    const int x0 = int(std::floor(cx - outer - 1));
    const int x1 = int(std::ceil(cx + outer + 1));
    const int y0 = int(std::floor(cy - outer - 1));
    const int y1 = int(std::ceil(cy + outer + 1));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Adding 0.5 measures from the pixel's centre. A ring starting at the radius where a
            // concentric one ends shares no pixel with it.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d > inner && d <= outer)
                plot(image, x, y, ink);
        }
    }
}

void roundedBox(QImage& image, const QRectF& box, double radius, QRgb ink)
{
    for (int y = int(std::floor(box.top())); y < int(std::ceil(box.bottom())); ++y) {
        for (int x = int(std::floor(box.left())); x < int(std::ceil(box.right())); ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            // Nearest point of the box shrunk by the radius, which must not exceed half the
            // shorter side or clamp's limits cross. For a box from 0 to 10 and radius 3, pixel (0,
            // 0) is 3.54 from (3, 3) and stays out; (1, 0) is 2.92 away and is painted.
            const double nx = std::clamp(px, box.left() + radius, box.right() - radius);
            const double ny = std::clamp(py, box.top() + radius, box.bottom() - radius);
            if (std::hypot(px - nx, py - ny) <= radius + 1e-9)
                plot(image, x, y, ink);
        }
    }
}

} // namespace vyx
