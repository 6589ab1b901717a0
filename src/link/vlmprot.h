// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/hextext.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>

namespace vyx {

class SerialLink;

// Results of the two requests: 0 success, otherwise one of these or the serial
// port's own error number of a failed send or receive.
constexpr int PROT_NO_ANSWER = 10099;
constexpr int PROT_ABORTED = -100;
// The instrument answered more often than it was asked: answers carry no
// number, so no acknowledgement of that write can be trusted.
constexpr int PROT_SURPLUS_ANSWER = 10098;

// Longest silence while a reply line is incomplete.
constexpr int REPLY_TIMEOUT_MS = 3000;
// Data bytes per memory-write sentence.
constexpr int WRITE_CHUNK_BYTES = 110;
// How long after the last acknowledgement of a write a second answer is still
// taken for a surplus one. An instrument that answers twice sends the copy right
// behind the first: an acknowledgement takes under 3 ms on the wire at 115200
// baud, and a USB serial adapter holds received bytes back for up to 16 ms (the
// common FTDI latency timer) before passing them on.
constexpr int SURPLUS_SETTLE_MS = 20;

// Bits one character takes on the wire at 8N1: a start bit, eight data bits and
// a stop bit.
constexpr int BITS_PER_CHARACTER = 10;

// How long `characters` take on the wire at `baud`, rounded up; none at an
// unknown rate.
constexpr std::chrono::nanoseconds WireTime(qsizetype characters, qint32 baud)
{
    if (baud <= 0)
        return std::chrono::nanoseconds(0);
    return std::chrono::nanoseconds(
        (qint64(characters) * BITS_PER_CHARACTER * 1'000'000'000 + baud - 1) / baud);
}

// No acknowledgement of a sentence can come before the sentence's last
// character has reached the instrument, so an answer heard sooner than this
// after the sentence's first character was handed to the port answers an
// earlier sentence: it is a surplus answer. The bound lies below the wire time
// so that an honest answer never falls short of it: by 1/32 of it, since a
// port's real rate may stray some 3 % above its nominal one before the line
// stops working, and by half a millisecond for the clock. The moments compared
// come from the monotonic clock, taken before the handing and after the
// reading, so they only err late; what the half millisecond covers is a tick
// coarser than Linux's nanosecond elsewhere and the clock's slewing (at most
// 0.05 %, 10 us of a sentence). At 115200 baud a sentence of 110 bytes takes
// some 21.3 ms and the bound is 20.2 ms.
constexpr std::chrono::nanoseconds SoonestAcknowledgement(qsizetype characters, qint32 baud)
{
    const std::chrono::nanoseconds wire = WireTime(characters, baud);
    return wire - wire / 32 - std::chrono::microseconds(500);
}

// Process-wide: set by the operator's Abort, cleared at the start of every
// connection (which takes in its search), read by WriteMem before each chunk,
// by the search before each port and by every wait on the port. Atomic because
// the operator's thread sets it while the link thread reads it.
extern std::atomic<bool> Abort;

// What the instrument says about itself.
struct DeviceIdentity
{
    QByteArray Model; // 13 characters, blank-padded
    QByteArray Version;
    QByteArray SN;
    QByteArray Pilot;
};

// The identity query, with its CR LF.
QByteArray identityQuery();
// Takes an identity reply apart: 0 with `identity` filled, or PROT_NO_ANSWER
// (bad checksum, missing or empty model field) with `identity` untouched.
// Missing fields 2 to 4 are empty texts.
int ParseIdentityReply(QByteArrayView line, DeviceIdentity& identity);

// The identity exchange on an open port. On success `ID` becomes 1; on failure
// the identity is empty and `ID` untouched. What arrived before the query is
// discarded; an Abort while the reply is awaited gives PROT_ABORTED.
int GetId(SerialLink& Ser, DeviceIdentity& identity, quint8& ID);
// Writes the bytes of HexString from Addr of Block in Bank, one acknowledged
// sentence of up to 110 bytes at a time; the first failure ends the write. The
// protocol allows exactly one answer per sentence: an answer already waiting
// before a sentence is sent, one heard sooner after the sentence was handed to
// the port than SoonestAcknowledgement at the port's rate, or one arriving
// within SURPLUS_SETTLE_MS after the last acknowledgement, ends the write with
// PROT_SURPLUS_ANSWER. An Abort ends the write with PROT_ABORTED, at once
// between sentences and shortly after while an acknowledgement is awaited. `acknowledged` hears the
// bytes acknowledged so far after every acknowledgement: what the instrument holds when the write
// ends early, unless it ended on a surplus answer.
int WriteMem(SerialLink& Ser, quint8 Bank, quint8 Block, qint32 Addr, QByteArrayView HexString,
             const std::function<void(int bytes)>& acknowledged = {});

} // namespace vyx
