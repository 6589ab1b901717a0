// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/resizeitem.h"

#include "editor/pageeditor.h"
#include "model/definitions.h"
#include "render/decor.h"

namespace vyx {

void redrawResizable(PageItem& item, QSize size)
{
    if (const TInstrugraph* row = resizableRow(item))
        DrawGra(item.picture, size.width(), size.height(), QString::fromLatin1(row->TXT));
}

ResizeItem::ResizeItem(PageEditor& editor, const PageItem& item, QRect from, QRect to)
    : EditCommand(editor, item, QStringLiteral("Resize")), m_from(from), m_to(to)
{
}

void ResizeItem::resizeTo(QRect box)
{
    PageItem* resized = item();
    if (!resized)
        return;
    resized->left = box.left();
    resized->top = box.top();
    redrawResizable(*resized, box.size());
    changed(*resized);
}

} // namespace vyx
