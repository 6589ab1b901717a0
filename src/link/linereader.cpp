// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/linereader.h"

namespace vyx {

bool LineReader::dropRestOfLine()
{
    const qsizetype end = m_buffer.indexOf("\r\n");
    if (end < 0) {
        // A last CR may be followed by its LF.
        m_buffer = m_buffer.endsWith('\r') ? QByteArray("\r") : QByteArray();
        return false;
    }
    m_buffer.remove(0, end + 2);
    m_dropping = false;
    return true;
}

LineReader::State LineReader::take(QByteArray& line)
{
    if (m_dropping && !dropRestOfLine())
        return State::Incomplete;
    const qsizetype end = m_buffer.indexOf("\r\n");
    if (end >= 0 && end <= MaxLine) {
        line = m_buffer.left(end);
        m_buffer.remove(0, end + 2);
        return State::Line;
    }
    // A CR in the last allowed place may still be followed by its LF.
    const bool mayEnd = m_buffer.size() == MaxLine + 1 && m_buffer.endsWith('\r');
    if (end > MaxLine || (m_buffer.size() > MaxLine && !mayEnd)) {
        m_dropping = true;
        dropRestOfLine();
        return State::Overflow;
    }
    return State::Incomplete;
}

} // namespace vyx
