// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/snapping.h"

#include "model/page.h"

#include <algorithm>
#include <cstdlib>

namespace vyx {

namespace {

void addSpan(std::vector<int>& lines, int start, int size)
{
    lines.insert(lines.end(), {start, start + size / 2, start + size});
}

void sortOut(std::vector<int>& lines)
{
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

} // namespace

SnapIndex::SnapIndex(const Page& page, const std::vector<PageItem*>& moving)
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
    for (int edge : edges) {
        if (std::binary_search(all.begin(), all.end(), edge + *best))
            snap.lines.push_back(edge + *best);
    }
    return snap;
}

} // namespace vyx
