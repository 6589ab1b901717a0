// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/changeattribute.h"

#include "model/items.h"
#include "render/fielddraw.h"
#include "render/itemfactory.h"

#include <optional>

namespace vyx {

namespace {

// The item drawn from the attribute string `hint`; nothing when a field's
// digits are not five.
std::optional<QImage> pictureFor(const PageItem& item, const QByteArray& hint)
{
    if (item.isText()) {
        // Drawn from a copy, so the item on the page keeps its old hint until apply has a picture
        // to go with it.
        PageItem text = item;
        text.hint = hint;
        return unmarkedPicture(text);
    }
    const std::optional<FieldAttributes> a = parseFieldHint(hint);
    if (!a)
        return std::nullopt;
    QImage picture;
    Draw(picture, int(item.tag), a->font, a->cells, a->reverse, a->border, a->label);
    return picture;
}

} // namespace

ChangeAttribute::ChangeAttribute(Page& page, const PageItem& item, const QString& verb, State from,
                                 State to)
    : EditCommand(page, item, verb), m_from(std::move(from)), m_to(std::move(to))
{
}

void ChangeAttribute::apply(const State& state)
{
    // The picture is made before anything is written: with the item gone or digits that do not
    // parse, the page is left untouched and nobody is notified.
    PageItem* changed = item();
    const std::optional<QImage> picture = changed ? pictureFor(*changed, state.hint) : std::nullopt;
    if (!picture)
        return;
    changed->hint = state.hint;
    changed->picture = *picture;
    changed->left = state.pos.x();
    changed->top = state.pos.y();
    // Comes last, so whoever is notified finds hint, picture and position already in step.
    page().notifyChanged(changed);
}

} // namespace vyx
