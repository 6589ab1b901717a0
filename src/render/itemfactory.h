#pragma once

#include "model/items.h"
#include "model/page.h"

#include <QPoint>
#include <QSize>

namespace vyx {

// Every way of making an item goes through these three, so the editor, the
// loader and the command line create identical items. They draw the picture;
// Page::addItem places the result.
NewItem makeNumericItem(int id, const FieldAttributes& attributes, QPoint pos);
// `graphicRow` indexes INSTRUGRAPH; `size` is used by the resizable rows only.
// An axis that the catalog fixes takes the catalog's value.
NewItem makeGraphicItem(int graphicRow, QSize size, QPoint pos);
NewItem makeTextItem(int sizeClass, int colour, const QByteArray& text, QPoint pos,
                     int reserved3 = 0, int reserved6 = 0);

// The item's picture without the designer's marks (the selection outline, the
// dotted outline of a graphic, a free text or a field without a frame), drawn
// anew from its attributes: what the instrument shows of it.
QImage unmarkedPicture(const PageItem& item);

} // namespace vyx
