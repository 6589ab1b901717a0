// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/devicelink.h"
#include "model/instrumentrecord.h"
#include "model/pageset.h"
#include "render/setsheet.h"
#include "shell/settings.h"

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QMimeData;
class QPushButton;

namespace vyx {

class Document;
class Messages;
class PagesWindow;

// One slot of the set: its number and name, the page at half size, the file
// name and what the slot's state is. Dragged onto another tile it swaps the two.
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
    // then the slot's state.
    void setContent(const QImage& halfPicture, const QString& fileLine, const QString& stateLine);

    // The slot a drag from a tile carries, -1 for anything else.
    static int draggedSlot(const QMimeData* data);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    PagesWindow& m_window;
    int m_slot;
    QImage m_picture;
    QString m_fileLine;
    QString m_stateLine;
    QPoint m_pressedAt;
};

// The instrument as one project: a page set's twelve slots as tiles beside the
// main window, with what the instrument last connected holds in each. Pages are
// opened through the document, so its unsaved-changes question is the one asked;
// uploads are handed to the window that owns the device link.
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
        std::function<UnsavedAnswer(const QString& question)> unsavedPage;
    };

    PagesWindow(Document& document, Messages& messages, Settings settings,
                QWidget* parent = nullptr);

    Dialogs& dialogs() { return m_dialogs; }
    const PageSet& pageSet() const { return m_set; }
    QString setFile() const { return m_setFile; }
    bool isSetModified() const { return m_setModified; }
    SlotTile* tile(int slot) const { return m_tiles[slot]; }
    const InstrumentRecord& record() const { return m_record; }

    // Shows it beside `mainWindow`, or where it was last left; hides it when shown.
    void toggle(const QWidget* mainWindow);

    // The set's own commands; false when nothing changed (cancelled, or failed
    // with a message).
    bool newSet();
    bool openSet(const QString& path);
    bool saveSet();
    bool saveSetAs(const QString& path);
    // True when the set may be replaced: saved, or the user says Yes.
    bool maySetGo();

    void setSlotFile(int slot, const QString& path);
    void emptySlot(int slot);
    void swapSlots(int from, int to);
    // Double-click: the slot's page into the designer.
    void openSlot(int slot);
    void chooseSlotFile(int slot);
    void showSlotInFileManager(int slot);

    // "Upload all" and "Upload changed": the set's pages, with the question for
    // the page open in the designer with unsaved changes.
    void upload(UploadChoice choice);
    // A connection or upload runs elsewhere: no second one may start.
    void setUploadEnabled(bool enabled);

    // What the instrument last connected holds; its serial number and model shown.
    void showRecord(const InstrumentRecord& record);
    // A slot being written: bytes acknowledged so far.
    void showSlotProgress(int slotNumber, int bytes, int total);
    // Reads the set's page files again and redraws every tile.
    void refresh();

signals:
    void openRequested(const QString& path);
    void uploadRequested(const QList<vyx::PageUpload>& pages, vyx::UploadChoice choice);

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showTile(int slot);
    void showTitle();
    void changeSet();
    QString folder() const;

    Document& m_document;
    Messages& m_messages;
    Settings m_settings;
    Dialogs m_dialogs;
    PageSet m_set;
    QString m_setFile;
    bool m_setModified = false;
    std::array<SlotPage, SET_SLOTS> m_pages;
    std::array<SlotTile*, SET_SLOTS> m_tiles{};
    std::array<QString, SET_SLOTS> m_progress;
    InstrumentRecord m_record;
    QLabel* m_instrument = nullptr;
    QPushButton* m_uploadAll = nullptr;
    QPushButton* m_uploadChanged = nullptr;
};

// "thermal.dat (slot 1) has unsaved changes: upload as shown / upload as saved / cancel".
QString unsavedPageQuestion(const QString& name, int slotNumber);

} // namespace vyx
