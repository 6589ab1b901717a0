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
    report(HookSerialReason::HR_Connect, 0);
    return true;
}

void SerialLink::Config()
{
    if (!InstanceActive())
        return;
    m_port->setBaudRate(115200);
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
        if (!m_port->waitForBytesWritten(sliceOf(deadline)) && !quietSlice())
            return;
    }
#ifdef Q_OS_UNIX
    // What the port driver still holds has to leave the wire as well.
    tcdrain(int(m_port->handle()));
#endif
}

void SerialLink::SendString(QByteArrayView text)
{
    const qint64 written = InstanceActive() ? m_port->write(text.data(), text.size()) : -1;
    if (written < 0) {
        failWith(InstanceActive() ? m_port->error() : QSerialPort::NotOpenError);
        return;
    }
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
            if (!m_port->waitForReadyRead(slice) && !quietSlice())
                return {};
            continue;
        }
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
        if (m_port->bytesAvailable() > 0 || m_port->waitForReadyRead(sliceOf(deadline)))
            return true;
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

void SerialLink::CloseSocket()
{
    if (!m_port)
        return;
    m_port.reset();
    report(HookSerialReason::HR_SerialClose, 0);
}

} // namespace vyx
