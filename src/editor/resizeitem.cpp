// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/resizeitem.h"

#include <QCoreApplication>

#include "model/definitions.h"
#include "render/decor.h"

namespace vyx {

// Resizing as an undoable step: redo() and undo() differ only in the box they hand to resizeTo(),
// which moves the item, redraws its placeholder and then notifies the page.
const TInstrugraph* resizableRow(const PageItem& item)
{
    const int row = item.graphicRow();
    // Tested before the cast, which would turn -1 into a huge index.
    if (row < 0)
        return nullptr;
    const TInstrugraph& r = INSTRUGRAPH[std::size_t(row)];
    return r.DEFW != 0 && r.DEFH != 0 ? &r : nullptr;
}

void redrawResizable(PageItem& item, QSize size)
{
    if (const TInstrugraph* row = resizableRow(item))
        DrawGra(item.picture, size.width(), size.height(), QString::fromLatin1(row->TXT));
}

ResizeItem::ResizeItem(Page& page, const PageItem& item, QRect from, QRect to)
    : EditCommand(page, item, QCoreApplication::translate("EditCommand", "Resize")), m_from(from),
      m_to(to)
{
}

void ResizeItem::resizeTo(QRect box)
{
    // Looked up on each run; without an item the step does nothing.
    PageItem* resized = item();
    if (!resized)
        return;
    resized->left = box.left();
    resized->top = box.top();
    redrawResizable(*resized, box.size());
    page().notifyChanged(resized);
}

} // namespace vyx
