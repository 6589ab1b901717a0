// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/controldragobject.h"
#include "editor/document.h"
#include "model/page.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QMimeData;

namespace vyx {

class Messages;
class PropertyPanel;
struct PanelContent;
struct SampleName;
struct TInstrugraph;

// Messages of placing and deleting, texts exact.
extern const QString FIELD_LIMIT_REACHED;
extern const QString TEXT_LIMIT_REACHED;
extern const QString ONE_ITEM_PER_TYPE;
extern const QString TEXT_TOO_LONG;
extern const QString TEXT_TOO_WIDE_ON_DROP;
extern const QString TEXT_TOO_WIDE_ON_DOUBLE_CLICK;
extern const QString TEXT_SHOWS_NOTHING;
extern const QString TEXT_NOT_STORABLE;
extern const QString FREE_TEXT_CAPTION;
extern const QString FREE_TEXT_PROMPT;
extern const QString DELETE_CONFIRMATION; // "Delete %1?", the item's title

// The page editor: placing palette samples, selecting, moving and resizing
// items with the mouse and the keys, the property panel's handlers, the item
// menu and the history of edits. It works in page pixels; the views (the page
// canvas, a magnifier) turn their events into page pixels, hand them over and
// show the cursor the editor asks for. Every edit is a command on the
// document's undo stack.
class PageEditor : public QObject
{
    Q_OBJECT
public:
    // The grab zone of the map and the thermal assist: Width - X < 15 and
    // Height - Y < 15 in the item's own pixels.
    static constexpr int GRAB_ZONE = 15;
    // A press starts moving or resizing only once the pointer has gone this far
    // (page pixels, along both axes together), so a click never nudges an item.
    static constexpr int DRAG_THRESHOLD = 3;

    PageEditor(Document& document, const SampleSource& samples, Messages& messages,
               PropertyPanel& panel, QObject* parent = nullptr);
    ~PageEditor() override;

    Document& document() const { return m_document; }
    Page& page() const { return m_page; }
    PageItem* SelectedVF() const { return m_page.selected(); }

    // Placing from the palette. A view's drag of a sample runs between
    // StartDrag and EndDrag.
    void StartDrag(const Sample& sample, QPoint hotSpot);
    bool VyxPageDragOver(const TControlDragObject& source, QPoint at);
    void VyxPageDragDrop(const TControlDragObject& source, QPoint at);
    void EndDrag();
    void GenericOnDblClick(const Sample& sample);
    // A double-click on a placed free text asks for its words again, with the
    // placing rules; one undo step, the same name. False when `item` is no text.
    bool editText(PageItem& item);
    const TControlDragObject* dragObject() const { return FDragObject.get(); }

    // Ctrl+C puts the selected item on the clipboard; Ctrl+V places a copy on
    // this page at the same place, with the placing rules, as one undo step.
    void copySelected();
    void paste();

    // A view's drag events: the dragged sample as its data names it.
    bool dragMove(const QMimeData* data, QPoint at);
    bool drop(const QMimeData* data, QPoint at);

    // The mouse over the page, in page pixels.
    void VyxPageMouseDown(QPoint at, Qt::MouseButton button);
    void VyxPageMouseMove(QPoint at);
    void VyxPageMouseUp(QPoint at, Qt::MouseButton button);
    void VyxPageMouseLeave();
    // Ends a move or resize in progress as the left button's release does (the
    // clamps, one undo step): for a view that loses the pointer mid-drag (focus
    // gone, window hidden, a modal box or a menu opened).
    void finishGesture();
    // Escape: puts the item back where the press found it, records nothing.
    // False when no button was held.
    bool cancelGesture();
    // The cursor a view shows with the pointer at `at`.
    Qt::CursorShape cursorAt(QPoint at) const;

    // Selects the item, marks it on the page and fills the property panel.
    void Highlight(PageItem* item);
    // The topmost item under a page point, if any.
    PageItem* itemAt(QPoint at) const;
    // The item's caption (itemCaption) with its name: "Variometer (VF01)".
    QString title(const PageItem& item) const;

    // The property panel's change handlers.
    void SEXPosChange(int value);
    void SEYPosChange(int value);
    void SEwdtChange(int value);
    void SEhgtChange(int value);
    void chkreverseClick(bool checked);
    void rgborderSelectionChanged(int index);
    void rglabelSelectionChanged(int index);
    void rgsizeSelectionChanged(int index);

