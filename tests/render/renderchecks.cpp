// SPDX-License-Identifier: GPL-3.0-or-later
#include "renderchecks.h"

namespace vyx::test {

bool holdsCopy(const QImage& picture, const QImage& source, const QRect& rect, QPoint at,
               const QRect& area)
{
    // The copy is cut to the picture and then to `area`; a null `area` stands for the whole
    // picture.
    const QRect visible = QRect(at, rect.size())
                              .intersected(picture.rect())
                              .intersected(area.isNull() ? picture.rect() : area);
    // With no pixel left to compare the answer is false, so a copy that lies wholly outside cannot
    // pass.
    if (visible.isEmpty())
        return false;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        for (int x = visible.left(); x <= visible.right(); ++x) {
            // Maps a picture pixel back to the source: with `rect` at (106, 193) and `at` (14,
            // 19), pixel (15, 20) is compared with source pixel (107, 194).
            const QPoint from = rect.topLeft() + QPoint(x, y) - at;
            if (QColor(picture.pixel(x, y)).rgb() != QColor(source.pixel(from)).rgb())
                return false;
        }
    }
    return true;
}

QSet<QRgb> coloursIn(const QImage& picture, const QRect& region)
{
    QSet<QRgb> colours;
    // Clipping keeps pixel() inside the picture; a region that misses it gives an empty set.
    const QRect r = region.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            colours.insert(QColor(picture.pixel(x, y)).rgb());
    return colours;
}

bool sameRegion(const QImage& a, const QImage& b, const QRect& region)
{
    // There is no clipping here: the caller must pass a region that lies inside both pictures. An
    // empty region counts as equal.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (QColor(a.pixel(x, y)).rgb() != QColor(b.pixel(x, y)).rgb())
                return false;
    return true;
}

} // namespace vyx::test
