// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/vlmprot.h"

#include "link/nmea.h"
#include "link/seriallink.h"

namespace vyx {

std::atomic<bool> Abort{false};

namespace {

// The shortest sentence that carries a whole chunk: bank, block and offset of
// one digit each. Every slot's first sentence carries a whole chunk.
constexpr qsizetype ShortestWholeChunkSentence = qsizetype(sizeof("$PVLMWMM,0,0,0,110,") - 1) +
                                                 2 * WRITE_CHUNK_BYTES +
                                                 qsizetype(sizeof("*00\r\n") - 1);
// Inside a slot's first sentence the wire-time rule alone catches every second
// answer that the settle after the slot before it catches, so that settle can go.
static_assert(SoonestAcknowledgement(ShortestWholeChunkSentence, SerialLink::InstrumentBaud) >=
              std::chrono::milliseconds(SURPLUS_SETTLE_MS));

QByteArray memoryWriteBody(quint8 Bank, quint8 Block, qint32 Addr, QByteArrayView data)
{
    QByteArray body("PVLMWMM,");
    body.append(QByteArray::number(Bank)).append(',');
    body.append(QByteArray::number(Block)).append(',');
    body.append(QByteArray::number(Addr)).append(',');
    body.append(QByteArray::number(data.size() / 2)).append(',');
    body.append(data);
    return body;
}

} // namespace

QByteArray identityQuery()
{
    return BuildSentence("PVLMVID");
}

int ParseIdentityReply(QByteArrayView line, DeviceIdentity& identity)
{
    if (!ChkValidNMEA(line))
        return PROT_NO_ANSWER;
    const NMEADataArray fields = ParseNMEA(line);
    const auto field = [&fields](int n) { return n < fields.size() ? fields[n] : QByteArray(); };
    if (field(1).isEmpty())
        return PROT_NO_ANSWER;
    // The model text follows an eight-character prefix.
    identity.Model = field(1).mid(8, 13).leftJustified(13, ' ');
    identity.Version = field(2);
    identity.SN = field(3);
    identity.Pilot = field(4);
    return 0;
}

int GetId(SerialLink& Ser, DeviceIdentity& identity, quint8& ID)
{
    identity = {};
    if (!Ser.InstanceActive()) {
        Ser.Flush();
        return PROT_NO_ANSWER;
    }
    // Whatever came before the query cannot be its answer.
    Ser.Purge();
    Ser.SendString(identityQuery());
    // A failed send is returned as it is, error left set and no closing flush.
    if (Ser.LastError() != 0)
        return Ser.LastError();
    Ser.Flush();
    const QByteArray line = Ser.RecvString(REPLY_TIMEOUT_MS);
    Ser.Flush();

    int result = PROT_NO_ANSWER;
    if (Ser.LastError() != 0) {
        result = Ser.LastError();
        Ser.SetSynaError(0);
    } else {
        DeviceIdentity received;
        result = ParseIdentityReply(line, received);
        if (result == 0) {
            identity = received;
            ID = 1;
        }
    }
    Ser.Flush();
    return result;
}

int WriteMem(SerialLink& Ser, quint8 Bank, quint8 Block, qint32 Addr, QByteArrayView HexString,
             const std::function<void(int bytes)>& acknowledged)
{
    // Text that is not whole bytes of hex would reach the device as malformed
    // sentences; it is refused before anything is sent.
    if (!Ser.InstanceActive() || !isHexText(HexString))
        return PROT_NO_ANSWER;

    constexpr qsizetype ChunkChars = 2 * WRITE_CHUNK_BYTES;
    int result = PROT_NO_ANSWER;
    for (qsizetype done = 0; done < HexString.size(); done += ChunkChars) {
        if (Abort)
            return PROT_ABORTED;
        const QByteArrayView chunk =
            HexString.sliced(done, qMin(ChunkChars, HexString.size() - done));
        const qint32 offset = Addr + qint32(done / 2);
        // Every answer so far was taken for its own sentence's: one more means
        // that some sentence was answered twice, and perhaps another not at all.
        if (Ser.InputWaiting())
            return PROT_SURPLUS_ANSWER;
        // Send errors are not looked at: the acknowledgement judges the sentence.
        const QByteArray sentence = BuildSentence(memoryWriteBody(Bank, Block, offset, chunk));
        Ser.SendString(sentence);
        Ser.Flush();
        const QByteArray line = Ser.RecvString(REPLY_TIMEOUT_MS);
        Ser.Flush();
        if (Ser.LastError() != 0) {
            result = Ser.LastError();
            Ser.SetSynaError(0);
            break;
        }
        if (!ChkValidNMEA(line)) {
            result = PROT_NO_ANSWER;
            break;
        }
        // Heard before this sentence could have reached the instrument: the
        // answer to an earlier one, and this one perhaps lost.
        if (Ser.LineArrival() - Ser.SendStart() <
            SoonestAcknowledgement(sentence.size(), Ser.BaudRate())) {
            result = PROT_SURPLUS_ANSWER;
            break;
        }
        result = 0;
        if (acknowledged)
            acknowledged(int((done + chunk.size()) / 2));
    }
    if (result == 0 && Ser.InputWaiting(SURPLUS_SETTLE_MS))
        result = PROT_SURPLUS_ANSWER;
    // A port that failed after the last acknowledgement took the whole write.
    Ser.SetSynaError(0);
    Ser.Flush();
    return result;
}

} // namespace vyx
