// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/arrange.h"

#include "editor/pageeditor.h"
#include "model/definitions.h"
#include "model/page.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace vyx {

// Works out where boxes on the page may go, as plain geometry: an item is only read for its free
// axes, and the results are deltas or new top-left corners for the caller to apply. The public
// keptInside splits a group of boxes into spans per axis and limits each axis separately. aligned
// uses it one box at a time, while distributed sorts the boxes and shares out the space between
// them without that limit. Both return one corner per box in the order the boxes came in, so the
// caller can match them by index.
FreeAxes freeAxes(const PageItem& item)
{
    const QPoint fixed = catalogPosition(item);
    return {fixed.x() == FREE_POS, fixed.y() == FREE_POS};
}

FreeAxes freeAxes(const std::vector<PageItem*>& items)
{
    // Starts with both axes free, so an empty list gives both free; one fixed item is enough to
    // fix an axis for the group.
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
    // With no spans the range stays unlimited and delta comes back unchanged. A span from 10 to 50
    // on a page of 100 allows -10 to 50, so a delta of -30 becomes -10.
    int lowest = INT_MIN;
    int highest = INT_MAX;
    for (const auto& [start, end] : spans) {
        lowest = std::max(lowest, -start);
        highest = std::min(highest, page - end);
    }
    if (delta < lowest)
        delta = lowest;
    // Tested last, so when the boxes cannot fit and lowest exceeds highest, the right or bottom
    // edge wins.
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
        // The end is left plus width because QRect::right() lies one pixel short of it.
        across.emplace_back(box.left(), box.left() + box.width());
        down.emplace_back(box.top(), box.top() + box.height());
    }
    return {keptInside(across, MAXX, delta.x()), keptInside(down, MAXY, delta.y())};
}

std::vector<QPoint> aligned(const std::vector<Arrangeable>& boxes, Alignment alignment,
                            QRect reference)
{
    std::vector<QPoint> corners;
    for (const auto& [box, axes] : boxes) {
        QPoint to = box.topLeft();
        switch (alignment) {
        case Alignment::Left:
            to.rx() = reference.left();
            break;
        case Alignment::Right:
            to.rx() = reference.left() + reference.width() - box.width();
            break;
        case Alignment::Top:
            to.ry() = reference.top();
            break;
        case Alignment::Bottom:
            to.ry() = reference.top() + reference.height() - box.height();
            break;
        case Alignment::HorizontalCentres:
            // Each half is rounded down by itself: a reference at 10 of width 101 and a box of
            // width 40 give 10 + 50 - 20 = 40.
            to.rx() = reference.left() + reference.width() / 2 - box.width() / 2;
            break;
        case Alignment::VerticalCentres:
            to.ry() = reference.top() + reference.height() / 2 - box.height() / 2;
            break;
        }
        // The fixed axes are taken out after the limit, so a box already past the edge on a fixed
        // axis is not pulled back along it.
        corners.push_back(box.topLeft() + axes.along(keptInside({box}, to - box.topLeft())));
    }
    return corners;
}

std::vector<QPoint> distributed(const std::vector<Arrangeable>& boxes, Qt::Orientation orientation)
{
    std::vector<QPoint> corners;
    for (const Arrangeable& one : boxes)
        corners.push_back(one.box.topLeft());
    const std::size_t count = boxes.size();
    if (count < 3)
        return corners;
    const bool across = orientation == Qt::Horizontal;
    const auto start = [across](const QRect& box) { return across ? box.left() : box.top(); };
    const auto length = [across](const QRect& box) { return across ? box.width() : box.height(); };
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = i;
    // Stable, so boxes with the same start keep the order the caller gave them.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return start(boxes[a].box) < start(boxes[b].box);
    });
    const QRect& first = boxes[order.front()].box;
    const QRect& last = boxes[order.back()].box;
    int lengths = 0;
    for (const Arrangeable& one : boxes)
        lengths += length(one.box);
    // Negative when the boxes overlap; the overlap is then shared out the same way. Widths 10, 30
    // and 20 starting at 0, 20 and 100 leave 120 - 60 = 60, which puts the middle box at 0 + 10 +
    // 30 = 40.
    const int space = start(last) + length(last) - start(first) - lengths;
    const int gaps = int(count) - 1;
    int before = 0;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        before += length(boxes[order[i - 1]].box);
        const Arrangeable& one = boxes[order[i]];
        // The i-th share of the space, rounded to the nearest whole pixel.
        const int share = int(std::lround(double(space) * double(i) / double(gaps)));
        const int at = start(first) + before + share;
        QPoint& corner = corners[order[i]];
        // A box fixed on this axis stays put, yet its length and gap still count for the boxes
        // after it.
        if (across && one.axes.x)
            corner.rx() = at;
        if (!across && one.axes.y)
            corner.ry() = at;
    }
    return corners;
}

} // namespace vyx
