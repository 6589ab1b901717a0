// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/selection.h"

#include "model/page.h"
#include "render/selection.h"

#include <algorithm>

namespace vyx {

// Keeps an ordered list of selected items in step with the single mark on the page. The user's
// changes go through set(), which stores the list and then marks its last item. Changes that start
// at the page arrive through the two signals connected here.
Selection::Selection(Page& page, QObject* parent) : QObject(parent), m_page(page)
{
    connect(&page, &Page::selectionChanged, this, &Selection::pageMarked);
    connect(&page, &Page::itemAboutToBeRemoved, this, &Selection::itemLeaving);
}

bool Selection::contains(const PageItem* item) const
{
    return std::find(m_items.begin(), m_items.end(), item) != m_items.end();
}

std::vector<PageItem*> Selection::inStackingOrder() const
{
    std::vector<PageItem*> ordered;
    ordered.reserve(m_items.size());
    // Walks the page's items rather than m_items, whose order is that of selecting.
    for (const auto& item : m_page.items()) {
        if (contains(item.get()))
            ordered.push_back(item.get());
    }
    return ordered;
}

QRect Selection::bounds() const
{
    // A null rectangle adds nothing to a union, so the first item's box is taken as it is.
    QRect box;
    for (const PageItem* item : m_items)
        box |= item->rect();
    return box;
}

bool Selection::set(std::vector<PageItem*> items, PageItem* primary)
{
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    // Each item once, in the order first given.
    std::vector<PageItem*> unique;
    for (PageItem* item : items) {
        if (std::find(unique.begin(), unique.end(), item) == unique.end())
            unique.push_back(item);
    }
    // Moves the primary to the end and keeps the others in order: A, B, C with primary A becomes
    // B, C, A.
    if (const auto at = std::find(unique.begin(), unique.end(), primary); at != unique.end())
        std::rotate(at, at + 1, unique.end());
    // Order counts, so the same items with another primary are a change.
    const bool changed = unique != m_items;
    // Stored before marking, since markPrimary() and pageMarked() both go by the last entry of
    // m_items.
    m_items = std::move(unique);
    markPrimary();
    if (changed)
        emit this->changed();
    return changed;
}

bool Selection::selectOnly(PageItem* item)
{
    return set(item ? std::vector<PageItem*>{item} : std::vector<PageItem*>{});
}

void Selection::toggle(PageItem* item)
{
    if (!item)
        return;
    // Edits a copy, because set() compares the new list with m_items to tell whether to emit.
    std::vector<PageItem*> items = m_items;
    if (const auto at = std::find(items.begin(), items.end(), item); at != items.end())
        items.erase(at);
    else
        items.push_back(item);
    set(std::move(items));
}

void Selection::markPrimary()
{
    m_leaving = nullptr;
    markSelection(m_page, primary());
}

void Selection::pageMarked(PageItem* marked)
{
    if (marked == primary())
        return;
    if (marked) {
        // The page marked an item of its own accord (a load): it alone is selected.
        m_items = {marked};
        emit changed();
        return;
    }
    // The page unmarks the primary before it removes it; the rest stays
    // selected, and the removal says which item goes.
    m_leaving = primary();
}

void Selection::itemLeaving(PageItem* item)
{
    const auto at = std::find(m_items.begin(), m_items.end(), item);
    if (at == m_items.end())
        return;
    m_items.erase(at);
    // With A, B selected and B removed, pageMarked() has noted B, so the mark now passes to A.
    // When another item leaves, the primary still has its mark.
    if (item == m_leaving)
        markPrimary();
    emit changed();
}

} // namespace vyx
