// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/savetarget.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vyx {

namespace {

void fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

bool openForReplacing(QSaveFile& file, QString* error, TargetName name)
{
    // QFileInfo follows symbolic links: a link to a regular file is written
    // through, as QSaveFile does.
    const QFileInfo target(file.fileName());
    if (name == TargetName::OwnedByProgram && target.isSymLink()) {
        fail(error, QStringLiteral("it is a symbolic link; it was not replaced"));
        return false;
    }
    if (target.exists() && !target.isFile()) {
        fail(error, QStringLiteral("it exists and is not a regular file; it was not replaced"));
        return false;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        fail(error, file.errorString());
        return false;
    }
    return true;
}

// Some file systems report a full disk only when the data reach it; commit()
// syncs too but ignores what the sync says.
bool syncToDisk(QSaveFile& file, QString* error)
{
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && (errno == ENOSPC || errno == EDQUOT || errno == EIO)) {
        fail(error, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
#else
    Q_UNUSED(file);
    Q_UNUSED(error);
#endif
    return true;
}

// The rename that replaced the file is durable only once its folder is on
// disk too; until then a power cut may bring the old file back.
void syncFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
#else
    Q_UNUSED(path);
#endif
}

} // namespace

bool commitWhole(QSaveFile& file, QString* error)
{
    QString reason;
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
    } else if (!file.flush()) {
        // A write cut short carries no reason of its own; the next one, of
        // what is left, fails with the system's (a full disk).
        file.flush();
        reason = file.errorString();
    } else if (syncToDisk(file, &reason)) {
        if (file.commit()) {
            syncFolder(file.fileName());
            return true;
        }
        reason = file.errorString();
    }
    fail(error, reason);
    file.cancelWriting();
    return false;
}

bool replaceFile(const QString& path, const WriteContent& write, QString* error, TargetName name)
{
    QSaveFile file(path);
    if (!openForReplacing(file, error, name))
        return false;
    QString reason;
    if (!write(file, &reason)) {
        // A write that hit the full disk says so in the file's own error.
        fail(error, file.error() != QFileDevice::NoError ? file.errorString() : reason);
        file.cancelWriting();
        return false;
    }
    return commitWhole(file, error);
}

bool replaceFile(const QString& path, QByteArrayView bytes, QString* error, TargetName name)
{
    return replaceFile(
        path,
        [bytes](QIODevice& device, QString* reason) {
            if (device.write(bytes.data(), bytes.size()) == bytes.size())
                return true;
            *reason = device.errorString();
            return false;
        },
        error, name);
}

bool openRegularFile(QFile& file, QString* error)
{
    const QString notRegular = QStringLiteral("it is not a regular file");
    // The system would read the name only up to the NUL: another file.
    if (file.fileName().contains(QChar(0))) {
        fail(error, QStringLiteral("its name holds a NUL character"));
        return false;
    }
#ifdef Q_OS_UNIX
    // Opened without blocking and examined through the same descriptor, so the
    // name cannot turn into a pipe between the test and the open. It stays
    // non-blocking: a "regular" file of the kernel's (/proc/kmsg) would
    // otherwise wait in read() for what it has to say.
    const int fd =
        ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail(error, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        fail(error, notRegular);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(error, file.errorString());
        return false;
    }
    return true;
#else
    if (QFileInfo::exists(file.fileName()) && !QFileInfo(file.fileName()).isFile()) {
        fail(error, notRegular);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, file.errorString());
        return false;
    }
    return true;
#endif
}

} // namespace vyx
