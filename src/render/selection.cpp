// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/selection.h"

#include "model/page.h"
#include "render/decor.h"

namespace vyx {

void markItem(PageItem& item, bool selected)
{
    if (item.kind == ItemKind::Field && !item.isGraphic()) {
        if (item.hint.size() >= 4) {
            const auto digit = [&](int i) { return quint8(item.hint.at(i) - '0'); };
            DrawBor(item.picture, digit(3), digit(2), selected);
        }
        return;
    }
    // Graphics and free texts have no frame of their own: a dotted outline,
    // grey once the selection has moved on.
    drawDottedEdge(item.picture, selected ? HIGHLIGHT_RED : FRAME_GREY);
}

void markSelection(Page& page, PageItem* item)
{
    if (PageItem* previous = page.selected()) {
        markItem(*previous, false);
        page.notifyChanged(previous);
    }
    page.setSelected(item);
    if (item) {
        markItem(*item, true);
        page.notifyChanged(item);
    }
}

} // namespace vyx
