// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vyx {

// Hex text: every byte as two uppercase hexadecimal digits, high nibble first.
// The page digest and the instrument's memory-write sentences both use it.

// The whole stream as hex text.
QByteArray StreamToTextHex(QByteArrayView stream);
// Decodes the pairs of `hex` into `stream` from `pos` on, growing it as needed and
// advancing `pos`. On a bad pair the bytes before it stay written and the result
// is false with the conversion error in `error`.
bool TextHexToStream(QByteArrayView hex, QByteArray& stream, qsizetype& pos,
                     QString* error = nullptr);
// One two-digit uppercase hex number; false with "<S> is not a Hexformatstring" otherwise.
bool HexToByte(QByteArrayView S, quint8& value, QString* error = nullptr);
// True when `hex` is whole bytes of uppercase hex text.
bool isHexText(QByteArrayView hex);

} // namespace vyx
