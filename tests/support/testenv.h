// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vyx::test {

// A private HOME, XDG_CONFIG_HOME and XDG_DATA_HOME for the life of the object, so a test never
// reads or writes a real user's documents or settings.
class TestHome
{
public:
    TestHome();
    ~TestHome();

    QString path() const { return m_dir.path(); }
    QString configDir() const;
    QString dataDir() const;
    QString documentsDir() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
    QByteArray m_oldData;
};

// A file's bytes, or "(missing)" when it cannot be read, so that a comparison
// names the problem.
QByteArray readFileBytes(const QString& path);
// Writes `bytes` to `path`, failing the running test when it cannot.
void writeFileBytes(const QString& path, const QByteArray& bytes);

// Counts how often a file is written or replaced (another file renamed into its
// place), from the kernel's notices of its folder, which must exist. They are
// queued as the writes happen and read afterwards: no waiting involved.
class FileWrites
{
public:
    explicit FileWrites(const QString& path);
    ~FileWrites();
    FileWrites(const FileWrites&) = delete;
    FileWrites& operator=(const FileWrites&) = delete;

    // The writes since the last call; -1 when the folder cannot be watched.
    int take();

private:
    int m_fd = -1;
    QByteArray m_name;
};

// A built program of the project, from the build tree the test runs in.
QString builtProgram(const QString& relativePath);

} // namespace vyx::test
