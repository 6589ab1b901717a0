// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/diskfile.h"

#include "model/messages.h"
#include "model/savetarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <utility>

namespace vyx {

namespace {

// Several notices make one look: a safe writer's file, then its rename.
constexpr int SettleMs = 20;

QString changedQuestion(const QString& name)
{
    return DiskFile::tr("%1 was changed by another program, and the changes made here are not "
                        "saved. Keep the changes made here, or load the file as it is now?")
        .arg(name);
}

QString overwriteQuestion(const QString& name)
{
    return DiskFile::tr("%1 was changed by another program since it was opened or saved here. "
                        "Write the version shown here over it?")
        .arg(name);
}

} // namespace

DiskFile::DiskFile(qint64 maxBytes, QObject* parent) : QObject(parent), m_maxBytes(maxBytes)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &DiskFile::settled);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DiskFile::lookAgain);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DiskFile::lookAgain);
    // Back from another program: a network folder sends no notice.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        lookAgain();
                });
}

void DiskFile::setKnown(const QString& path, const QByteArray& bytes)
{
    m_path = path;
    m_known = bytes;
    m_asked.reset();
    watch();
}

std::optional<QByteArray> DiskFile::read(const QString& path) const
{
    QFile file(path);
    if (!openRegularFile(file, nullptr) || file.size() > m_maxBytes)
        return std::nullopt;
    QByteArray bytes = file.read(m_maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > m_maxBytes)
        return std::nullopt;
    return bytes;
}

DiskFile::Step DiskFile::follow(bool modified,
                                const std::function<Content(const QByteArray&)>& content,
                                Messages& messages, const QString& name)
{
    if (m_path.isEmpty())
        return Step::Same;
    const std::optional<QByteArray> now = read(m_path);
    if (now == m_known) {
        m_asked.reset();
        return Step::Same;
    }
    // Gone or not the document's kind: what is shown is all there is.
    const Content version = now ? content(*now) : Content::Unusable;
    if (version == Content::Unusable)
        return Step::KeepShown;
    if (version == Content::AsShown) {
        m_known = *now;
        m_asked.reset();
        return Step::TakeAsSaved;
    }
    if (!modified)
        return Step::Load;
    if (m_asked == now)
        return Step::KeepShown;
    m_asked = now;
    // The box runs the event loop: notices meanwhile are looked at after it.
    m_following = true;
    const Messages::DiskAnswer answer = messages.askAboutChangedFile(changedQuestion(name));
    m_following = false;
    if (std::exchange(m_pending, false))
        m_settle.start();
    return answer == Messages::DiskAnswer::LoadFile ? Step::Load : Step::KeepShown;
}

bool DiskFile::mayWriteOver(Messages& messages, const QString& name) const
{
    // Gone, or no file at all (a folder took its name): nothing of another
    // program's is lost, and the writer says what it refuses.
    if (m_path.isEmpty() || !QFileInfo(m_path).isFile() || read(m_path) == m_known)
        return true;
    return messages.confirm(overwriteQuestion(name));
}

void DiskFile::lookAgain()
{
    if (!m_path.isEmpty())
        m_settle.start();
}

void DiskFile::settled()
{
    if (m_following) {
        m_pending = true;
        return;
    }
    // A file replaced by a rename is watched anew.
    watch();
    emit mayHaveChanged();
}

void DiskFile::watch()
{
    QStringList wanted;
    // The folder too: a file replaced by a rename, or made anew, shows only there.
    for (const QString& path : {m_path, QFileInfo(m_path).absolutePath()}) {
        if (!m_path.isEmpty() && QFileInfo::exists(path))
            wanted << path;
    }
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList gone;
    for (const QString& path : watched) {
        if (!wanted.contains(path))
            gone << path;
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    QStringList added;
    for (const QString& path : std::as_const(wanted)) {
        if (!watched.contains(path))
            added << path;
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

} // namespace vyx
