// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/comnames.h"

#include "shell/settings.h"

#include <QDir>
#include <QSerialPortInfo>
#include <algorithm>

namespace vyx {

namespace {

// Turns a COM name into the device path to open. ComNames::fromSettings() chooses the table of
// numbers and paths, and device() looks a name up in it by way of comNumber().
bool isUsbPort(const QSerialPortInfo& info)
{
    const QString name = info.portName();
    return name.startsWith(QLatin1String("ttyACM")) || name.startsWith(QLatin1String("ttyUSB")) ||
           name.startsWith(QLatin1String("cu.usb"));
}

QMap<int, QString> presentDevices()
{
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    std::sort(ports.begin(), ports.end(), [](const QSerialPortInfo& a, const QSerialPortInfo& b) {
        if (isUsbPort(a) != isUsbPort(b))
            return isUsbPort(a);
        // Names compare as text, so ttyUSB10 sorts before ttyUSB2.
        return a.portName() < b.portName();
    });
    QMap<int, QString> devices;
    for (int i = 0; i < ports.size() && i < COM_NAME_COUNT; ++i)
        devices.insert(i + 1, ports[i].systemLocation());
    return devices;
}

} // namespace

QString comName(int number)
{
    return QStringLiteral("COM%1").arg(number);
}

int comNumber(const QString& name)
{
    if (!name.startsWith(QLatin1String("COM")))
        return 0;
    const QString digits = name.mid(3);
    bool ok = false;
    // toInt() also accepts a sign and leading zeros, so the number is written out again below and
    // compared with the digits.
    const int number = digits.toInt(&ok);
    // "COM07" or "COM+7" is not a menu name.
    if (!ok || number < 1 || number > COM_NAME_COUNT || digits != QString::number(number))
        return 0;
    return number;
}

ComNames ComNames::fromSettings(const Settings& settings)
{
#ifdef Q_OS_WIN
    // There a COM name is the port itself.
    Q_UNUSED(settings);
    QMap<int, QString> devices;
    for (int n = 1; n <= COM_NAME_COUNT; ++n)
        devices.insert(n, comName(n));
    return ComNames(devices);
#else
    // The devices present are listed anew on each call, so plugging one in can shift the numbers.
    return ComNames(settings.hasPortMapping() ? settings.portMapping() : presentDevices());
#endif
}

QString ComNames::device(const QString& name) const
{
    // 0 means no COM name and falls through to the path test; a relative path gives an empty
    // string.
    if (const int number = comNumber(name))
        return m_devices.value(number);
    return QDir::isAbsolutePath(name) ? name : QString();
}

} // namespace vyx
