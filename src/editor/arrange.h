// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace vyx {

struct PageItem;

// The axes along which the user may move items: those the catalog leaves free.
struct FreeAxes
{
    bool x = true;
    bool y = true;

    bool any() const { return x || y; }
    // The delta with the fixed axes taken out.
    QPoint along(QPoint delta) const { return {x ? delta.x() : 0, y ? delta.y() : 0}; }
};
FreeAxes freeAxes(const PageItem& item);
// The axes free for every one of the items: a group moves only along those.
FreeAxes freeAxes(const std::vector<PageItem*>& items);

// The delta nearest to `delta` that leaves every box inside the page, as a
// release leaves one item: a box past the left or top edge comes to it, then
// one past the right or bottom edge. The boxes keep their places to each other.
QPoint keptInside(const std::vector<QRect>& boxes, QPoint delta);

} // namespace vyx
