// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader fed in pieces of every size, as the serial port hands them
// over: it gives exactly the lines that end in CR LF and are short enough, one
// overflow for each line that is too long, and never holds more than a line.
#include "fuzzsupport.h"
#include "link/linereader.h"

#include <QList>

#include <algorithm>

using namespace vyx;
using vyx::fuzz::require;

namespace {

// An overflow shows as this, which no line can be: it is longer than MaxLine.
const QByteArray Overflowed(LineReader::MaxLine + 1, '!');

// What the stream holds, read as a whole.
QList<QByteArray> linesOf(QByteArrayView stream)
{
    QList<QByteArray> lines;
    qsizetype pos = 0;
    for (qsizetype end; (end = stream.indexOf("\r\n", pos)) >= 0; pos = end + 2) {
        const QByteArrayView line = stream.sliced(pos, end - pos);
        lines << (line.size() <= LineReader::MaxLine ? line.toByteArray() : Overflowed);
    }
    // An unfinished line is known to be too long once it cannot end in time.
    const QByteArrayView rest = stream.sliced(pos);
    if (rest.size() > LineReader::MaxLine + 1 ||
        (rest.size() == LineReader::MaxLine + 1 && !rest.endsWith('\r')))
        lines << Overflowed;
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView stream = fuzz::bytesOf(data, size);
    LineReader reader;
    QList<QByteArray> lines;
    qsizetype fed = 0;
    for (qsizetype piece = 0;;) {
        QByteArray line;
        const LineReader::State state = reader.take(line);
        if (state == LineReader::State::Line) {
            require(line.size() <= LineReader::MaxLine, "a line is at most MaxLine long");
            lines << line;
            continue;
        }
        if (state == LineReader::State::Overflow) {
            lines << Overflowed;
            continue;
        }
        if (fed == stream.size())
            break;
        require(reader.room() > 0, "an incomplete line leaves room to read on");
        // Piece sizes from the data itself, so the fuzzer explores the cuts too.
        const qsizetype want = 1 + quint8(stream[piece++ % stream.size()]) * 17 % 997;
        const qsizetype n = std::min({want, reader.room(), stream.size() - fed});
        reader.append(stream.sliced(fed, n));
        fed += n;
    }
    require(lines == linesOf(stream), "the lines are those of the whole stream");
    return 0;
}
