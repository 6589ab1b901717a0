// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/nmea.h"

namespace vyx {

namespace {

// At most n characters from the start of text.
QByteArrayView prefix(QByteArrayView text, qsizetype n)
{
    return text.first(qMin(n, text.size()));
}

} // namespace

QByteArray ChkSumNMEA(QByteArrayView S)
{
    quint8 sum = 0;
    for (const char c : S)
        sum ^= quint8(c);
    // A sum below 16 has one hex digit, so 10 becomes "0A"; ChkValidNMEA compares two characters.
    return QByteArray::number(sum, 16).toUpper().rightJustified(2, '0');
}

qsizetype LastPos(QByteArrayView SubStr, QByteArrayView S)
{
    for (qsizetype pos = S.size(); pos >= 1; --pos) {
        if (prefix(S.sliced(pos - 1), SubStr.size()) == SubStr)
            return pos;
    }
    return 0;
}

void TrimNMEA(QByteArray& S)
{
    qsizetype start = S.indexOf('$');
    if (start < 0)
        start = S.indexOf('!');
    if (start >= 0)
        S.remove(0, start + 1);
    // Searched after the head is cut, so the position counts within the rest: "A*41" gives 2 and
    // keeps one character.
    const qsizetype star = LastPos("*", S);
    if (star > 0)
        S.truncate(star - 1);
}

NMEADataArray ParseNMEA(QByteArrayView S)
{
    QByteArray rest = S.toByteArray();
    TrimNMEA(rest);
    NMEADataArray elements;
    for (;;) {
        const qsizetype comma = rest.indexOf(',');
        // What follows the last comma is an element even when empty: "A," gives two, an empty text
        // one.
        if (comma < 0) {
            elements.append(rest);
            return elements;
        }
        elements.append(rest.left(comma));
        rest.remove(0, comma + 1);
    }
}

bool ChkValidNMEA(QByteArrayView S)
{
    // The 1-based position is also the 0-based index just past the star; a star at the very end
    // leaves nothing to compare, which never matches.
    const qsizetype star = LastPos("*", S);
    const QByteArrayView received = prefix(S.sliced(star), 2);
    QByteArray body = S.toByteArray();
    TrimNMEA(body);
    return received == ChkSumNMEA(body);
}

QByteArray BuildSentence(QByteArrayView body)
{
    QByteArray sentence;
    // The 6 are "$", "*", two digits, CR and LF.
    sentence.reserve(body.size() + 6);
    sentence.append('$').append(body).append('*').append(ChkSumNMEA(body)).append("\r\n");
    return sentence;
}

} // namespace vyx
