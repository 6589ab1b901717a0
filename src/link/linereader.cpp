#include "link/linereader.h"

namespace vyx {

LineReader::State LineReader::take(QByteArray& line)
{
    const qsizetype end = m_buffer.indexOf("\r\n");
    if (end >= 0 && end <= MaxLine) {
        line = m_buffer.left(end);
        m_buffer.remove(0, end + 2);
        return State::Line;
    }
    // A CR in the last allowed place may still be followed by its LF.
    const bool mayEnd = m_buffer.size() == MaxLine + 1 && m_buffer.endsWith('\r');
    if (end > MaxLine || (m_buffer.size() > MaxLine && !mayEnd)) {
        m_buffer.clear();
        return State::Overflow;
    }
    return State::Incomplete;
}

} // namespace vyx
