// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/moveitem.h"

#include <QCoreApplication>

namespace vyx {

MoveItem::MoveItem(Page& page, const PageItem& item, QPoint from, QPoint to, Kind kind)
    : EditCommand(page, item, QCoreApplication::translate("EditCommand", "Move")), m_from(from),
      m_to(to), m_moveKind(kind)
{
}

bool MoveItem::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const MoveItem*>(other);
    // The step the page was saved at stays as it was saved.
    if (next->m_moveKind == NudgeAfterSave || next->m_itemKind != m_itemKind ||
        next->m_number != m_number)
        return false;
    m_to = next->m_to;
    return true;
}

void MoveItem::moveTo(QPoint at)
{
    PageItem* moved = item();
    if (!moved)
        return;
    moved->left = at.x();
    moved->top = at.y();
    page().notifyChanged(moved);
}

} // namespace vyx
