// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/lockfile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace vyx {

namespace {

// Where QLockFile, and this file, take a stale lock over: beside the lock.
const QString RemovalGuard = QStringLiteral(".rmlock");
constexpr int TrySliceMs = 50;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Empty when nothing or a regular file lies at `path`; otherwise what does,
// named: QLockFile would open it to read a holder, and a named pipe would hold
// that open for ever. Links are not followed, since QLockFile never makes one.
QString notALockFile(const QString& path)
{
    QString kind;
#ifdef Q_OS_UNIX
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    kind = S_ISFIFO(status.st_mode)                             ? QStringLiteral("a named pipe")
           : S_ISDIR(status.st_mode)                            ? QStringLiteral("a folder")
           : S_ISLNK(status.st_mode)                            ? QStringLiteral("a symbolic link")
           : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? QStringLiteral("a device")
           : S_ISSOCK(status.st_mode)                           ? QStringLiteral("a socket")
                                                                : QStringLiteral("no regular file");
#else
    const QFileInfo info(path);
    if (!info.isSymLink() && (!info.exists() || info.isFile()))
        return {};
    kind = info.isSymLink() ? QStringLiteral("a symbolic link")
           : info.isDir()   ? QStringLiteral("a folder")
                            : QStringLiteral("no regular file");
#endif
    return QStringLiteral("its lock file %1 is %2, not a regular file; remove it and try again")
        .arg(shown(path), kind);
}

// Whether the lock's file has a holder that cannot be read and is old enough
// to be given up. Only asked of a regular file.
bool unreadableAndOld(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (lock.getLockInfo(&pid, &host, &program))
        return false;
    const QFileInfo info(lock.fileName());
    if (!info.exists())
        return false;
    // Either way: a time in the future is no sign of a live holder either.
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    return std::abs(age) > UNREADABLE_LOCK_GRACE_MS;
}

// Removes a lock whose holder cannot be read. Two processes must not both
// remove it, or the second would remove the lock the first had just made: as
// QLockFile does for a stale lock, the removal runs under a second lock and
// looks again.
bool giveUpUnreadable(QLockFile& lock)
{
    if (!unreadableAndOld(lock))
        return false;
    QLockFile guard(lock.fileName() + RemovalGuard);
    if (!guard.tryLock(0))
        return false;
    return notALockFile(lock.fileName()).isEmpty() && unreadableAndOld(lock) &&
           lock.removeStaleLockFile();
}

} // namespace

LockAttempt takeLockFile(QLockFile& lock, int waitMs, const std::function<bool()>& stop)
{
    using Outcome = LockAttempt::Outcome;
    const QString path = lock.fileName();
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        for (const QString& file : {path, path + RemovalGuard}) {
            const QString problem = notALockFile(file);
            if (!problem.isEmpty())
                return {Outcome::Refused, problem};
        }
        if (lock.tryLock(0))
            return {Outcome::Taken, {}};
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            break;
        case QLockFile::PermissionError:
            return {Outcome::Refused,
                    QStringLiteral("no permission to make its lock file %1").arg(shown(path))};
        default:
            return {Outcome::Refused,
                    QStringLiteral("its lock file %1 cannot be made").arg(shown(path))};
        }
        if (giveUpUnreadable(lock))
            continue;
        if (stop && stop())
            return {Outcome::Stopped, {}};
        if (deadline.hasExpired())
            return {Outcome::Held, {}};
        QThread::msleep(TrySliceMs);
    }
}

QString lockHolder(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!notALockFile(lock.fileName()).isEmpty() || !lock.getLockInfo(&pid, &host, &program))
        return QStringLiteral("a holder that cannot be read");
    return QStringLiteral("%1, process %2 on %3")
        .arg(program.isEmpty() ? QStringLiteral("a program") : program)
        .arg(pid)
        .arg(host.isEmpty() ? QStringLiteral("this computer") : host);
}

} // namespace vyx
