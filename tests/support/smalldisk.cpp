// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/smalldisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace vyx::test {

namespace {

// Mounts a small tmpfs over a temporary folder, so that code under test meets a disk that really
// is full or read-only. The constructor either mounts it or leaves a reason in m_problem, and
// m_mounted tells the destructor whether there is anything to unmount. Filling and releasing share
// this one file name, so releasing gives back exactly the filler's space.
const QString Filler = QStringLiteral("filler");

} // namespace

SmallDisk::SmallDisk()
{
    if (::geteuid() != 0) {
        m_problem = QStringLiteral("mounting a small tmpfs needs root");
        return;
    }
    const int status =
        QProcess::execute(QStringLiteral("mount"),
                          {"-t", "tmpfs", "-o", "size=64k,mode=0755", "tmpfs", m_dir.path()});
    if (status != 0)
        m_problem = QStringLiteral("mount -t tmpfs failed here (no mount permission)");
    else
        m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // The destructor body runs before m_dir is destroyed, so the unmount comes before
    // QTemporaryDir removes the folder.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
}

bool SmallDisk::fill() const
{
    QFile filler(filePath(Filler));
    // Unbuffered, so that a full disk shows in the result of write() itself and ends the loops
    // below.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    // What is left is less than a block; it goes byte by byte.
    while (filler.write("f", 1) == 1) {
    }
    return filler.error() != QFileDevice::NoError && filler.size() > 0;
}

bool SmallDisk::release() const
{
    return QFile::remove(filePath(Filler));
}

QStringList SmallDisk::files() const
{
    return QDir(path()).entryList(QDir::Files);
}

bool SmallDisk::makeReadOnly() const
{
    return QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", m_dir.path()}) == 0;
}

} // namespace vyx::test
