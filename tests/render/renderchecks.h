// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSet>

namespace vyx::test {

// The colours the page is drawn in.
inline const QRgb White = qRgb(255, 255, 255);
inline const QRgb Black = qRgb(0, 0, 0);
inline const QRgb Silver = qRgb(192, 192, 192);
inline const QRgb Grey = qRgb(128, 128, 128);
inline const QRgb Red = qRgb(255, 0, 0);

// A pixel as an opaque RGB value, whatever the picture's format.
inline QRgb at(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y)).rgb();
}

// True when the part of `source` (a rectangle of the glyph sheet or any picture)
// copied with its top-left at `at` lies unchanged in `picture`, as far as the
// picture's edge lets it in; with `area`, only the pixels inside it are compared.
bool holdsCopy(const QImage& picture, const QImage& source, const QRect& rect, QPoint at,
               const QRect& area = QRect());

// Every colour that occurs in the region of the picture.
QSet<QRgb> coloursIn(const QImage& picture, const QRect& region);

// True when the two pictures agree on every pixel of `region`.
bool sameRegion(const QImage& a, const QImage& b, const QRect& region);

} // namespace vyx::test