    // The item menu: delete (confirmed), bring to front, send to back. They act
    // on the selected item, whichever item the menu was opened over.
    void deleteSelected();
    void bringSelectedToFront();
    void sendSelectedToBack();
    QMenu* itemMenu() const { return m_itemMenu.get(); }
    // The empty page's menu: undo and redo, naming what they would do.
    QMenu* pageMenu() const { return m_pageMenu.get(); }
    QMenu* contextMenuAt(QPoint at) const;
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    // The history's steps, except while the mouse holds an item.
    void undo();
    void redo();

    // Arrow keys nudge the selected item (Shift: 10 pixels), Delete deletes it,
    // Escape cancels a move or resize. False when the key is not the editor's.
    bool keyPress(int key, Qt::KeyboardModifiers modifiers);

    // Refills the panel after the page was loaded or its history moved.
    void showSelection();

private:
    // Placing.
    void placeSample(const Sample& sample, std::optional<QPoint> dropCorner);
    void placeGraphic(const Sample& sample, std::optional<QPoint> dropCorner, int number);
    void placeNumeric(int id, std::optional<QPoint> dropCorner, int number);
    void placeText(const SampleName& sample, std::optional<QPoint> dropCorner, int number);
    void place(NewItem item, int number, const QString& verb = QStringLiteral("Place"));
    // The first free field and text numbers; false, with the limit's message,
    // when either kind is full.
    bool freeNumbers(int& field, int& text);
    // A free text's digits other than its words.
    struct TextStyle
    {
        int size;
        int colour;
        int reserved3;
        int reserved6;
    };
    // Asks for a free text's words (starting from `current`) and checks them;
    // the item drawn from them at `corner`, pulled inside the page at the right
    // and bottom. Nothing when cancelled, empty or refused (with its message).
    std::optional<NewItem> askText(const TextStyle& style, QPoint corner, const QString& tooWide,
                                   const QString& current);
    // The one-per-instrument refusal, showing which item has the instrument.
    void refuseSecond(int instrumentId);
    std::optional<TControlDragObject> sourceOf(const QMimeData* data) const;
    bool takesDrop(const TControlDragObject& source, QPoint at);

    // Mouse editing.
    void startPress(PageItem& item, QPoint at);
    void moveStep(PageItem& item, QPoint delta);
    void resizeStep(PageItem& item, QPoint at);
    void endMove(PageItem& item);
    void endResize(PageItem& item);
    void resetGesture();
    bool receivesMoves(const PageItem* item) const;

    // Property handlers.
    PanelContent panelContent(const PageItem& item) const;
    void positionChange(Qt::Orientation axis, int value);
    void sizeChange(Qt::Orientation axis, int value);
    void moveTo(PageItem& item, QPoint to, bool mergeable = false);
    void resizeTo(PageItem& item, QSize to);
    void resizeTo(PageItem& item, QRect to);
    void changeDigits(const QString& what, int digitIndex, int value);
    PageItem* selectedNumericField() const;

    void buildMenus();
    // Selects the item of the step the history just ran.
    void historyMoved(int index);

    Document& m_document;
    // The document's page.
    Page& m_page;
    const SampleSource& m_samples;
    Messages& m_messages;
    PropertyPanel& m_panel;

    std::unique_ptr<TControlDragObject> FDragObject;

    bool m_inReposition = false;
    bool m_inResizing = false;
    // The pointer's previous page point while a button is held.
    QPoint OldPos;
    // Where and on what the button went down; the move or resize starts once
    // the pointer has left the threshold.
    QPoint m_pressAt;
    bool m_pressed = false;
    bool m_dragging = false;
    PageItem* m_captured = nullptr;
    QPoint m_startPos;
    QSize m_startSize;
    Qt::CursorShape m_screenCursor = Qt::ArrowCursor;

    // The history's index as last seen, to tell an undo from a redo.
    int m_historyIndex;

    std::unique_ptr<QMenu> m_itemMenu;
    std::unique_ptr<QMenu> m_pageMenu;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
};

// Where a mouse resize of the map or the thermal assist that asks for `wanted`
// ends: within the catalog's limits, then within the page (the map may go below
// its minimum there); a locked item stays square, the largest square that fits,
// and moves left or up when even the smallest does not fit at its place.
QRect resizeOutcome(const PageItem& item, const TInstrugraph& row, QSize wanted);
// The item's catalog position, FREE_POS on an axis the user may move it along.
QPoint catalogPosition(const PageItem& item);

} // namespace vyx
