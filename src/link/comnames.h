// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

namespace vyx {

class Settings;

// The port menu's names COM1 … COM100.
constexpr int COM_NAME_COUNT = 100;
QString comName(int number);
// 1 … 100 for "COM1" … "COM100", 0 for any other text.
int comNumber(const QString& name);

// Which device each COM name opens. A [Ports] section in the settings file is
// the whole mapping; without one, COM1, COM2 … are the serial devices present,
// USB devices first, each group in name order.
class ComNames
{
public:
    static ComNames fromSettings(const Settings& settings);
    explicit ComNames(QMap<int, QString> devices) : m_devices(std::move(devices)) {}

    // The device behind a COM name, an absolute device path as it is, empty when
    // the name maps to no device.
    QString device(const QString& name) const;
    const QMap<int, QString>& mapping() const { return m_devices; }

private:
    QMap<int, QString> m_devices;
};

} // namespace vyx
