// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>
#include <initializer_list>
#include <optional>
#include <vector>

namespace vyx {

class Page;
struct PageItem;

// A line a drag snapped to, for the views to draw over the page: on the
// horizontal axis a vertical line at x = `at` (the left edge of pixel `at`),
// on the vertical axis a horizontal one at y = `at`.
struct SnapGuide
{
    Qt::Orientation axis = Qt::Horizontal;
    int at = 0;

    bool operator==(const SnapGuide&) const = default;
};

// The lines a moving or resized box may snap to: the page's edges and centre
// lines and the edges and centres of the items that stay, sorted, built once
// when the button goes down so that each step of the drag only looks them up.
// An edge is where a box starts or ends (left, and left plus width); a centre
// is the start plus half the size, rounded down, as in aligning.
class SnapIndex
{
public:
    SnapIndex(const Page& page, const std::vector<PageItem*>& moving);

    struct Snap
    {
        // How far the box moves to snap.
        int offset = 0;
        // The lines that the box's edges or centre lie on once moved.
        std::vector<int> lines;
    };
    // The smallest shift, at most `tolerance` either way, that puts one of
    // `edges` (positions on `axis`) on a line; nothing when none is that near.
    std::optional<Snap> snap(Qt::Orientation axis, std::initializer_list<int> edges,
                             int tolerance) const;

private:
    const std::vector<int>& lines(Qt::Orientation axis) const;

    std::vector<int> m_across;
    std::vector<int> m_down;
};

} // namespace vyx
