// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/deleteitem.h"

namespace vyx {

DeleteItem::DeleteItem(PageEditor& editor, const PageItem& item)
    : EditCommand(editor, item, QStringLiteral("Delete"))
{
}

void DeleteItem::redo()
{
    if (PageItem* deleted = item())
        m_taken = page().takeItem(deleted, &m_stackIndex);
}

void DeleteItem::undo()
{
    if (PageItem* restored = page().insertItem(std::move(m_taken), m_stackIndex))
        changed(*restored);
}

} // namespace vyx
