// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace vyx {

// Sentences: "$" + body + "*" + two uppercase hex digits of the XOR of the body
// + CR LF. The body is the address and its comma-separated fields. Texts are
// 8-bit byte strings.

// Element 0 is the address, element n the n-th field; empty fields stay empty.
using NMEADataArray = QList<QByteArray>;

// The two-digit checksum of S taken as a body; "00" for an empty body.
QByteArray ChkSumNMEA(QByteArrayView S);
// 1-based position of the last occurrence of SubStr in S, 0 when there is none.
qsizetype LastPos(QByteArrayView SubStr, QByteArrayView S);
// Reduces a sentence to its body: drops everything up to the first "$" (or "!"
// when there is no "$") and everything from the last "*" on.
void TrimNMEA(QByteArray& S);
// Splits a sentence (trimmed on a copy) into address and fields.
NMEADataArray ParseNMEA(QByteArrayView S);
// True when the two characters after the last "*" (the first two characters when
// there is no "*") are exactly the checksum of the body; lowercase does not match.
bool ChkValidNMEA(QByteArrayView S);

// "$" + body + "*" + checksum + CR LF, ready for the wire.
QByteArray BuildSentence(QByteArrayView body);

} // namespace vyx
