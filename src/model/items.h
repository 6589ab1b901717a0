#pragma once

#include "model/page.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <optional>

namespace vyx {

// The five attribute digits of a numeric field, in attribute-string order.
struct FieldAttributes
{
    int font = 0;
    int cells = 0;
    int reverse = 0;
    int border = 0;
    int label = 0;

    bool operator==(const FieldAttributes&) const = default;
};

// The catalog row's defaults for a numeric instrument row.
FieldAttributes defaultAttributes(int instrumentRow);
QByteArray fieldHint(const FieldAttributes& attributes);
// The attributes of a five-digit attribute string; nothing when it is not one.
std::optional<FieldAttributes> parseFieldHint(const QByteArray& hint);

// Free-text attribute string: size, colour, "0", length in two digits, "0", text.
QByteArray textHint(int sizeClass, int colour, const QByteArray& text, int reserved3 = 0,
                    int reserved6 = 0);

// Every way of making an item goes through these three, so the editor, the
// loader and the command line create identical items. They draw the picture;
// Page::addItem places the result.
NewItem makeNumericItem(int id, const FieldAttributes& attributes, QPoint pos);
// `graphicRow` indexes INSTRUGRAPH; `size` is used by the resizable rows only.
// An axis that the catalog fixes takes the catalog's value.
NewItem makeGraphicItem(int graphicRow, QSize size, QPoint pos);
NewItem makeTextItem(int sizeClass, int colour, const QByteArray& text, QPoint pos,
                     int reserved3 = 0, int reserved6 = 0);

} // namespace vyx
