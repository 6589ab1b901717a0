// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/deleteitem.h"

namespace vyx {

// Takes an item off the page and puts it back, owning it in m_taken while it is away.
DeleteItem::DeleteItem(Page& page, const PageItem& item)
    : EditCommand(page, item, QStringLiteral("Delete"))
{
}

void DeleteItem::redo()
{
    if (PageItem* deleted = item())
        m_taken = page().takeItem(deleted, &m_stackIndex);
}

void DeleteItem::undo()
{
    page().insertItem(std::move(m_taken), m_stackIndex);
}

} // namespace vyx
