// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/arrange.h"
#include "editor/changeattribute.h"
#include "editor/controldragobject.h"
#include "editor/document.h"
#include "editor/selection.h"
#include "editor/snapping.h"
#include "model/page.h"

#include <QKeyCombination>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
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

// Messages of placing and deleting, texts exact, in the language shown.
QString fieldLimitReached();
QString textLimitReached();
QString oneItemPerType();
QString textTooLong();
QString textTooWideOnDrop();
QString textTooWideOnDoubleClick();
QString textShowsNothing();
QString textNotStorable();
QString freeTextCaption();
QString freeTextPrompt();
QString deleteConfirmation(); // "Delete %1?", the item's title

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
    // Moving and resizing snap to a line this near, in pixels of the view
    // dragged in: a magnified view snaps finer in page pixels.
    static constexpr int SNAP_DISTANCE = 4;

    PageEditor(Document& document, const SampleSource& samples, Messages& messages,
               PropertyPanel& panel, QObject* parent = nullptr);
    ~PageEditor() override;

    Document& document() const { return m_document; }
    Page& page() const { return m_page; }
    // The primary item of the selection: the one the panel shows.
    PageItem* SelectedVF() const { return m_selection.primary(); }
    const Selection& selection() const { return m_selection; }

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

    // Ctrl+C puts the selected items on the clipboard; Ctrl+V places copies on
    // this page at the same places, with the placing rules, as one undo step.
    void copySelected();
    void paste();

    // A view's drag events: the dragged sample as its data names it.
    bool dragMove(const QMimeData* data, QPoint at);
    bool drop(const QMimeData* data, QPoint at);

    // The mouse over the page, in page pixels. Shift with the left button adds
    // an item to the selection or takes it out; from the empty page the left
    // button draws a rubber band that selects the items wholly inside it
    // (Shift: adds them).
    // `zoom`: screen pixels per page pixel in the view, for the snapping distance.
    // Alt held while moving or resizing suspends snapping.
    void VyxPageMouseDown(QPoint at, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier, int zoom = 1);
    void VyxPageMouseMove(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void VyxPageMouseUp(QPoint at, Qt::MouseButton button);
    void VyxPageMouseLeave();
    // The cursor labels for the pointer at `at`, as a move there shows them,
    // without the move: for a view whose page changed under a pointer that
    // stayed. False when they say 0 and 0, as on leaving the page.
    bool showPointer(QPoint at);
    // Ends a move or resize in progress as the left button's release does (the
    // clamps, one undo step): for a view that loses the pointer mid-drag (focus
    // gone, window hidden, a modal box or a menu opened).
    void finishGesture();
    // Escape: puts the item back where the press found it, or drops the rubber
    // band; records nothing. False when no button was held.
    bool cancelGesture();
    // The rubber band being drawn, in page pixels.
    std::optional<QRect> rubberBand() const;
    // The lines the move or resize in progress snapped to, for the views.
    const std::vector<SnapGuide>& guides() const { return m_guides; }
    // Gaps of one width beside the moving items, while a drag shows them.
    const std::vector<SpacingMark>& spacingMarks() const { return m_spacing; }
    // Snapping to edges and centres, on or off: the page menu's check, kept in
    // the settings file.
    bool snapping() const;
    void setSnapping(bool on);
    QAction* snapAction() const { return m_snapAction; }
    // The cursor a view shows with the pointer at `at`.
    Qt::CursorShape cursorAt(QPoint at) const;

    // Selects the item alone, marks it on the page and fills the property panel.
    void Highlight(PageItem* item);
    // Selects these items, `primary` the one the panel shows (from the Items window).
    void select(std::vector<PageItem*> items, PageItem* primary);
    // The item under a right click or a menu: a selected one becomes the
    // primary and the selection stays, any other is selected alone.
    void takeAsPrimary(PageItem* item);
    void selectAll();
    // Tab: the selection moves to the item under the primary in the stack
    // (backwards: over it), round the page; false on an empty page.
    bool selectNext(bool backwards);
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
    // on the selected items, whichever item the menu was opened over; a group
    // keeps its own stacking order.
    void deleteSelected();
    void bringSelectedToFront();
    void sendSelectedToBack();
    QMenu* itemMenu() const { return m_itemMenu.get(); }
    // "Align" in the item menu and the page menu: the selected items lined up
    // with the primary one (one item: with the page), or spread evenly; one
    // step each. Items the catalog holds on an axis stay on it.
    QMenu* alignMenu() const { return m_alignMenu; }
    void alignSelection(Alignment alignment);
    void distributeSelection(Qt::Orientation orientation);
    // The empty page's menu: undo and redo, naming what they would do.
    QMenu* pageMenu() const { return m_pageMenu.get(); }
    QMenu* contextMenuAt(QPoint at) const;
    // The menu the Menu key and Shift+F10 open: the item menu when something
    // is selected, else the page menu.
    QMenu* selectionMenu() const;
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    // The history's steps, except while the mouse holds an item.
    void undo();
    void redo();

    // Arrow keys nudge the selected items (Shift: 10 pixels), Delete deletes them,
    // Escape cancels a move, a resize or a rubber band, Ctrl+A selects every
    // item, Tab and Shift+Tab walk the stack, F2 edits the selected free
    // text's words, the align menu's keys line up.
    // False when the key is not the editor's.
    bool keyPress(int key, Qt::KeyboardModifiers modifiers);

    // Refills the panel after the page was loaded or its history moved.
    void showSelection();

signals:
    // What the views draw over the page beside the items changed: the
    // selection's outlines, the rubber band.
    void overlayChanged();

private:
    // The selected items above (or below) all others, keeping their own order;
    // one step of the history.
    void restackSelection(bool toFront);

    // Placing.
    void placeSample(const Sample& sample, std::optional<QPoint> dropCorner);
    void placeGraphic(const Sample& sample, std::optional<QPoint> dropCorner, int number);
    void placeNumeric(int id, std::optional<QPoint> dropCorner, int number);
    void placeText(const SampleName& sample, std::optional<QPoint> dropCorner, int number);
    void place(NewItem item, int number, const QString& verb = tr("Place"));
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
    // The field of that instrument on the page; nullptr when there is none.
    PageItem* fieldOf(int instrumentId) const;
    std::optional<TControlDragObject> sourceOf(const QMimeData* data) const;
    bool takesDrop(const TControlDragObject& source, QPoint at);

    // Mouse editing.
    struct MovingItem
    {
        PageItem* item;
        QPoint start;
    };
    void startPress(PageItem& item, QPoint at);
    // The moving items at their start places plus `delta` from the press,
    // snapped unless `free`.
    void moveStep(QPoint delta, bool free);
    // The offset that snaps `edges` on `axis`, with its guides added to `guides`.
    int snapOffset(Qt::Orientation axis, std::initializer_list<int> edges,
                   std::vector<SnapGuide>& guides) const;
    void showGuides(std::vector<SnapGuide> guides, std::vector<SpacingMark> spacing);
    void resizeStep(PageItem& item, QPoint at, bool free);
    void endMove(const std::vector<MovingItem>& moved);
    void endResize(PageItem& item);
    void resetGesture();
    bool receivesMoves(const PageItem* item) const;
    void selectInside(QRect band, bool adding);

    // Property handlers. With several items selected they act on every item
    // that takes the control, as one step.
    PanelContent panelContent(const PageItem& item) const;
    PanelContent groupContent() const;
    // The position spin edits: the primary item's, or the group's box.
    void showPanelPosition();
    void positionChange(Qt::Orientation axis, int value);
    void sizeChange(Qt::Orientation axis, int value);
    void moveTo(PageItem& item, QPoint to, bool mergeable = false);
    struct ItemTarget
    {
        PageItem* item;
        QPoint to;
    };
    // One step for the items that change place: named `name`, else for the
    // item when one moves, "Move 4 items" when several do. False when none moves.
    bool moveItems(const std::vector<ItemTarget>& targets, bool nudge,
                   const QString& name = QString());
    // One step of the history for the edits: the edit itself when there is
    // one, else a group named `severalName`. False when there is none.
    bool pushEdits(std::vector<std::unique_ptr<EditCommand>> edits, const QString& severalName,
                   int mergeId = -1);
    std::vector<Arrangeable> arrangeables() const;
    void buildAlignMenu();
    // The selection moved by `delta` along its free axes, kept inside the page
    // as a group.
    void nudgeSelection(QPoint delta);
    // One step pasting several items, each with the placing rules.
    void pasteItems(std::vector<NewItem> items);
    void resizeTo(PageItem& item, QSize to);
    void resizeTo(PageItem& item, QRect to);
    void changeDigits(const QString& what, int digitIndex, int value);
    // The change of one digit on every selected field whose panel offers the
    // control (`offered`), with the value each takes.
    void changeGroupDigits(const QString& what, int digitIndex,
                           const std::function<bool(const PanelContent&)>& offered,
                           const std::function<int(const PageItem&)>& valueFor);
    // The field's attribute string and place with one digit changed, the
    // field pulled back inside the page as it grew.
    ChangeAttribute::State changedDigits(const PageItem& field, int digitIndex, int value) const;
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
    Selection m_selection;

    std::unique_ptr<TControlDragObject> FDragObject;

    bool m_inReposition = false;
    bool m_inResizing = false;
    // Where and on what the button went down; the move or resize starts once
    // the pointer has left the threshold.
    QPoint m_pressAt;
    bool m_pressed = false;
    bool m_dragging = false;
    PageItem* m_captured = nullptr;
    // What a move drags: the selection, where each item started, and the axes
    // free for all of them.
    std::vector<MovingItem> m_moving;
    FreeAxes m_movingAxes;
    // The box around the moving items where they started.
    QRect m_movingBox;
    // What the gesture snaps to, built at the press, and how near in page pixels.
    std::optional<SnapIndex> m_snapIndex;
    int m_snapTolerance = SNAP_DISTANCE;
    std::vector<SnapGuide> m_guides;
    std::vector<SpacingMark> m_spacing;
    // A press on a member of a group keeps the group for a drag; released
    // without moving, it selects that item alone.
    bool m_clickSelectsAlone = false;
    // A press on the empty page draws a rubber band once it moves.
    bool m_banding = false;
    bool m_bandAdds = false;
    QRect m_band;
    QPoint m_startPos;
    QSize m_startSize;
    Qt::CursorShape m_screenCursor = Qt::ArrowCursor;

    // The history's index as last seen, to tell an undo from a redo.
    int m_historyIndex;

    std::unique_ptr<QMenu> m_itemMenu;
    std::unique_ptr<QMenu> m_pageMenu;
    QMenu* m_alignMenu = nullptr;
    std::vector<std::pair<QKeyCombination, std::function<void()>>> m_alignKeys;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_snapAction = nullptr;
};

// Where a mouse resize of the map or the thermal assist that asks for `wanted`
// ends: within the catalog's limits, then within the page (the map may go below
// its minimum there); a locked item stays square, the largest square that fits,
// and moves left or up when even the smallest does not fit at its place.
QRect resizeOutcome(const PageItem& item, const TInstrugraph& row, QSize wanted);
// The item's catalog position, FREE_POS on an axis the user may move it along.
QPoint catalogPosition(const PageItem& item);

} // namespace vyx
