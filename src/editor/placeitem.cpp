// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/placeitem.h"

namespace vyx {

PlaceItem::PlaceItem(Page& page, const PageItem& placed, const QString& verb)
    : EditCommand(page, placed, verb)
{
}

void PlaceItem::redo()
{
    // The first run finds the item already placed.
    if (!m_taken)
        return;
    page().insertItem(std::move(m_taken), m_stackIndex);
}

void PlaceItem::undo()
{
    if (PageItem* placed = item())
        m_taken = page().takeItem(placed, &m_stackIndex);
}

} // namespace vyx
