#include "editor/moveitem.h"

namespace vyx {

MoveItem::MoveItem(PageEditor& editor, const PageItem& item, QPoint from, QPoint to, bool nudge)
    : EditCommand(editor, item, QStringLiteral("Move")), m_from(from), m_to(to), m_nudge(nudge)
{
}

bool MoveItem::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const MoveItem*>(other);
    if (next->m_kind != m_kind || next->m_number != m_number)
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
    changed(*moved);
}

} // namespace vyx
