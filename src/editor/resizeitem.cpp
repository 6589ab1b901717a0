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

ResizeItem::ResizeItem(PageEditor& editor, const PageItem& item, QSize from, QSize to)
    : EditCommand(editor, item, QStringLiteral("Resize")), m_from(from), m_to(to)
{
}

void ResizeItem::resizeTo(QSize size)
{
    PageItem* resized = item();
    if (!resized)
        return;
    redrawResizable(*resized, size);
    changed(*resized);
}

} // namespace vyx
