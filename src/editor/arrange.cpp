// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/arrange.h"

#include "editor/pageeditor.h"
#include "model/definitions.h"
#include "model/page.h"

#include <algorithm>
#include <climits>

namespace vyx {

FreeAxes freeAxes(const PageItem& item)
{
    const QPoint fixed = catalogPosition(item);
    return {fixed.x() == FREE_POS, fixed.y() == FREE_POS};
}

FreeAxes freeAxes(const std::vector<PageItem*>& items)
{
    FreeAxes all;
    for (const PageItem* item : items) {
        const FreeAxes one = freeAxes(*item);
        all.x = all.x && one.x;
        all.y = all.y && one.y;
    }
    return all;
}

namespace {

// One axis of keptInside: starts and ends of the boxes on that axis.
int keptInside(const std::vector<std::pair<int, int>>& spans, int page, int delta)
{
    int lowest = INT_MIN;
    int highest = INT_MAX;
    for (const auto& [start, end] : spans) {
        lowest = std::max(lowest, -start);
        highest = std::min(highest, page - end);
    }
    if (delta < lowest)
        delta = lowest;
    if (delta > highest)
        delta = highest;
    return delta;
}

} // namespace

QPoint keptInside(const std::vector<QRect>& boxes, QPoint delta)
{
    std::vector<std::pair<int, int>> across;
    std::vector<std::pair<int, int>> down;
    for (const QRect& box : boxes) {
        across.emplace_back(box.left(), box.left() + box.width());
        down.emplace_back(box.top(), box.top() + box.height());
    }
    return {keptInside(across, MAXX, delta.x()), keptInside(down, MAXY, delta.y())};
}

} // namespace vyx
