// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/snapping.h"

#include "model/page.h"

#include <algorithm>
#include <cstdlib>

namespace vyx {

namespace {

// Finds, for a box being dragged, the lines its edges can snap to and the gaps beside it that are
// equally wide. SnapIndex collects the lines of the page and of the staying items for each axis,
// and snap() looks them up by binary search. SpacingIndex finds the gaps with rules written for
// the horizontal axis, running them a second time on boxes with x and y swapped and swapping the
// results back. Both are filled in their constructors and only read afterwards, so a change to the
// page needs a new index.
void addSpan(std::vector<int>& lines, int start, int size)
{
    // Integer division puts the centre of an odd size on the lower pixel: start 10, size 5 gives
    // 10, 12 and 15.
    lines.insert(lines.end(), {start, start + size / 2, start + size});
}

void sortOut(std::vector<int>& lines)
{
    // std::unique drops only adjacent duplicates, so the sort comes first; the binary searches in
    // snap() need the order too.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

// The spacing rules are written for gaps across; down is across with x and y
// swapped.
QRect swapped(QRect box)
{
    return QRect(box.y(), box.x(), box.height(), box.width());
}

// The space between `left` and `right` beside it, as high as they share.
QRect gapBetween(QRect left, QRect right)
{
    // QRect::bottom() is the last row inside the box, hence the + 1 in the height: rows 0 to 49
    // and 10 to 39 share 10 to 39, a height of 30.
    const int top = std::max(left.top(), right.top());
    const int bottom = std::min(left.bottom(), right.bottom());
    // Uses x plus width because QRect::right() is one pixel less. A box at 10, 20 wide, and one at
    // 50 leave a gap 20 wide that starts at 30.
    return QRect(left.x() + left.width(), top, right.x() - left.x() - left.width(),
                 bottom - top + 1);
}

bool shareRows(QRect a, QRect b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The nearest of `boxes` to the right of `box` on its line, if any.
std::optional<QRect> rightNeighbour(const std::vector<QRect>& boxes, QRect box)
{
    std::optional<QRect> nearest;
    for (const QRect& other : boxes) {
        // A touching box counts as a neighbour with a gap of 0, which equalGaps() drops; one that
        // overlaps across does not count.
        if (shareRows(box, other) && other.x() >= box.x() + box.width() &&
            (!nearest || other.x() < nearest->x()))
            nearest = other;
    }
    return nearest;
}

std::optional<QRect> leftNeighbour(const std::vector<QRect>& boxes, QRect box)
{
    std::optional<QRect> nearest;
    for (const QRect& other : boxes) {
        if (shareRows(box, other) && other.x() + other.width() <= box.x() &&
            (!nearest || other.x() + other.width() > nearest->x() + nearest->width()))
            nearest = other;
    }
    return nearest;
}

} // namespace

SpacingIndex::Line::Line(std::vector<QRect> staying) : boxes(std::move(staying))
{
    for (const QRect& left : boxes) {
        if (const std::optional<QRect> right = rightNeighbour(boxes, left))
            neighbours.emplace_back(left, *right);
    }
}

// The marks on the horizontal axis, or on boxes already swapped.
std::vector<QRect> SpacingIndex::Line::equalGaps(QRect box) const
{
    std::vector<QRect> beside;
    if (const std::optional<QRect> left = leftNeighbour(boxes, box))
        beside.push_back(gapBetween(*left, box));
    if (const std::optional<QRect> right = rightNeighbour(boxes, box))
        beside.push_back(gapBetween(box, *right));
    std::vector<QRect> marks;
    const auto mark = [&marks](QRect gap) {
        // Two equal gaps on either side of the box each mark the other and then themselves, so
        // repeats have to be filtered here.
        if (std::find(marks.begin(), marks.end(), gap) == marks.end())
            marks.push_back(gap);
    };
    for (const QRect& gap : beside) {
        if (gap.width() <= 0)
            continue;
        bool matched = false;
        for (const QRect& other : beside) {
            if (other != gap && other.width() == gap.width()) {
                mark(other);
                matched = true;
            }
        }
        // Gaps between boxes that stay on the moving box's line.
        for (const auto& [left, right] : neighbours) {
            if (!shareRows(box, left) || !shareRows(box, right))
                continue;
            const QRect between = gapBetween(left, right);
            // A gap the moving box stands in is not one.
            const bool holdsBox =
                box.x() < right.x() && box.x() + box.width() > left.x() + left.width();
            if (!holdsBox && between.width() == gap.width()) {
                mark(between);
                matched = true;
            }
        }
        // The box's own gap is marked only once some other gap has matched it, so a lone gap
        // yields nothing.
        if (matched)
            mark(gap);
    }
    return marks;
}

namespace {

std::vector<QRect> swappedAll(const std::vector<QRect>& boxes)
{
    std::vector<QRect> out;
    for (const QRect& box : boxes)
        out.push_back(swapped(box));
    return out;
}

} // namespace

SpacingIndex::SpacingIndex(const std::vector<QRect>& staying)
    : m_across(staying), m_down(swappedAll(staying))
{
}

std::vector<SpacingMark> SpacingIndex::marks(QRect box) const
{
    std::vector<SpacingMark> marks;
    for (const QRect& gap : m_across.equalGaps(box))
        marks.push_back({Qt::Horizontal, gap});
    for (const QRect& gap : m_down.equalGaps(swapped(box)))
        marks.push_back({Qt::Vertical, swapped(gap)});
    return marks;
}

namespace {

std::vector<QRect> stayingBoxes(const Page& page, const std::vector<PageItem*>& moving)
{
    std::vector<QRect> staying;
    for (const auto& item : page.items()) {
        if (std::find(moving.begin(), moving.end(), item.get()) == moving.end())
            staying.push_back(item->rect());
    }
    return staying;
}

} // namespace

SnapIndex::SnapIndex(const Page& page, const std::vector<PageItem*>& moving)
    : m_spacing(stayingBoxes(page, moving))
{
    addSpan(m_across, 0, MAXX);
    addSpan(m_down, 0, MAXY);
    for (const auto& item : page.items()) {
        if (std::find(moving.begin(), moving.end(), item.get()) != moving.end())
            continue;
        addSpan(m_across, item->left, item->width());
        addSpan(m_down, item->top, item->height());
    }
    sortOut(m_across);
    sortOut(m_down);
}

const std::vector<int>& SnapIndex::lines(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? m_across : m_down;
}

std::optional<SnapIndex::Snap>
SnapIndex::snap(Qt::Orientation axis, std::initializer_list<int> edges, int tolerance) const
{
    const std::vector<int>& all = lines(axis);
    std::optional<int> best;
    for (int edge : edges) {
        // Every line within the tolerance of the edge; the nearest of all wins.
        const auto next = std::lower_bound(all.begin(), all.end(), edge - tolerance);
        for (auto line = next; line != all.end() && *line <= edge + tolerance; ++line) {
            const int offset = *line - edge;
            if (!best || std::abs(offset) < std::abs(*best))
                best = offset;
        }
    }
    if (!best)
        return std::nullopt;
    Snap snap{*best, {}};
    // One shift can put several edges on lines: edges 98 and 148 shifted by 2 are both looked up,
    // at 100 and 150.
    for (int edge : edges) {
        if (std::binary_search(all.begin(), all.end(), edge + *best))
            snap.lines.push_back(edge + *best);
    }
    return snap;
}

} // namespace vyx
