// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/deviceaccess.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QStringList>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#endif

namespace vyx {

namespace {

// Describes serial devices and turns a failure to open one into a sentence the user can act on.
// openFailureText() tests the causes in order: no device mapped, device gone, permission error,
// anything else. For a permission error it asks describeDevices() whether this user may open the
// path, which tells a refusal from a port in use. permissionRemedy() picks its advice by comparing
// the device's group with the groups of this process and with those in the user database.
QString describedBySystem(const QString& path, const QList<QSerialPortInfo>& ports)
{
    // Both sides are resolved to canonical paths, so a symbolic link to a device still matches the
    // system's entry for it.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (const QSerialPortInfo& info : ports) {
        if (QFileInfo(info.systemLocation()).canonicalFilePath() != canonical)
            continue;
        QStringList parts;
        if (!info.manufacturer().isEmpty())
            parts << info.manufacturer();
        if (!info.description().isEmpty())
            parts << info.description();
        // The ids are padded to four hex digits: 0x403 is shown as 0403.
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            parts << QStringLiteral("USB %1:%2")
                         .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                         .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        return parts.join(QStringLiteral(", "));
    }
    return {};
}

#ifdef Q_OS_UNIX

QString groupName(gid_t gid)
{
    // The entry lies in storage that a later lookup may overwrite, so the name is copied into a
    // QString at once.
    const group* entry = getgrgid(gid);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}

QString userName(uid_t uid)
{
    const passwd* entry = getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

// The groups this process runs with: what the kernel checks.
bool sessionHasGroup(gid_t gid)
{
    // The effective group need not be in the list getgroups() returns, so it is tested by itself.
    if (getegid() == gid)
        return true;
    // A size of 0 asks only for the number of groups; the second call then fills a list of that
    // size, and a differing count is treated as not a member.
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(qMax(count, 0)));
    if (count <= 0 || getgroups(count, groups.data()) != count)
        return false;
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

// The groups the user database gives this user: what the next login gets.
bool userListedInGroup(gid_t gid)
{
    const passwd* user = getpwuid(getuid());
    if (!user)
        return false;
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    // When 64 entries are too few, glibc returns -1 and puts the number needed in `count`, which
    // sizes the second try.
    if (getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(size_t(count));
        if (getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    groups.resize(size_t(count));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

#endif

} // namespace

QList<SerialDevice> describeDevices(const QStringList& paths)
{
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    QList<SerialDevice> devices;
    for (const QString& path : paths) {
        SerialDevice& device = devices.emplaceBack();
        device.path = path;
        // A path that does not exist keeps the defaults, NotPresent and an empty description.
        if (!QFileInfo::exists(path))
            continue;
        device.description = describedBySystem(path, ports);
#ifdef Q_OS_UNIX
        // access() tests reading and writing together without opening the port.
        device.access = access(path.toLocal8Bit().constData(), R_OK | W_OK) == 0
                            ? SerialDevice::Access::CanOpen
                            : SerialDevice::Access::PermissionDenied;
#else
        device.access = SerialDevice::Access::CanOpen;
#endif
    }
    return devices;
}

QString permissionRemedy(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat status
    {
    };
    if (stat(path.toLocal8Bit().constData(), &status) != 0)
        return QStringLiteral("ask the administrator of this computer for access");
    const QString group = groupName(status.st_gid);
    // Both group bits are needed: mode 0660 passes, 0640 does not, and joining the group would
    // then not help.
    const bool groupMayUse = (status.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    if (groupMayUse && !sessionHasGroup(status.st_gid)) {
        // The database already lists the user but the running session lacks the group, so a new
        // login is enough and no command is suggested.
        if (userListedInGroup(status.st_gid))
            return QStringLiteral("you have joined its group \"%1\" but this login has not; "
                                  "log out and log in again")
                .arg(group);
        return QStringLiteral("join its group \"%1\" (sudo usermod -aG %1 %2), then log out "
                              "and log in again")
            .arg(group, userName(getuid()));
    }
    // The mode is printed as three octal digits, such as 600.
    return QStringLiteral("no group of yours may open it (owner %1, group %2, mode %3); ask the "
                          "administrator of this computer for access")
        .arg(userName(status.st_uid), group)
        .arg(status.st_mode & 0777, 3, 8, QLatin1Char('0'));
#else
    Q_UNUSED(path);
    return QStringLiteral("ask the administrator of this computer for access");
#endif
}

QString permissionAdvice(const QString& path)
{
    return QStringLiteral("Permission denied on %1: %2.").arg(path, permissionRemedy(path));
}

QString openFailureText(const QString& name, const QString& device, int error,
                        const QString& errorText)
{
    if (device.isEmpty())
        return QStringLiteral("%1 maps to no serial device.").arg(name);
    const QString port = name == device ? device : QStringLiteral("%1 (%2)").arg(device, name);
    // The path is tested as well as the error number, so a device that has vanished is reported as
    // gone whatever error the port gave.
    if (error == QSerialPort::DeviceNotFoundError || !QFileInfo::exists(device))
        return QStringLiteral("%1 is not there: the device has gone or is not plugged in.")
            .arg(port);
    if (error == QSerialPort::PermissionError) {
        // Qt reports PermissionError both for missing rights and for a port another program holds;
        // the access test separates the two.
        if (describeDevices({device}).first().access == SerialDevice::Access::PermissionDenied)
            return permissionAdvice(device);
        return QStringLiteral("%1 is in use by another program; close that program and try "
                              "again.")
            .arg(port);
    }
    return QStringLiteral("Cannot open %1: %2").arg(port, errorText);
}

bool isAccessRefusal(int error)
{
    return error == QSerialPort::PermissionError;
}

} // namespace vyx
