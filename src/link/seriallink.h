// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/linereader.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <functional>
#include <memory>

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
// otherwise a QSerialPort::SerialPortError value). Plain blocking code: use it
// from one thread, never the GUI thread.
class SerialLink
{
public:
    using StatusHook = std::function<void(HookSerialReason reason, qint64 value)>;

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
    // 115200 8N1, no flow control, DTR and RTS asserted. A pseudo-terminal may
    // refuse DTR and RTS; that is no fault of the connection.
    void Config();
    void setDeadlockTimeout(int ms) { m_deadlockTimeout = ms; }
    // Discards everything received and not yet read. What was handed over for
    // sending is never dropped: part of it may already be on its way, and the
    // instrument would then receive a sentence cut short or none at all.
    void Purge();
    // Waits until the output has left the port, at most DeadlockTimeout, and
    // stops waiting at the operator's Abort.
    void Flush();
    // Hands the characters to the port in one write.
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

    // Made on opening, so that it belongs to the thread that uses it.
    std::unique_ptr<QSerialPort> m_port;
    LineReader m_reader;
    StatusHook m_hook;
    int m_lastError = 0;
    QString m_lastErrorText;
    int m_deadlockTimeout = ConnectionDeadlockTimeout;
};

} // namespace vyx
