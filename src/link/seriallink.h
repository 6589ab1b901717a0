// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/linereader.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QSerialPort>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vyx {

// What the status hook reports.
enum class HookSerialReason
{
    HR_SerialClose,
    HR_Connect,
    HR_ReadCount,
    HR_WriteCount
};

// The serial port as the protocol sees it: open by device path, configure,
// purge the input, flush, send, receive one CR LF line, tell whether anything
// came unasked, and a last-error number (0 = none,
// otherwise a QSerialPort::SerialPortError value). It keeps the times that make
// an answer's timing judgeable: when what was sent could start on the wire, and
// when a received line's first character arrived. Plain blocking code: use it
// from one thread, never the GUI thread.
class SerialLink
{
public:
    using StatusHook = std::function<void(HookSerialReason reason, qint64 value)>;
    using Clock = std::chrono::steady_clock;

    // The instrument's line speed.
    static constexpr qint32 InstrumentBaud = 115200;

    // Longest wait for the output to leave (DeadlockTimeout), in ms.
    static constexpr int SearchDeadlockTimeout = 5000;
    static constexpr int ConnectionDeadlockTimeout = 10000;

    SerialLink();
    ~SerialLink();
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    // Called after every write with the number of characters handed to the port,
    // and on opening, closing and reading.
    void setStatusHook(StatusHook hook) { m_hook = std::move(hook); }

    // Opens the device; an empty path (a name that maps to no device) fails at once.
    bool Connect(const QString& devicePath);
    // 8N1 at `baud`, no flow control, DTR and RTS asserted. A pseudo-terminal
    // may refuse DTR and RTS; that is no fault of the connection. Tests of the
    // timing rules slow the line below the instrument's rate.
    void Config(qint32 baud = InstrumentBaud);
    void setDeadlockTimeout(int ms) { m_deadlockTimeout = ms; }
    // Discards everything received and not yet read. What was handed over for
    // sending is never dropped: part of it may already be on its way, and the
    // instrument would then receive a sentence cut short or none at all.
    void Purge();
    // Waits until the output has left the port, at most DeadlockTimeout, and
    // stops waiting at the operator's Abort. A driver or a USB adapter may call
    // output gone that it has only queued, so the wait lasts at least until its
    // wire time at the port's rate has passed since it was handed over; the
    // input is watched meanwhile, so that what arrives is timed by when it came,
    // not by when it is read.
    void Flush();
    // Hands the characters to the port in one write. They start on the wire
    // once everything handed over before them has left.
    void SendString(QByteArrayView text);
    // One line without its CR LF. A silence of `timeoutMs` while the line is
    // incomplete sets the time-out error. A line longer than LineReader::MaxLine
    // comes back empty (an unusable reply) without an error. Shortly after the
    // operator's Abort the wait ends with the error PROT_ABORTED.
    QByteArray RecvString(int timeoutMs);
    // True when anything has arrived that no RecvString has taken yet, waiting
    // up to `waitMs` for it (0: only what is there now). Stops waiting at the
    // operator's Abort.
    bool InputWaiting(int waitMs = 0);
    void CloseSocket();

    // The port's line speed, at which the wire time of what is sent counts.
    qint32 BaudRate() const { return m_baud; }
    // When the characters of the last SendString could start on the wire: when
    // they were handed over, or when what was handed over before had left.
    Clock::time_point SendStart() const { return m_sendStart; }
    // When the first character of the line that RecvString last returned
    // reached the port.
    Clock::time_point LineArrival() const { return m_lineArrival; }

    bool InstanceActive() const { return m_port && m_port->isOpen(); }
    int LastError() const { return m_lastError; }
    // The port's own words for the last error, empty when it gave none.
    QString LastErrorText() const { return m_lastErrorText; }
    void SetSynaError(int error) { m_lastError = error; }

private:
    void report(HookSerialReason reason, qint64 value);
    void failWith(QSerialPort::SerialPortError error);
    // After a wait slice that returned false: true when it merely timed out.
    bool quietSlice();
    // Notes when input that no RecvString has taken yet was first seen.
    void stampArrival();
    // Waits until `moment`, stamping what arrives. A port that cannot read ends
    // the wait: that is the receiving's failure, not the flush's.
    void watchInputUntil(Clock::time_point moment, const QDeadlineTimer& deadline);

    // Made on opening, so that it belongs to the thread that uses it.
    std::unique_ptr<QSerialPort> m_port;
    LineReader m_reader;
    StatusHook m_hook;
    int m_lastError = 0;
    QString m_lastErrorText;
    int m_deadlockTimeout = ConnectionDeadlockTimeout;
    qint32 m_baud = 0;
    Clock::time_point m_sendStart;
    // When everything handed over will have left the wire, at the port's rate.
    Clock::time_point m_outputGone;
    // When the oldest input not taken yet was first seen; none while there is none.
    std::optional<Clock::time_point> m_arrival;
    Clock::time_point m_lineArrival;
};

} // namespace vyx
