// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace vyx {

// Cuts received bytes into lines that end only at CR LF; a lone CR or LF is part
// of the line. A line is bounded so that a device that never sends CR LF cannot
// make the buffer grow without limit; the rest of a line that is too long, up
// to its CR LF, is dropped rather than taken for a line of its own.
class LineReader
{
public:
    static constexpr qsizetype MaxLine = 4096;

    enum class State
    {
        Incomplete,
        Line,
        Overflow
    };

    void append(QByteArrayView bytes) { m_buffer.append(bytes); }
    // How many more bytes may be appended before the next take() must decide.
    qsizetype room() const { return qMax<qsizetype>(0, MaxLine + 2 - m_buffer.size()); }

    // Line: `line` is the first complete line without its CR LF, removed from the
    // buffer. Overflow: more than MaxLine characters came without CR LF; they
    // and whatever else belongs to that line are dropped.
    State take(QByteArray& line);
    // Nothing received is left over: no line, and no part of one.
    bool isEmpty() const { return m_buffer.isEmpty() && !m_dropping; }
    void clear()
    {
        m_buffer.clear();
        m_dropping = false;
    }

private:
    // Drops the rest of a line that was too long; false while its end has not come.
    bool dropRestOfLine();

    QByteArray m_buffer;
    bool m_dropping = false;
};

} // namespace vyx
