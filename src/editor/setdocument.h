// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/diskfile.h"
#include "model/pageset.h"
#include "shell/settings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

namespace vyx {

class Messages;

// The page set as a document: the set file it came from or was last saved to,
// the page file of each of the twelve slots, and the history of their changes.
// The Pages window is a view of it. Every change of the slots is one undo step.
// The set is modified when the history is away from where it was last opened
// or saved, or when the set file on disk now holds another set than the one
// shown. It follows its file: changed by another program, it is read again
// when nothing here is unsaved, and asked about otherwise.
class SetDocument : public QObject
{
    Q_OBJECT
public:
    SetDocument(Settings settings, Messages& messages, QObject* parent = nullptr);

    const PageSet& set() const { return m_set; }
    // Absolute; empty for a set never saved or opened.
    QString fileName() const { return m_fileName; }
    // "comp.vyxset", or "New set".
    QString displayName() const;
    bool isModified() const { return !m_history.isClean() || m_differsFromDisk; }
    QUndoStack& history() { return m_history; }
    // The slot (0 to 11) whose page file is `path`, -1 when none is.
    int slotOf(const QString& path) const;

    // The set last opened or saved, read again at start without a word; one
    // gone since is simply not opened.
    void openLast();
    void newSet();
    // A set file that cannot be read leaves the set as it was and says why.
    bool open(const QString& path);
    // Writes to the set's own file; false, writing nothing, when it has none.
    bool save();
    // Through the safe writer; on failure the set stays modified and says why.
    // Over its own file changed by another program only when the user agrees.
    bool saveAs(const QString& path);
    // Compares the set file as it is now with the set: another program's set is
    // read when nothing here is unsaved, and asked about otherwise.
    void followDisk();
    // Looks at the set file again soon (the window came to the front).
    void lookAtDisk() { m_disk.lookAgain(); }

    // One undo step each.
    void setSlotFile(int slot, const QString& path);
    void emptySlot(int slot);
    void swapSlots(int from, int to);
    // Page files into `slot` and then into the next empty slots, in name
    // order; files that find no empty slot are left out. The number placed.
    int fill(int slot, QStringList paths);
    // The empty slots from the folder's page files (*.dat), in name order.
    int fillFromFolder(const QString& folder);

signals:
    // The file name or the modified state changed.
    void changed();
    // The page files of these slots changed: a new set, an edit, an undo.
    void slotsChanged(const QList<int>& changedSlots);

private:
    friend class SlotsCommand;
    // Puts `pages` in place and says which slots changed.
    void setPages(const std::array<QString, SET_SLOTS>& pages);
    void edit(const std::array<QString, SET_SLOTS>& pages, const QString& text);
    // Reads a set file and keeps the bytes the set came from.
    bool readSetFile(const QString& path, PageSet& set, QByteArray& bytes, QString* error) const;
    // `bytes`: the set file as read, for comparing it with the disk later.
    void replaceSet(const PageSet& set, const QString& fileName, const QByteArray& bytes);
    void setDiffersFromDisk(bool differs);

    Settings m_settings;
    Messages& m_messages;
    PageSet m_set;
    QString m_fileName;
    QUndoStack m_history;
    DiskFile m_disk;
    // The set on disk is not the set shown, whatever the history says.
    bool m_differsFromDisk = false;
};

} // namespace vyx
