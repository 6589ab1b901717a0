// SPDX-License-Identifier: GPL-3.0-or-later
// The hex codec: bytes survive encoding and decoding; text decodes exactly
// when it is whole bytes of uppercase hex, and what it decodes re-encodes to
// the text it came from, up to the first bad pair.
#include "fuzzsupport.h"
#include "model/hextext.h"

using namespace vyx;
using vyx::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input = fuzz::bytesOf(data, size);

    const QByteArray hex = StreamToTextHex(input);
    require(hex.size() == 2 * input.size() && isHexText(hex), "bytes encode to hex text");
    QByteArray decoded;
    qsizetype pos = 0;
    require(TextHexToStream(hex, decoded, pos) && decoded == input && pos == input.size(),
            "hex text decodes to its bytes");

    // The input as text, written after a gap that must read as zero bytes.
    const qsizetype gap = size > 0 ? data[0] % 8 : 0;
    QByteArray stream;
    pos = gap;
    QString error;
    const bool whole = TextHexToStream(input, stream, pos, &error);
    require(whole == isHexText(input), "text decodes exactly when it is hex text");
    require(whole == error.isEmpty(), "a failure says why");
    require(stream.size() == (pos > gap ? pos : 0) && pos - gap <= input.size() / 2,
            "the stream ends where the decoding stopped");
    require(stream.first(qMin(gap, stream.size())).count('\0') == qMin(gap, stream.size()),
            "a gap reads as zero bytes");
    const QByteArray again =
        StreamToTextHex(QByteArrayView(stream).sliced(qMin(gap, stream.size())));
    require(again == input.first(again.size()), "decoded pairs re-encode to the text");
    if (!whole) {
        quint8 value = 0;
        require(
            !HexToByte(
                input.sliced(again.size()).first(qMin<qsizetype>(2, input.size() - again.size())),
                value),
            "decoding stops at a bad pair");
    }
    return 0;
}
