// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/devicelink.h"
#include "link/upload.h"
#include "model/instrumentrecord.h"
#include "model/pageset.h"
#include "render/setsheet.h"
#include "shell/instrumentrecords.h"
#include "shell/settings.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QMimeData;
class QPushButton;

namespace vyx {

class Document;
class Messages;
class PagesWindow;
class SetDocument;
class ToolWindowPlace;
class UploadJob;

// How the last upload of the Pages window left a slot, shown on its tile.
enum class SlotOutcome
{
    None,
    Written,
    WrittenInPart,
    NotTouched
};

// One slot of the set: its number and name, the page at half size, the file
// name and what the slot's state is. Dragged onto another tile it swaps the
// two; page files dropped on it from a file manager fill it. From the keys:
// Tab and the arrow keys go from tile to tile, Enter opens the slot's page,
// the Menu key and Shift+F10 open its menu.
class SlotTile : public QWidget
{
    Q_OBJECT
public:
    SlotTile(PagesWindow& window, int slot);
    int slot() const { return m_slot; }
    // The lines under the picture, as shown.
    QString fileLine() const { return m_fileLine; }
    QString stateLine() const { return m_stateLine; }
    // `stateLine` may hold two lines: whether the page is open in the designer,
    // then the slot's state, or the state and why. `stateHint` explains the
    // state in its tool tip.
    void setContent(const QImage& halfPicture, const QString& fileLine, const QString& stateLine,
                    const QString& stateHint);
    // The last upload's outcome, in words over the picture: "written in part".
    void setOutcome(SlotOutcome outcome);
    SlotOutcome outcome() const { return m_outcome; }

    // The slot a drag from a tile carries, -1 for anything else.
    static int draggedSlot(const QMimeData* data);
    // The page files a drag from a file manager carries, in the order given.
    static QStringList draggedPageFiles(const QMimeData* data);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showMenu(QPoint globalAt);
    // Its name to a screen reader: what it shows, in the order shown.
    void describe();

    PagesWindow& m_window;
    int m_slot;
    QImage m_picture;
    QString m_fileLine;
    QString m_stateLine;
    SlotOutcome m_outcome = SlotOutcome::None;
    QPoint m_pressedAt;
};

// The instrument as one project: a view of the page set's document, with the
// twelve slots as tiles read from disk and what the instrument holds in each.
// It follows the disk: a page file rewritten or deleted elsewhere, the set file
// or an instrument's record changed by another program show at once. Pages are
// opened through the page's document, so its unsaved-changes question is the
// one asked; uploads run in the upload job.
class PagesWindow : public QWidget
{
    Q_OBJECT
public:
    enum class UnsavedAnswer
    {
        AsShown,
        AsSaved,
        Cancel
    };
    // File choices and the one question of its own, replaceable by tests.
    struct Dialogs
    {
        std::function<QString(const QString& folder)> openSet;
        std::function<QString(const QString& folder, const QString& name)> saveSet;
        std::function<QString(const QString& folder)> choosePage;
        std::function<QString(const QString& folder)> chooseFolder;
        std::function<UnsavedAnswer(const QString& question)> unsavedPage;
    };

    PagesWindow(SetDocument& set, Document& document, UploadJob& job, Messages& messages,
                Settings settings, QWidget* parent = nullptr);

    Dialogs& dialogs() { return m_dialogs; }
    SetDocument& setDocument() { return m_set; }
    const PageSet& pageSet() const;
    QString setFile() const;
    bool isSetModified() const;
    SlotTile* tile(int slot) const { return m_tiles[slot]; }
    // The record shown: the instrument last connected on the port an upload
    // will use (on any port for Autosearch); empty when none has been.
    const InstrumentRecord& record() const { return m_record; }

    // Shows it beside `mainWindow`, or where it was last left; hides it when shown.
    void toggle(const QWidget* mainWindow);

    // The set's own commands; false when nothing changed (cancelled, or failed
    // with a message).
    bool newSet();
    bool openSet(const QString& path);
    bool saveSet();
    bool saveSetAs(const QString& path);
    // True when the set may be replaced: it is saved, or the user says Save
    // (and it is saved) or Discard.
    bool maySetGo();

    void setSlotFile(int slot, const QString& path);
    void emptySlot(int slot);
    void swapSlots(int from, int to);
    // Page files dropped on a tile: that slot and the next empty ones.
    void dropPageFiles(int slot, const QStringList& paths);
    // Double-click: the slot's page into the designer.
    void openSlot(int slot);
    void chooseSlotFile(int slot);
    void fillFromFolder();
    void showSlotInFileManager(int slot);

    // What "Upload all" and "Upload changed" would send, read from disk now,
    // with the question for the page open in the designer with unsaved
    // changes; nothing when cancelled or when a page cannot be sent (said in a
    // box naming every such slot).
    std::optional<SetUpload> planUpload();
    void upload(UploadChoice choice);
    // A connection or upload runs: no second one may start from here.
    void setUploadEnabled(bool enabled);

    // Reads the slots' page files and the record again and redraws what changed.
    void refresh();
    // "Upload to COM5 (/dev/ttyUSB1)", as shown.
    QString targetText() const;

signals:
    void openRequested(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Page files dropped beside the tiles fill the empty slots.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildButtons(QHBoxLayout* bar);
    void buildShortcuts();
    void showTile(int slot);
    void showTitle();
    void showTarget();
    void slotsChanged(const QList<int>& changedSlots);
    // Watches the set file, the page files, their folders and the records.
    void watchFiles();
    void loadRecord();
    void uploadRunning(bool running);
    void pageStarted(const PageUpload& page, int ordinal, int count);
    void uploadFinished(const DeviceLink::UploadReport& report);
    QString folder() const;

    SetDocument& m_set;
    Document& m_document;
    UploadJob& m_job;
    Messages& m_messages;
    Settings m_settings;
    ToolWindowPlace* m_place;
    InstrumentRecords m_records;
    Dialogs m_dialogs;
    std::array<SlotPage, SET_SLOTS> m_pages;
    std::array<SlotTile*, SET_SLOTS> m_tiles{};
    std::array<QString, SET_SLOTS> m_progress;
    InstrumentRecord m_record;
    QFileSystemWatcher m_watcher;
    // Changes on disk come in bursts (a safe writer's file, then its rename).
    QTimer m_diskChanged;
    bool m_uploading = false; // an upload of this window runs
    QLabel* m_target = nullptr;
    QLabel* m_instrument = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_uploadAll = nullptr;
    QPushButton* m_uploadChanged = nullptr;
    QPushButton* m_abort = nullptr;
};

// "thermal.dat (slot 1) has unsaved changes: upload as shown / upload as saved / cancel".
QString unsavedPageQuestion(const QString& name, int slotNumber);

} // namespace vyx
