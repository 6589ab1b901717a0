// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editcommand.h"

#include "model/itemnames.h"

namespace vyx {

EditCommand::EditCommand(Page& page, const PageItem& item, const QString& verb)
    : m_page(page), m_itemKind(item.kind), m_number(item.number)
{
    setText(verb + QLatin1Char(' ') + itemCaption(item));
}

PageItem* EditCommand::item() const
{
    return m_page.find(m_itemKind, m_number);
}

} // namespace vyx
