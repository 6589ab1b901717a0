#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSet>

namespace vyx::test {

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
