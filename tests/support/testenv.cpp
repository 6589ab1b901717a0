// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace vyx::test {

// Gives tests a private environment and ways to look at files from outside the code under test.
// One class points the home and XDG variables into a temporary folder and puts the old values back
// when it is destroyed, so it must exist before the tested code reads them. Another counts
// finished writes to one file through inotify, and small helpers read and write whole files or
// locate built programs.
TestHome::TestHome()
    : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
      m_oldData(qgetenv("XDG_DATA_HOME"))
{
    QDir(m_dir.path()).mkpath(QStringLiteral(".config"));
    qputenv("HOME", m_dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configDir().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataDir().toLocal8Bit());
}

TestHome::~TestHome()
{
    qputenv("HOME", m_oldHome);
    // qgetenv() returns an empty array for an unset variable too, so an empty old value is
    // restored by unsetting.
    if (m_oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    if (m_oldData.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_oldData);
}

QString TestHome::dataDir() const
{
    return m_dir.path() + QStringLiteral("/.local/share");
}

QString TestHome::configDir() const
{
    return m_dir.path() + QStringLiteral("/.config");
}

QString TestHome::documentsDir() const
{
    return m_dir.path() + QStringLiteral("/Documents");
}

FileWrites::FileWrites(const QString& path)
    : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      m_name(QFile::encodeName(QFileInfo(path).fileName()))
{
    // The folder is watched, not the file: a rename puts a new inode in place, and a watch on the
    // old file would not follow it.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (m_fd >= 0 &&
        ::inotify_add_watch(m_fd, folder.constData(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
        ::close(m_fd);
        // From here on -1 marks a counter without a watch, which take() reports and the destructor
        // skips.
        m_fd = -1;
    }
}

FileWrites::~FileWrites()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int FileWrites::take()
{
    if (m_fd < 0)
        return -1;
    int writes = 0;
    alignas(inotify_event) char buffer[4096];
    // The descriptor is non-blocking, so read() fails once the queue is empty and that ends the
    // loop.
    for (ssize_t size; (size = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && m_name == event->name)
                ++writes;
            // Events vary in length: the name follows the fixed header and len counts its padding,
            // so both are skipped to reach the next event.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return writes;
}

QString builtProgram(const QString& relativePath)
{
    return QString::fromLocal8Bit(qgetenv("VYX_BUILD_DIR")) + QLatin1Char('/') + relativePath;
}

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace vyx::test
