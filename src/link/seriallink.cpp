// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/seriallink.h"

#include "link/vlmprot.h"

#include <QDeadlineTimer>

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

namespace vyx {

namespace {

// Waits are cut into slices this long, so that the operator's Abort is seen
// within a fraction of a second however slowly the device talks.
constexpr int WaitSliceMs = 50;
// After an Abort a reply that is already on its way may still complete: a
// sentence in flight then counts, as it would between sentences.
constexpr int AbortGraceMs = 250;

// A deadline that never expires has no remaining time to give (-1): it waits
// a whole slice, not none, or the wait would spin.
int sliceOf(const QDeadlineTimer& deadline)
{
    if (deadline.isForever())
        return WaitSliceMs;
    return int(qBound(qint64(0), deadline.remainingTime(), qint64(WaitSliceMs)));
}

// Whole milliseconds, rounded up, that cover `time`: a wait is never cut short.
int millisecondsCovering(std::chrono::nanoseconds time)
{
    return int(std::chrono::ceil<std::chrono::milliseconds>(time).count());
}

} // namespace

SerialLink::SerialLink() = default;

SerialLink::~SerialLink()
{
    CloseSocket();
}

void SerialLink::report(HookSerialReason reason, qint64 value)
{
    if (m_hook)
        m_hook(reason, value);
}

void SerialLink::failWith(QSerialPort::SerialPortError error)
{
    m_lastError = error == QSerialPort::NoError ? QSerialPort::UnknownError : error;
    m_lastErrorText = m_port ? m_port->errorString() : QString();
    if (m_port)
        m_port->clearError();
}

bool SerialLink::Connect(const QString& devicePath)
{
    CloseSocket();
    m_reader.clear();
    if (devicePath.isEmpty()) {
        failWith(QSerialPort::DeviceNotFoundError);
        return false;
    }
    m_port = std::make_unique<QSerialPort>(devicePath);
    if (!m_port->open(QIODevice::ReadWrite)) {
        failWith(m_port->error());
        m_port.reset();
        return false;
    }
    m_baud = m_port->baudRate();
    m_outputGone = {};
    m_arrival.reset();
    report(HookSerialReason::HR_Connect, 0);
    return true;
}

void SerialLink::Config(qint32 baud)
{
    if (!InstanceActive())
        return;
    m_port->setBaudRate(baud);
    m_baud = baud;
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->setDataTerminalReady(true);
    m_port->setRequestToSend(true);
    // Configuration failures (DTR and RTS on a pseudo-terminal among them) show
    // up in the exchange that follows, not here.
    m_port->clearError();
}

void SerialLink::Purge()
{
    if (InstanceActive())
        m_port->clear(QSerialPort::Input);
    m_reader.clear();
    m_arrival.reset();
}

void SerialLink::Flush()
{
    if (!InstanceActive())
        return;
    const QDeadlineTimer deadline(m_deadlockTimeout);
    while (m_port->bytesToWrite() > 0 && !Abort) {
        if (deadline.hasExpired()) {
            failWith(QSerialPort::TimeoutError);
            return;
        }
        const bool wrote = m_port->waitForBytesWritten(sliceOf(deadline));
        // The port reads what arrives while it writes.
        stampArrival();
        if (!wrote && !quietSlice())
            return;
    }
    // Handed to the driver is not gone: neither it nor an adapter behind it can
    // send faster than the line. Past this moment whatever arrives may be an
    // answer, and the drain below may block unwatched.
    watchInputUntil(m_outputGone, deadline);
#ifdef Q_OS_UNIX
    // What the port driver still holds has to leave the wire as well.
    tcdrain(int(m_port->handle()));
#endif
}

void SerialLink::SendString(QByteArrayView text)
{
    // Taken before the handing: the characters cannot leave sooner.
    m_sendStart = qMax(Clock::now(), m_outputGone);
    const qint64 written = InstanceActive() ? m_port->write(text.data(), text.size()) : -1;
    if (written < 0) {
        failWith(InstanceActive() ? m_port->error() : QSerialPort::NotOpenError);
        return;
    }
    m_outputGone = m_sendStart + WireTime(written, m_baud);
    report(HookSerialReason::HR_WriteCount, written);
}

QByteArray SerialLink::RecvString(int timeoutMs)
{
    QDeadlineTimer silence(timeoutMs);
    QDeadlineTimer abortGrace(QDeadlineTimer::Forever);
    QByteArray line;
    for (;;) {
        switch (m_reader.take(line)) {
        case LineReader::State::Line:
            m_lineArrival = m_arrival.value_or(Clock::now());
            // Anything left keeps the stamp: more than one line in answer to
            // a sentence is a surplus answer however it is timed.
            if (m_reader.isEmpty() && (!InstanceActive() || m_port->bytesAvailable() == 0))
                m_arrival.reset();
            return line;
        case LineReader::State::Overflow:
            return {};
        case LineReader::State::Incomplete:
            break;
        }
        if (!InstanceActive()) {
            failWith(QSerialPort::NotOpenError);
            return {};
        }
        if (Abort && abortGrace.isForever())
            abortGrace.setRemainingTime(AbortGraceMs);
        if (abortGrace.hasExpired()) {
            m_lastError = PROT_ABORTED;
            return {};
        }
        if (m_port->bytesAvailable() == 0) {
            if (silence.hasExpired()) {
                failWith(QSerialPort::TimeoutError);
                return {};
            }
            const int slice = qMin(sliceOf(silence), sliceOf(abortGrace));
            const bool came = m_port->waitForReadyRead(slice);
            stampArrival();
            if (!came && !quietSlice())
                return {};
            continue;
        }
        stampArrival();
        const QByteArray bytes = m_port->read(m_reader.room());
        if (!bytes.isEmpty()) {
            m_reader.append(bytes);
            report(HookSerialReason::HR_ReadCount, bytes.size());
            silence.setRemainingTime(timeoutMs);
        }
    }
}

bool SerialLink::InputWaiting(int waitMs)
{
    if (!m_reader.isEmpty())
        return true;
    if (!InstanceActive())
        return false;
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        // Bytes still in the driver reach the port's buffer only when it reads.
        if (m_port->bytesAvailable() > 0 || m_port->waitForReadyRead(sliceOf(deadline))) {
            stampArrival();
            return true;
        }
        if (!quietSlice() || deadline.hasExpired() || Abort)
            return false;
    }
}

