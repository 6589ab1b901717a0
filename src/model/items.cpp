// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/items.h"

#include "model/definitions.h"

namespace vyx {

// Converts between the digit strings that items carry as attributes and the separate numbers. A
// numeric field's defaults come from its catalog row, fieldHint joins five numbers into a string
// and parseFieldHint takes such a string apart again in the same order. textHint builds the longer
// string of a free text.
FieldAttributes defaultAttributes(int instrumentRow)
{
    const TInstruments& row = INSTRUMENTS.at(std::size_t(instrumentRow));
    return {row.FON, row.WID, row.REV, row.BOR, row.LBL};
}

// Each value must be 0 to 9: a two-digit one would lengthen the string, and parseFieldHint would
// refuse it.
QByteArray fieldHint(const FieldAttributes& a)
{
    QByteArray hint;
    for (const int digit : {a.font, a.cells, a.reverse, a.border, a.label})
        hint += QByteArray::number(digit);
    return hint;
}

std::optional<FieldAttributes> parseFieldHint(const QByteArray& hint)
{
    if (hint.size() != 5)
        return std::nullopt;
    for (const char c : hint) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    // "01203" gives font 0, cells 1, reverse 2, border 0 and label 3.
    const auto digit = [&](int i) { return hint.at(i) - '0'; };
    return FieldAttributes{digit(0), digit(1), digit(2), digit(3), digit(4)};
}

QByteArray textHint(int sizeClass, int colour, const QByteArray& text, int reserved3, int reserved6)
{
    // The length counts bytes, not characters. Size 1, colour 2 and "ABC" with both reserved
    // digits 0 give "120030ABC".
    return QByteArray::number(sizeClass) + QByteArray::number(colour) +
           QByteArray::number(reserved3) + QByteArray::number(text.size()).rightJustified(2, '0') +
           QByteArray::number(reserved6) + text;
}

} // namespace vyx
