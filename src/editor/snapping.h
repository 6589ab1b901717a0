// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <Qt>
#include <initializer_list>
#include <optional>
#include <utility>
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

// Gaps of one width on a line of items, for the views to mark: the gap a
// moving box leaves to a neighbour and each gap of the same width. On the
// horizontal axis a gap lies between a right and a left edge; `gap` is the
// empty space, as high as the two boxes beside it share.
struct SpacingMark
{
    Qt::Orientation axis = Qt::Horizontal;
    QRect gap;

    bool operator==(const SpacingMark&) const = default;
};

// The boxes that stay and the neighbours among them, built once when the
// button goes down. marks() tells, for a moving `box`, where the gap to its
// nearest neighbour on a side (a box beside it on the same line) equals the
// gap to the neighbour on the other side or a gap between two neighbours
// that stay on that line, on both axes. Gaps of no width are not marked.
class SpacingIndex
{
public:
    explicit SpacingIndex(const std::vector<QRect>& staying);

    std::vector<SpacingMark> marks(QRect box) const;

private:
    // The rules are written for gaps across; down is across with x and y swapped.
    struct Line
    {
        explicit Line(std::vector<QRect> staying);
        std::vector<QRect> equalGaps(QRect box) const;

        std::vector<QRect> boxes;
        // Each box with its nearest neighbour to the right.
        std::vector<std::pair<QRect, QRect>> neighbours;
    };
    Line m_across;
    Line m_down;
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
    // Equal gaps beside `box` among the items that stay.
    std::vector<SpacingMark> spacing(QRect box) const { return m_spacing.marks(box); }

private:
    const std::vector<int>& lines(Qt::Orientation axis) const;

    std::vector<int> m_across;
    std::vector<int> m_down;
    SpacingIndex m_spacing;
};

} // namespace vyx