bool SerialLink::quietSlice()
{
    const QSerialPort::SerialPortError error = m_port->error();
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) {
        m_port->clearError();
        return true;
    }
    failWith(error);
    return false;
}

void SerialLink::stampArrival()
{
    if (!m_arrival && (!m_reader.isEmpty() || (InstanceActive() && m_port->bytesAvailable() > 0)))
        m_arrival = Clock::now();
}

void SerialLink::watchInputUntil(Clock::time_point moment, const QDeadlineTimer& deadline)
{
    for (;;) {
        const Clock::duration left = moment - Clock::now();
        if (left <= Clock::duration::zero() || Abort || deadline.hasExpired())
            return;
        // Returns as soon as anything arrives, to be stamped; what is in the
        // port's buffer already does not wake it again.
        const int slice = qMin(millisecondsCovering(left), sliceOf(deadline));
        const bool came = m_port->waitForReadyRead(slice);
        stampArrival();
        const QSerialPort::SerialPortError error = m_port->error();
        if (!came && error != QSerialPort::NoError && error != QSerialPort::TimeoutError)
            return;
        m_port->clearError();
    }
}

void SerialLink::CloseSocket()
{
    if (!m_port)
        return;
    m_port.reset();
    report(HookSerialReason::HR_SerialClose, 0);
}

} // namespace vyx
