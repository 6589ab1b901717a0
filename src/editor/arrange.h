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

enum class Alignment
{
    Left,
    Right,
    Top,
    Bottom,
    // Moved across to share one centre on the x axis, or up and down on the y axis.
    HorizontalCentres,
    VerticalCentres
};

// A box to line up, and the axes its item may move along.
struct Arrangeable
{
    QRect box;
    FreeAxes axes;
};

// Where each box's top-left corner goes when its edge or centre lines up with
// that of `reference` (the primary item's box, or the page's). A box stays on
// an axis it may not move along, and one that would reach past the page comes
// back inside on its own. A centre is the left or top edge plus half the size,
// rounded down.
std::vector<QPoint> aligned(const std::vector<Arrangeable>& boxes, Alignment alignment,
                            QRect reference);
// Where each box's top-left corner goes for equal gaps between neighbours
// along `orientation`: the boxes in the order of their left (top) edges, the
// first and the last staying, the space between them shared as evenly as
// whole pixels allow. Fewer than three boxes stay.
std::vector<QPoint> distributed(const std::vector<Arrangeable>& boxes, Qt::Orientation orientation);

} // namespace vyx
