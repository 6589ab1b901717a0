// SPDX-License-Identifier: GPL-3.0-or-later
#include "instrument.h"

#include "link/nmea.h"
#include "link/vlmprot.h"

namespace vyx::sim {

namespace {

// Bytes that cannot start, end or checksum a sentence, so the noise stays noise.
QByteArray noise(int count)
{
    QByteArray bytes;
    bytes.reserve(count);
    // 37 shares no factor with 256, so the walk 0, 37, 74, 111 and so on meets all byte values
    // before it repeats. The same count therefore gives the same bytes in every run.
    for (int value = 0; bytes.size() < count; value = (value + 37) % 256) {
        if (value != '$' && value != '!' && value != '*' && value != '\r' && value != '\n')
            bytes.append(char(value));
    }
    return bytes;
}

bool isHexText(const QByteArray& text)
{
    quint8 value = 0;
    // Checks whole pairs only and would pass over an odd last character; memoryWrite() has
    // compared the size with 2 * length before it calls this.
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        if (!HexToByte(QByteArrayView(text).sliced(i, 2), value))
            return false;
    }
    return true;
}

bool readNumber(const QByteArray& text, qint64 low, qint64 high, qint64& value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    // Comparing with the number written back admits only the plain decimal form: "7" passes, while
    // "007" and "+7" parse but are refused.
    return ok && value >= low && value <= high && text == QByteArray::number(value);
}

} // namespace

QByteArray Instrument::frame(const QByteArray& body) const
{
    QByteArray checksum = ChkSumNMEA(body);
    // The checksum of a slightly different text keeps the right form but has the wrong value. With
    // the XOR of NMEA the extra byte 1 flips the lowest bit, so 4A would become 4B.
    if (m_behaviour.wrongChecksum)
        checksum = ChkSumNMEA(body + char(1));
    if (m_behaviour.lowercaseChecksum)
        checksum = checksum.toLower();
    QByteArray sentence = noise(m_behaviour.noiseBytes);
    sentence.append(m_behaviour.bangStart ? '!' : '$').append(body).append('*').append(checksum);
    sentence.append(m_behaviour.lfOnly ? "\n" : "\r\n");
    return sentence;
}

Instrument::Outcome Instrument::answer(const QByteArray& body, const QString& report,
                                       bool faulty) const
{
    // The report is set before the silent check, so a silent instrument still logs what it
    // received.
    Outcome outcome{{}, report};
    if (m_behaviour.silent)
        return outcome;
    // Garbage wins over flood when both are set, and trickling can be combined with either of
    // them.
    if (faulty && m_behaviour.garbageBytes > 0)
        outcome.answer = noise(m_behaviour.garbageBytes) + "\r\n";
    else if (faulty && m_behaviour.floodBytes > 0)
        outcome.answer = noise(m_behaviour.floodBytes);
    else
        outcome.answer = frame(body);
    if (faulty)
        outcome.trickleMs = m_behaviour.trickleMs;
    return outcome;
}

Instrument::Outcome Instrument::receive(const QByteArray& line)
{
    if (!ChkValidNMEA(line))
        return {{}, QStringLiteral("BAD CHECKSUM %1").arg(QString::fromLatin1(line.left(40)))};
    const NMEADataArray fields = ParseNMEA(line);
    if (fields[0] == "PVLMVID") {
        if (m_behaviour.vanishOnIdentity)
            return {{}, QStringLiteral("VANISH"), true};
        const QByteArray body = "PVLMVID," + m_behaviour.modelField + ',' + m_behaviour.version +
                                ',' + m_behaviour.serial + ',' + m_behaviour.pilot;
        // With a negative faultsFromWrite the faults hit this reply as well; from 0 on they are
        // kept for memory writes and the identity reply stays whole.
        return answer(body, QStringLiteral("VID"), m_behaviour.faultsFromWrite < 0);
    }
    if (fields[0] == "PVLMWMM")
        return memoryWrite(line);
    return {{}, QStringLiteral("UNKNOWN %1").arg(QString::fromLatin1(fields[0].left(40)))};
}

Instrument::Outcome Instrument::memoryWrite(const QByteArray& line)
{
    const NMEADataArray fields = ParseNMEA(line);
    qint64 bank = 0, block = 0, addr = 0, length = 0;
    // The order matters: the field count is checked before any field is indexed, and length is
    // parsed before the data size is compared with it. Address 65530 with length 6 ends exactly at
    // 65536 and fits; length 7 is refused.
    const bool wellFormed =
        fields.size() == 6 && readNumber(fields[1], 0, 255, bank) &&
        readNumber(fields[2], 0, 255, block) && readNumber(fields[3], 0, MaxBlockBytes - 1, addr) &&
        readNumber(fields[4], 1, WRITE_CHUNK_BYTES, length) && fields[5].size() == 2 * length &&
        addr + length <= MaxBlockBytes && isHexText(fields[5]);
    if (!wellFormed)
        return {{}, QStringLiteral("BAD WMM %1").arg(QString::fromLatin1(line.left(40)))};
    const QString report =
        QStringLiteral("WMM %1 %2 %3 %4").arg(bank).arg(block).arg(addr).arg(length);
    // Counts dropped and ignored writes too, unlike m_writes. With dropWrite 1, the second write
    // is dropped and m_writes stays at 1; the same write sent again is number 2 and goes through.
    const int received = m_received++;
    if (received == m_behaviour.dropWrite)
        return {{}, QStringLiteral("DROPPED ") + report};
    // Neither counter is ever negative, so the default of -1 never matches and leaves the fault
    // off.
    if (m_writes == m_behaviour.vanishAfterWrites)
        return {{}, QStringLiteral("VANISH"), true};
    // Past its limit the instrument neither keeps nor acknowledges a write.
    if (m_writes == m_behaviour.stopAfterWrites)
        return {{}, QStringLiteral("IGNORED ") + report};

    QByteArray& stored = m_blocks[{int(bank), int(block)}];
    // Only a gap before the address is filled: a first write at 16 leaves bytes 0 to 15 as FF. A
    // write inside the stored bytes needs no filling.
    if (stored.size() < addr)
        stored.resize(addr, '\xFF'); // erased memory
    qsizetype pos = addr;
    TextHexToStream(fields[5], stored, pos);
    // Compared before the count goes up, so 0 means from the first write on, and -1 is true for
    // every write.
    const bool faulty = m_writes >= m_behaviour.faultsFromWrite;
    ++m_writes;

    Outcome outcome = answer("PVLMWMM", report, faulty);
    if (m_behaviour.repeatAcks) {
        outcome.answer += outcome.answer;
    } else if (received == m_behaviour.doubleAckWrite && m_behaviour.secondAckAfter > 0) {
        // The first acknowledgement stays in answer and goes out normally; this copy is for the
        // caller to hold back.
        outcome.later = outcome.answer;
        outcome.laterAfter = m_behaviour.secondAckAfter;
    } else if (received == m_behaviour.doubleAckWrite) {
        outcome.answer += outcome.answer;
    }
    // Set only once a write has been stored, so a caller can take block >= 0 as the sign that
    // memory changed, even when the answer is empty.
    outcome.bank = int(bank);
    outcome.block = int(block);
    return outcome;
}

} // namespace vyx::sim
