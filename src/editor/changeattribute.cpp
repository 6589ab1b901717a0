// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/changeattribute.h"

#include "model/items.h"
#include "render/fielddraw.h"

namespace vyx {

ChangeAttribute::ChangeAttribute(Page& page, const PageItem& item, const QString& attribute,
                                 State from, State to)
    : EditCommand(page, item, QStringLiteral("Change %1 of").arg(attribute)),
      m_from(std::move(from)), m_to(std::move(to))
{
}

void ChangeAttribute::apply(const State& state)
{
    PageItem* field = item();
    const std::optional<FieldAttributes> a = parseFieldHint(state.hint);
    if (!field || !a)
        return;
    field->hint = state.hint;
    Draw(field->picture, int(field->tag), a->font, a->cells, a->reverse, a->border, a->label);
    field->left = state.pos.x();
    field->top = state.pos.y();
    page().notifyChanged(field);
}

} // namespace vyx
