// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

namespace vyx {

class Messages;

// A document's own file against the bytes the document last read from it or
// wrote to it: whether another program changed it since. The page's document
// and the set's document follow one rule with it: with nothing unsaved the
// file's version is taken; with unsaved changes the user is asked, once for
// each version of the file; a file gone or unusable leaves what is shown, which
// then differs from the disk; and nothing is written over a changed file
// without asking.
class DiskFile : public QObject
{
    Q_OBJECT
public:
    // A file read whole, never larger than `maxBytes`.
    explicit DiskFile(qint64 maxBytes, QObject* parent = nullptr);

    // What the document takes a version of the file on disk for.
    enum class Content
    {
        Unusable, // not a file of the document's kind
        AsShown,  // what the document shows, unsaved changes and all
        Other
    };
    // What the document is to do after follow().
    enum class Step
    {
        Same,        // the file is as last read or written
        TakeAsSaved, // the file holds what is shown: it is now saved
        Load,        // read the file's version
        KeepShown    // keep what is shown, which now differs from the file
    };

    // The document's file, just read or written as `bytes`; an empty path: none.
    void setKnown(const QString& path, const QByteArray& bytes);
    QString path() const { return m_path; }
    // The bytes of the file at `path` now; nothing when it is gone, not a
    // regular file, too large or unreadable.
    std::optional<QByteArray> read(const QString& path) const;

    // Compares the file as it is now with the bytes known and says what the
    // document does; asks `messages` when the document is `modified` and the
    // file holds another version it has not asked about yet. `content` tells
    // the document's view of a version.
    Step follow(bool modified, const std::function<Content(const QByteArray&)>& content,
                Messages& messages, const QString& name);
    // Before the document writes its own file: true when the file is as last
    // read or written, or no regular file is there, or the user agrees to
    // write over it.
    bool mayWriteOver(Messages& messages, const QString& name) const;
    // Look again soon, as when a notice came: the window came to the front.
    void lookAgain();

signals:
    // The file may have changed: the document calls follow().
    void mayHaveChanged();

private:
    void watch();
    void settled();

    qint64 m_maxBytes;
    QString m_path;
    QByteArray m_known;
    // The version of the file the user was last asked about.
    std::optional<QByteArray> m_asked;
    QFileSystemWatcher m_watcher;
    // Changes on disk come in bursts (a safe writer's file, then its rename).
    QTimer m_settle;
    bool m_following = false;
    bool m_pending = false;
};

} // namespace vyx
