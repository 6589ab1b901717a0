// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/hextext.h"

namespace vyx {

namespace {

// Converts between raw bytes and uppercase hex text. Encoding picks two digits per byte from this
// table, while decoding and checking both go through hexValue(), so lowercase digits are refused
// in either.
constexpr char HexDigits[] = "0123456789ABCDEF";

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool isHexText(QByteArrayView hex)
{
    if (hex.size() % 2 != 0)
        return false;
    for (const char c : hex) {
        if (hexValue(c) < 0)
            return false;
    }
    return true;
}

QByteArray StreamToTextHex(QByteArrayView stream)
{
    QByteArray hex(stream.size() * 2, Qt::Uninitialized);
    char* out = hex.data();
    for (const char byte : stream) {
        // char may be signed; without the cast a byte such as 0xF0 would shift to a negative table
        // index.
        const auto value = quint8(byte);
        *out++ = HexDigits[value >> 4];
        *out++ = HexDigits[value & 0x0F];
    }
    return hex;
}

bool HexToByte(QByteArrayView S, quint8& value, QString* error)
{
    const int high = S.size() == 2 ? hexValue(S[0]) : -1;
    const int low = S.size() == 2 ? hexValue(S[1]) : -1;
    // Any length other than two also ends here, and value keeps its old content.
    if (high < 0 || low < 0) {
        if (error)
            *error = QStringLiteral("%1 is not a Hexformatstring").arg(QString::fromLatin1(S));
        return false;
    }
    value = quint8(high * 16 + low);
    return true;
}

bool TextHexToStream(QByteArrayView hex, QByteArray& stream, qsizetype& pos, QString* error)
{
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        quint8 value = 0;
        // An odd last digit is passed on alone, so HexToByte() refuses it and nothing is read past
        // the end.
        if (!HexToByte(hex.sliced(i, qMin<qsizetype>(2, hex.size() - i)), value, error))
            return false;
        // A position past the end leaves a gap of zero bytes, never stale memory.
        if (pos >= stream.size())
            stream.resize(pos + 1, '\0');
        stream[pos++] = char(value);
    }
    return true;
}

} // namespace vyx
