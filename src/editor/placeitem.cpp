// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/placeitem.h"

namespace vyx {

PlaceItem::PlaceItem(PageEditor& editor, const PageItem& placed, const QString& verb)
    : EditCommand(editor, placed, verb)
{
}

void PlaceItem::redo()
{
    // The first run finds the item already placed.
    if (!m_taken)
        return;
    if (PageItem* placed = page().insertItem(std::move(m_taken), m_stackIndex))
        changed(*placed);
}

void PlaceItem::undo()
{
    if (PageItem* placed = item())
        m_taken = page().takeItem(placed, &m_stackIndex);
}

} // namespace vyx
