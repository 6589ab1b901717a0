// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence parser with its checksum test: no input crashes it, the
// validity test agrees with a plain reading of the framing, and every body
// survives being framed and parsed again.
#include "fuzzsupport.h"
#include "link/nmea.h"
#include "link/vlmprot.h"

using namespace vyx;
using vyx::fuzz::require;

namespace {

// The body as the framing defines it: after the first "$" (or "!" when there
// is none), before the last "*" of what follows.
QByteArray bodyOf(QByteArrayView line)
{
    qsizetype start = line.indexOf('$');
    if (start < 0)
        start = line.indexOf('!');
    QByteArrayView body = line.sliced(start + 1);
    const qsizetype star = body.lastIndexOf('*');
    return (star >= 0 ? body.first(star) : body).toByteArray();
}

QByteArray checksumOf(QByteArrayView body)
{
    quint8 sum = 0;
    for (const char c : body)
        sum ^= quint8(c);
    return QByteArray::number(sum, 16).toUpper().rightJustified(2, '0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView line = fuzz::bytesOf(data, size);

    const QByteArray body = bodyOf(line);
    const qsizetype star = line.lastIndexOf('*');
    const QByteArrayView received =
        line.sliced(star + 1).first(qMin<qsizetype>(2, line.size() - star - 1));
    require(ChkSumNMEA(body) == checksumOf(body), "checksum is the XOR of the body");
    require(ChkValidNMEA(line) == (received == checksumOf(body)),
            "valid exactly when the two characters after the last * are the checksum");
    require(LastPos("*", line) == star + 1, "LastPos finds the last *");

    const NMEADataArray fields = ParseNMEA(line);
    require(fields.size() == body.count(',') + 1, "one element more than commas");
    require(fields.join(',') == body, "the elements joined give the body back");

    DeviceIdentity identity;
    if (ParseIdentityReply(line, identity) == 0) {
        require(identity.Model.size() == 13, "a model is 13 characters");
        require(ChkValidNMEA(line) && !fields.value(1).isEmpty(), "only a valid reply identifies");
    }

    // Any body without framing characters survives framing and parsing.
    QByteArray plain = line.toByteArray();
    plain.removeIf([](char c) { return c == '$' || c == '!' || c == '*'; });
    const QByteArray sentence = BuildSentence(plain);
    require(sentence.endsWith("\r\n"), "a sentence ends in CR LF");
    require(ChkValidNMEA(sentence), "a built sentence is valid");
    require(ParseNMEA(sentence).join(',') == plain, "a built sentence parses to its body");
    return 0;
}
