// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/diskfile.h"
#include "model/page.h"
#include "shell/settings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <optional>

class QMimeData;

namespace vyx {

class Messages;

extern const QString PROGRAM_TITLE; // "Velmora VyxPages"
// The name of a page never saved or opened, in the language shown.
QString untitledName();

// The page as a document: the page itself, the page stream last read or
// written, the history of the page's edits, which file the page came from or
// was last saved to, whether it is saved, the folder last used and the recent
// files. The window title, Save, the uploader and the views ask it; none keeps
// a copy. Every open, save and discard of the page goes through here, so the
// unsaved-changes question and the messages are the same wherever the user
// starts them. It follows its file as the set's document does: changed by
// another program, the file's page is read again when nothing here is unsaved
// and asked about otherwise, and the page is modified while the file holds
// another page than the one shown.
class Document : public QObject
{
    Q_OBJECT
public:
    Document(Settings settings, Messages& messages, QObject* parent = nullptr);
    ~Document() override;

    Page& page() { return m_page; }
    const Page& page() const { return m_page; }
    // The bytes last read from a page file or written to one or to the
    // instrument; empty before any.
    const QByteArray& stream() const { return m_stream; }
    // Every edit of the page is a command here. `Modified` follows the history:
    // reaching its clean index (the page as last opened or saved) clears it,
    // leaving it sets it; steps that change only the stacking order count for
    // neither.
    QUndoStack& undoStack() { return m_undoStack; }
    // The page changed where the rules say so without a command (a position
    // the panel refused, an attribute set to the value it had).
    void markModified();
    // The page is what was just saved: the history's clean index.
    void markSaved();

    // The settings file the document keeps its folder and recent files in.
    Settings settings() const { return m_settings; }

    // The described page folder: where dialogs start when the last folder is gone.
    void setPageFolder(const QString& folder) { m_pageFolder = folder; }

    // The file the page came from or was last saved to; empty for a new page.
    QString fileName() const { return m_fileName; }
    // "thermal.dat", or "Untitled" for a new page.
    QString displayName() const;
    // "thermal.dat[*] — Velmora VyxPages": Qt puts the modified mark at "[*]".
    QString windowTitle() const;
    bool isModified() const;
    // Whether the page's file holds `stream` byte for byte now; false for a
    // page with no file. A cleared page or an edit keeps its file name but not
    // its content, and another program may have written the file since.
    bool fileHolds(const QByteArray& stream) const;
    // The page stream of the page as the designer shows it, unsaved edits
    // included; empty with the reason in `fault` when an item cannot be encoded.
    QByteArray streamAsShown(QString* fault) const;
    // The same, kept as the stream last written: what Start sends.
    QByteArray streamToSend(QString* fault);

    // The folder the open and save dialogs start in.
    QString dialogFolder() const;
    // The folder the save dialogs start in: the same, unless the user may not
    // write there (the installed examples): then the page folder.
    QString saveDialogFolder() const;
    // Most recent first; entries whose file is gone stay until they are chosen.
    QStringList recentFiles() const;

    // True when the page may be replaced: it is saved, or the user says Yes to
    // `question`.
    bool mayDiscard(const QString& question) const;

    // Loads a page file into the page. A file that is missing, unreadable or
    // corrupted leaves the page as it was and says so, naming the file; a
    // missing one also leaves the recent files.
    bool open(const QString& path);
    // Writes the page file through the page writer; on success the page is saved
    // and `path` becomes its file. On failure the page stays modified and the
    // message says why.
    bool saveAs(const QString& path);
    // Writes to the document's own file; false, writing nothing, when it has
    // none or when another program changed the file and the user does not
    // agree to write over it.
    bool save();
    // Compares the page file as it is now with the page: another program's
    // page is read when nothing here is unsaved, and asked about otherwise.
    void followDisk();
    // Writes the page's picture as `format` ("BMP", "PNG"); the page file and
    // its saved state are untouched.
    bool savePicture(const QString& path, const char* format);
    // Removes every item and forgets the history: no selection, not modified.
    // The page keeps its file.
    void ClearPage();
    // An empty new page.
    void clear();

signals:
    // The file name or the saved state changed.
    void changed();
    // The page was read from a file: opened, or the file's version taken.
    void pageReplaced();

private:
    void remember(const QString& path, bool recent);
    void setFileName(const QString& path);
    void historyMoved(int index);
    // Whether a step between the clean index and the current one changes the
    // file, or the file on disk holds another page.
    bool differsFromSaved() const;
    // Reads the page file into the page: a fresh history, the file as known.
    bool load(const QString& absolute);
    void setDiffersFromDisk(bool differs);

    Page m_page;
    QByteArray m_stream;
    // Declared after the page: its commands name the page's items.
    QUndoStack m_undoStack;
    Settings m_settings;
    Messages& m_messages;
    QString m_fileName;
    QString m_pageFolder;
    int m_historyIndex = 0;
    DiskFile m_disk;
    // The page file on disk is not the page shown, whatever the history says.
    bool m_differsFromDisk = false;
};

// The page file a drag from a file manager carries: its first local file, when
// that is a ".dat" file.
std::optional<QString> droppedPageFile(const QMimeData* data);

} // namespace vyx
