// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vyx {

// What a serial device path is, as far as this user is concerned: whether it is
// there, what the system says about it, and whether this user may open it.
struct SerialDevice
{
    enum class Access
    {
        CanOpen,
        PermissionDenied,
        NotPresent
    };

    QString path;
    Access access = Access::NotPresent;
    // Manufacturer, product and USB ids as far as known; empty for a device the
    // system does not describe (a pseudo-terminal).
    QString description;
};

// One description per path, in order; the system's device list is read once.
QList<SerialDevice> describeDevices(const QStringList& paths);

// What a user who may not open `path` can do about it: the group to join and a
// new login, a new login alone, or whom to ask.
QString permissionRemedy(const QString& path);
// One line for a device this user may not open: which device, and the remedy.
QString permissionAdvice(const QString& path);

// One line saying why the port `name` (a COM name or a device path) did not open
// on `device` (empty when the name maps to none), from the serial port's error
// number and text.
QString openFailureText(const QString& name, const QString& device, int error,
                        const QString& errorText);

// True when a failed open is worth a line of its own in the uploader log: the
// user can act on it (join a group, close another program).
bool isAccessRefusal(int error);

} // namespace vyx
