// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editcommand.h"

#include "editor/pageeditor.h"

namespace vyx {

EditCommand::EditCommand(PageEditor& editor, const PageItem& item, const QString& verb)
    : m_editor(editor), m_itemKind(item.kind), m_number(item.number)
{
    setText(verb + QLatin1Char(' ') + editor.caption(item));
}

PageItem* EditCommand::item() const
{
    return page().find(m_itemKind, m_number);
}

Page& EditCommand::page() const
{
    return m_editor.page();
}

void EditCommand::changed(PageItem& item) const
{
    page().notifyChanged(&item);
    m_editor.Highlight(&item);
}

} // namespace vyx
