// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vyx::test {

// A 64 KiB tmpfs mounted for the life of the object: a really full disk for
// the writers, or a read-only one. Mounting needs root; problem() says why it could not be had.
class SmallDisk
{
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString problem() const { return m_problem; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Takes every block that is left, into the file "filler".
    bool fill() const;
    // Gives the filler's blocks back.
    bool release() const;
    // The regular files on it, by name.
    QStringList files() const;
    // Mounts it again read-only: a folder nobody may write, root included.
    bool makeReadOnly() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_problem;
};

} // namespace vyx::test
