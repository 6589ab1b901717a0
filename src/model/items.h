// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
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

} // namespace vyx
