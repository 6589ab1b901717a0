// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/restackitems.h"

namespace vyx {

// Changes the stacking order as an undoable step, keeping both orders as kind and number pairs
// that apply() turns back into items.
RestackItems::RestackItems(Page& page, const std::vector<PageItem*>& after, const QString& text)
    : m_page(page), m_after(namesOf(after))
{
    // The old order has to be taken here, because pushing the command on an undo stack runs redo()
    // at once.
    std::vector<PageItem*> before;
    for (const auto& item : page.items())
        before.push_back(item.get());
    m_before = namesOf(before);
    setText(text);
}

RestackItems::Names RestackItems::namesOf(const std::vector<PageItem*>& items)
{
    Names names;
    for (const PageItem* item : items)
        names.emplace_back(item->kind, item->number);
    return names;
}

void RestackItems::apply(const Names& order)
{
    std::vector<PageItem*> items;
    for (const auto& [kind, number] : order) {
        // A name the page no longer has is skipped.
        if (PageItem* item = m_page.find(kind, number))
            items.push_back(item);
    }
    m_page.restack(items);
}

void RestackItems::redo()
{
    apply(m_after);
}

void RestackItems::undo()
{
    apply(m_before);
}

} // namespace vyx
