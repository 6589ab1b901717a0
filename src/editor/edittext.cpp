// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/edittext.h"

#include "render/itemfactory.h"

namespace vyx {

// Switches an item between two states of words and position; redo and undo share apply(), which
// does nothing while the item is off the page.
EditText::EditText(Page& page, const PageItem& item, State from, State to)
    : EditCommand(page, item, QStringLiteral("Edit")), m_from(std::move(from)), m_to(std::move(to))
{
}

void EditText::apply(const State& state)
{
    PageItem* text = item();
    if (!text)
        return;
    text->hint = state.hint;
    text->left = state.pos.x();
    text->top = state.pos.y();
    // Drawn from the item itself, so the new hint has to be in place first.
    text->picture = unmarkedPicture(*text);
    page().notifyChanged(text);
}

} // namespace vyx
