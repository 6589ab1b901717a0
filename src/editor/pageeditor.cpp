// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's spine: selection, the panel's content, menus, keys and history.
// Placing, mouse editing and the panel's handlers are in files of their own.
#include "editor/pageeditor.h"

#include "editor/addremoveitem.h"
#include "editor/editcommand.h"
#include "editor/moveitem.h"
#include "editor/propertypanel.h"
#include "editor/restackitems.h"
#include "model/definitions.h"
#include "model/itemnames.h"
#include "model/items.h"
#include "model/messages.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>

namespace vyx {

// The %1 is still open; deleteSelected fills in the title.
QString deleteConfirmation()
{
    return PageEditor::tr("Delete %1?");
}

namespace {

// Size classes of the "Size" group: "Normal" is the catalog's own font.
int sizeIndexOf(int font)
{
    // Any font other than these two counts as index 0.
    return font == ARIAL_BOLD_48 ? 1 : font == ARIAL_BOLD_72 ? 2 : 0;
}

// A catalog range of 0 .. 0 puts no limit on the value shown.
void setRange(PanelContent::Spin& spin, int minimum, int maximum)
{
    // Only a pair of zeros lifts the limit: 0 .. 50 stays 0 .. 50, while 0 .. 0 becomes 0 up to
    // the largest int. The spin's value and enabled state are left alone.
    spin.minimum = minimum;
    spin.maximum = (minimum == 0 && maximum == 0) ? std::numeric_limits<int>::max() : maximum;
}

} // namespace

// Each axis is answered on its own, so a row may hold an item in x and leave y free. Texts, and
// items without a catalog row, are free along both axes.
QPoint catalogPosition(const PageItem& item)
{
    if (item.isText())
        return {FREE_POS, FREE_POS};
    if (item.isGraphic()) {
        const int row = item.graphicRow();
        // A negative row means the catalog has none; it must be ruled out before the cast, which
        // would turn -1 into a huge index.
        if (row >= 0)
            return {INSTRUGRAPH[std::size_t(row)].POSX, INSTRUGRAPH[std::size_t(row)].POSY};
        return {FREE_POS, FREE_POS};
    }
    const int row = findInstrument(int(item.tag));
    if (row < 0)
        return {FREE_POS, FREE_POS};
    return {INSTRUMENTS[std::size_t(row)].POSX, INSTRUMENTS[std::size_t(row)].POSY};
}

// m_selection is built from m_page and so must stay declared after it in the class. The history
// index starts at the stack's present one, so the first indexChanged is compared with a true
// value.
PageEditor::PageEditor(Document& document, const SampleSource& samples, Messages& messages,
                       PropertyPanel& panel, QObject* parent)
    : QObject(parent), m_document(document), m_page(document.page()), m_samples(samples),
      m_messages(messages), m_panel(panel), m_selection(m_page),
      m_historyIndex(document.undoStack().index())
{
    buildMenus();
    connect(&m_document.undoStack(), &QUndoStack::indexChanged, this, &PageEditor::historyMoved);
    // Nothing selected (after a deletion, an undone placement or a clear) leaves
    // the panel with nothing to edit.
    connect(&m_selection, &Selection::changed, this, [this] {
        showSelection();
        emit overlayChanged();
    });
    // An item that leaves the page mid-drag ends the drag.
    connect(&m_page, &Page::itemAboutToBeRemoved, this, [this](PageItem* item) {
        // m_moving holds bare pointers, and this signal comes while the item still exists: the
        // last moment to let go of them. One leaving item ends the drag for the whole group.
        const bool moving = std::any_of(m_moving.begin(), m_moving.end(),
                                        [item](const MovingItem& m) { return m.item == item; });
        if (item == m_captured || moving) {
            m_moving.clear();
            resetGesture();
        }
    });
}

// Defined here, where QMenu is a complete type; the header only declares it, and the unique_ptr
// members need the full class to delete their menus.
PageEditor::~PageEditor() = default;

void PageEditor::buildMenus()
{
    m_itemMenu = std::make_unique<QMenu>();
    m_itemMenu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* remove = m_itemMenu->addAction(tr("Delete"));
    remove->setObjectName(QStringLiteral("MenuItem1"));
    m_itemMenu->addSeparator();
    QAction* front = m_itemMenu->addAction(tr("Bring to front"));
    front->setObjectName(QStringLiteral("MenuItem2"));
    QAction* back = m_itemMenu->addAction(tr("Send to back"));
    back->setObjectName(QStringLiteral("MenuItem3"));
    m_itemMenu->addSeparator();
    QAction* copy = m_itemMenu->addAction(tr("Copy"));
    copy->setObjectName(QStringLiteral("copyAction"));
    copy->setShortcut(QKeySequence::Copy);
    connect(remove, &QAction::triggered, this, &PageEditor::deleteSelected);
    connect(front, &QAction::triggered, this, &PageEditor::bringSelectedToFront);
    connect(back, &QAction::triggered, this, &PageEditor::sendSelectedToBack);
    connect(copy, &QAction::triggered, this, &PageEditor::copySelected);
    // These states are worked out each time the menu opens, not as the selection changes.
    connect(m_itemMenu.get(), &QMenu::aboutToShow, this, [this, remove, front, back, copy] {
        for (QAction* action : {remove, front, back, copy})
            action->setEnabled(SelectedVF() != nullptr);
    });

    // Must come after m_itemMenu is made, which becomes the submenu's parent, and before
    // m_pageMenu takes the same submenu. Both menus show one object, so its actions and their
    // states exist once.
    buildAlignMenu();
    m_itemMenu->addSeparator();
    m_itemMenu->addMenu(m_alignMenu);

    m_pageMenu = std::make_unique<QMenu>();
    m_pageMenu->setObjectName(QStringLiteral("pageMenu"));
    QUndoStack& history = m_document.undoStack();
    // The undo stack itself enables this action and adds the name of the step to its text. The
    // editor is its parent; the menu only shows it.
    m_undoAction = history.createUndoAction(this, tr("Undo"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = history.createRedoAction(this, tr("Redo"));
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_pageMenu->addAction(m_undoAction);
    m_pageMenu->addAction(m_redoAction);
    QAction* paste = m_pageMenu->addAction(tr("Paste"));
    paste->setObjectName(QStringLiteral("pasteAction"));
    paste->setShortcut(QKeySequence::Paste);
    connect(paste, &QAction::triggered, this, &PageEditor::paste);
    m_pageMenu->addMenu(m_alignMenu);
    m_snapAction = m_pageMenu->addAction(tr("Snap to edges and centres"));
    m_snapAction->setObjectName(QStringLiteral("snapAction"));
    m_snapAction->setCheckable(true);
    m_snapAction->setToolTip(tr("Moving and resizing snap to the page's edges and centre lines "
                                "and to other items' edges and centres; Alt held while dragging "
                                "lets go of them"));
    // Checked before the signal is connected, so showing the stored state does not run
    // setSnapping.
    m_snapAction->setChecked(snapping());
    connect(m_snapAction, &QAction::toggled, this, &PageEditor::setSnapping);
}

bool PageEditor::snapping() const
{
    return m_document.settings().snapping();
}

void PageEditor::setSnapping(bool on)
{
    if (on != snapping())
        m_document.settings().setSnapping(on);
    // When called from code this emits toggled, which leads back here once. QAction emits it only
    // on a real change, so the second call ends the round.
    m_snapAction->setChecked(on);
}

namespace {

// The words of the align steps, in the order of Alignment; the menu and the
// history name them alike.
const char* const ALIGN_NAMES[] = {QT_TRANSLATE_NOOP("vyx::PageEditor", "Align left edges"),
                                   QT_TRANSLATE_NOOP("vyx::PageEditor", "Align right edges"),
                                   QT_TRANSLATE_NOOP("vyx::PageEditor", "Align top edges"),
                                   QT_TRANSLATE_NOOP("vyx::PageEditor", "Align bottom edges"),
                                   QT_TRANSLATE_NOOP("vyx::PageEditor", "Align horizontal centres"),
                                   QT_TRANSLATE_NOOP("vyx::PageEditor", "Align vertical centres")};
// Read with the same index as ALIGN_NAMES and ALIGN_KEYS. A new step needs its entry at the same
// place in all three, and in Alignment, whose value is cast from that index.
const char* const ALIGN_OBJECT_NAMES[] = {
    "alignLeft",           "alignRight", "alignTop", "alignBottom", "alignHorizontalCentres",
    "alignVerticalCentres"};
const QKeyCombination ALIGN_KEYS[] = {
    Qt::CTRL | Qt::SHIFT | Qt::Key_Left, Qt::CTRL | Qt::SHIFT | Qt::Key_Right,
    Qt::CTRL | Qt::SHIFT | Qt::Key_Up,   Qt::CTRL | Qt::SHIFT | Qt::Key_Down,
    Qt::CTRL | Qt::SHIFT | Qt::Key_H,    Qt::CTRL | Qt::SHIFT | Qt::Key_V};

} // namespace

void PageEditor::buildAlignMenu()
{
    // A child of the item menu, so the help's key list finds its keys. The
    // keys themselves reach the editor from the page (keyPress): a menu
    // that is not open takes none.
    m_alignMenu = new QMenu(tr("Align"), m_itemMenu.get());
    m_alignMenu->setObjectName(QStringLiteral("alignMenu"));
    const auto add = [this](const char* objectName, const QString& caption, QKeyCombination keys,
                            std::function<void()> command) {
        QAction* action = m_alignMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(objectName));
        action->setShortcut(keys);
        // The connection copies the command before the next line moves it away; the other way
        // round the action would be left with an empty function. Menu and key thus run the same
        // code.
        connect(action, &QAction::triggered, this, command);
        m_alignKeys.push_back({keys, std::move(command)});
        return action;
    };
    QList<QAction*> needOne;
    for (int i = 0; i < int(std::size(ALIGN_NAMES)); ++i)
        needOne << add(ALIGN_OBJECT_NAMES[i], tr(ALIGN_NAMES[i]), ALIGN_KEYS[i],
                       [this, i] { alignSelection(Alignment(i)); });
    m_alignMenu->addSeparator();
    // With two items there is none between them to space out, hence three as the least.
    const QList<QAction*> needThree = {
        add("distributeHorizontally", tr("Distribute horizontally"), Qt::CTRL | Qt::ALT | Qt::Key_H,
            [this] { distributeSelection(Qt::Horizontal); }),
        add("distributeVertically", tr("Distribute vertically"), Qt::CTRL | Qt::ALT | Qt::Key_V,
            [this] { distributeSelection(Qt::Vertical); })};
    // Enabled as the selection allows, for the menu and the buttons alike.
    const auto allow = [this, needOne, needThree] {
        // The lists are captured by value, since this lambda outlives the function as a slot.
        for (QAction* action : needOne)
            action->setEnabled(!m_selection.isEmpty());
        for (QAction* action : needThree)
            action->setEnabled(m_selection.size() >= 3);
    };
    // Run once by hand, as the signal comes only with the first change of the selection.
    allow();
    connect(&m_selection, &Selection::changed, this, allow);
}

std::vector<Arrangeable> PageEditor::arrangeables() const
{
    std::vector<Arrangeable> boxes;
    // Same order as the selection's items: the callers match result i with item i.
    for (const PageItem* item : m_selection.items())
        boxes.push_back({item->rect(), freeAxes(*item)});
    return boxes;
}

void PageEditor::alignSelection(Alignment alignment)
{
    const PageItem* primary = SelectedVF();
    // The key commands get here whatever the menu's enabled state, so an empty selection is turned
    // away here. A held button also blocks the step, as a drag remembers where its items started.
    if (!primary || m_pressed)
        return;
    // Several line up with the primary item; one alone with the page.
    const QRect reference = m_selection.size() == 1 ? QRect(0, 0, MAXX, MAXY) : primary->rect();
    const std::vector<QPoint> corners = aligned(arrangeables(), alignment, reference);
    std::vector<ItemTarget> targets;
    // Relies on one corner for each box, in the order the boxes went in.
    for (std::size_t i = 0; i < corners.size(); ++i)
        targets.push_back({m_selection.items()[i], corners[i]});
    // Items already in line are sorted out by moveItems; if none is left, nothing is recorded.
    moveItems(targets, false, tr(ALIGN_NAMES[int(alignment)]));
}

void PageEditor::distributeSelection(Qt::Orientation orientation)
{
    if (m_selection.size() < 3 || m_pressed)
        return;
    const std::vector<QPoint> corners = distributed(arrangeables(), orientation);
    std::vector<ItemTarget> targets;
    for (std::size_t i = 0; i < corners.size(); ++i)
        targets.push_back({m_selection.items()[i], corners[i]});
    moveItems(targets, false,
              orientation == Qt::Horizontal ? tr("Distribute horizontally")
                                            : tr("Distribute vertically"));
}

// Called after each push, undo and redo, with the stack's new index. Say the last one seen was 3:
// an undo brings 2, and the step undone is command 2; a push or redo brings 4, and the step is
// command 3; a merge leaves 3, and the step that took it in is command 2.
void PageEditor::historyMoved(int index)
{
    // The step that ran: an undone one stands at the new index, a done, redone
    // or merged one just below it.
    const int ran = index < m_historyIndex ? index : index - 1;
    m_historyIndex = index;
    // command() gives nullptr for an index out of range, as after the stack was cleared. Both
    // casts then yield nullptr and the selection is left alone.
    const QUndoCommand* step = m_document.undoStack().command(ran);
    std::vector<PageItem*> edited;
    if (const auto* group = dynamic_cast<const GroupEdit*>(step))
        edited = group->items();
    else if (const auto* edit = dynamic_cast<const EditCommand*>(step); edit && edit->item())
        edited = {edit->item()};
    // An item the step took off the page is no longer there to select.
    if (edited.empty())
        return;
    // Every edit ends with its items selected. A selection that holds them
    // already stays (an alignment leaves its primary where it was), its mark
    // and panel shown anew.
    const bool held = std::all_of(edited.begin(), edited.end(), [this](const PageItem* item) {
        return m_selection.contains(item);
    });
    // The set in the second branch changes nothing when items and primary are the same, and then
    // no signal refreshes the panel. showSelection does it by hand, so an undone move shows its
    // old numbers.
    if (!held)
        m_selection.set(std::move(edited));
    else if (!m_selection.set(m_selection.items(), SelectedVF()))
        showSelection();
}

void PageEditor::undo()
{
    // A gesture in progress holds items and their start places, which a step of the history could
    // make wrong.
    if (!m_pressed)
        m_document.undoStack().undo();
}

void PageEditor::redo()
{
    if (!m_pressed)
        m_document.undoStack().redo();
}

// Only picks a menu; the selection is not touched and the menu stays the editor's.
QMenu* PageEditor::contextMenuAt(QPoint at) const
{
    return itemAt(at) ? m_itemMenu.get() : m_pageMenu.get();
}

QMenu* PageEditor::selectionMenu() const
{
    return SelectedVF() ? m_itemMenu.get() : m_pageMenu.get();
}

PageItem* PageEditor::itemAt(QPoint at) const
{
    const auto& items = m_page.items();
    // The page lists its items from bottom to top, so the first hit from the end is the one on
    // top. The whole rectangle counts, whatever is drawn in it.
    const auto top = std::find_if(items.rbegin(), items.rend(),
                                  [at](const auto& item) { return item->rect().contains(at); });
    return top == items.rend() ? nullptr : top->get();
}

QString PageEditor::title(const PageItem& item) const
{
    const QString known = itemCaption(item);
    // A caption equal to the name is shown once, not as "VF01 (VF01)". The two-argument arg fills
    // both places in one go, so a percent sign in the caption cannot be taken for a place marker.
    return known == item.name() ? known : QStringLiteral("%1 (%2)").arg(known, item.name());
}

void PageEditor::Highlight(PageItem* item)
{
    // A change of the selection shows itself; the same item again is shown
    // anew, its picture or place may have changed.
    if (!m_selection.selectOnly(item) && item)
        showSelection();
}

void PageEditor::select(std::vector<PageItem*> items, PageItem* primary)
{
    m_selection.set(std::move(items), primary);
}

void PageEditor::takeAsPrimary(PageItem* item)
{
    if (m_selection.contains(item))
        m_selection.set(m_selection.items(), item);
    else
        Highlight(item);
}

void PageEditor::selectAll()
{
    std::vector<PageItem*> items;
    for (const auto& item : m_page.items())
        items.push_back(item.get());
    // The primary stays the one the panel shows.
    m_selection.set(std::move(items), SelectedVF());
}

bool PageEditor::selectNext(bool backwards)
{
    const auto& items = m_page.items();
    if (items.empty())
        return false;
    const int count = int(items.size());
    // Negative when no primary item is on the page.
    const int at = m_page.stackIndex(SelectedVF());
    int next;
    // With nothing selected, forwards starts at the top and backwards at the bottom. Otherwise the
    // walk wraps: of three items, forwards from index 0 gives (0 - 1 + 3) % 3 = 2, backwards from
    // 2 gives (2 + 1 + 3) % 3 = 0. Adding count keeps the sum from going negative, as % in C++
    // keeps the sign.
    if (at < 0)
        next = backwards ? 0 : count - 1;
    else
        next = (at + (backwards ? 1 : -1) + count) % count;
    Highlight(items[std::size_t(next)].get());
    return true;
}

void PageEditor::showSelection()
{
    // Asked first, because a group has a primary item too and would otherwise be shown as that
    // item alone.
    if (m_selection.size() > 1)
        m_panel.showItem(groupContent());
    else if (PageItem* selected = SelectedVF())
        m_panel.showItem(panelContent(*selected));
    else
        m_panel.ResetFields();
}

void PageEditor::showPanelPosition()
{
    // The corner of the group's box, the same numbers groupContent puts there. The rest of the
    // panel is not refilled.
    if (m_selection.size() > 1)
        m_panel.showPosition(m_selection.bounds().topLeft());
    else if (const PageItem* selected = SelectedVF())
        m_panel.showPosition(selected->pos());
}

namespace {

// One control over several items: enabled when any item takes it; its value
// shown when all those that take it agree.
void mergeSpin(PanelContent::Spin& merged, const PanelContent::Spin& one)
{
    if (!one.enabled)
        return;
    // The first item that takes the control replaces the starting values whole, range included;
    // later ones are merged into it.
    if (!merged.enabled) {
        merged = one;
        return;
    }
    // Once blank it stays blank: for 40, 60, 40 the second differs from the first, and the third,
    // though equal, does not bring the number back.
    merged.blank = merged.blank || merged.value != one.value;
    // Any value one of them takes may be typed.
    merged.minimum = std::min(merged.minimum, one.minimum);
    // Ranges 10 .. 50 and 30 .. 80 give 10 .. 80, so a typed value may lie outside what one of the
    // items allows.
    merged.maximum = std::max(merged.maximum, one.maximum);
}

void mergeCheck(PanelContent::Check& merged, const PanelContent::Check& one)
{
    if (!one.enabled)
        return;
    // Each item is compared with the first that takes the control; one that differs marks the box
    // mixed for good.
    if (!merged.enabled)
        merged = one;
    else if (merged.checked != one.checked)
        merged.mixed = true;
}

void mergeChoice(PanelContent::Choice& merged, const PanelContent::Choice& one)
{
    if (!one.enabled)
        return;
    // -1 stands for no common choice and holds: for 1, 2, 1 the second sets -1, and the third
    // differs from -1 and sets it again.
    if (!merged.enabled)
        merged = one;
    else if (merged.index != one.index)
        merged.index = -1;
}

} // namespace

PanelContent PageEditor::groupContent() const
{
    PanelContent c;
    const std::vector<PageItem*>& items = m_selection.items();
    c.name = tr("%n items", nullptr, int(items.size()));
    // The position is the group's box, moved as a whole along its free axes.
    const QRect box = m_selection.bounds();
    // The group may move along an axis only when that axis is free for its items, so one item held
    // by the catalog locks it for the rest.
    const FreeAxes axes = freeAxes(items);
    c.x = {box.left(), 0, MAXX, axes.x};
    c.y = {box.top(), 0, MAXY, axes.y};
    // A size is typed for the maps and thermal assists among them, never for
    // the group's box: where none takes one, no number is shown.
    c.width = {0, 0, MAXX, false, true};
    c.height = {0, 0, MAXY, false, true};
    for (const PageItem* item : items) {
        // Going through the single item's content keeps the rules in one place: an item adds to a
        // control here only if it would offer that control when selected alone.
        const PanelContent one = panelContent(*item);
        mergeSpin(c.width, one.width);
        mergeSpin(c.height, one.height);
        mergeCheck(c.reverse, one.reverse);
        mergeChoice(c.border, one.border);
        mergeChoice(c.label, one.label);
        mergeChoice(c.size, one.size);
    }
    return c;
}

// Fills in what holds for any item first, then returns early for texts, graphics and unknown
// fields, so the code further down deals only with instrument fields found in the catalog.
PanelContent PageEditor::panelContent(const PageItem& item) const
{
    PanelContent c;
    c.name = itemTitle(item);
    setRange(c.x, 0, MAXX);
    setRange(c.y, 0, MAXY);
    setRange(c.width, 0, MAXX);
    setRange(c.height, 0, MAXY);
    c.x.value = item.left;
    c.y.value = item.top;
    c.width.value = item.width();
    c.height.value = item.height();

    const QPoint fixed = catalogPosition(item);
    // Only an axis without a catalog position can be typed.
    c.x.enabled = fixed.x() == FREE_POS;
    c.y.enabled = fixed.y() == FREE_POS;
    if (item.isText())
        return c;

    if (item.isGraphic()) {
        const int row = item.graphicRow();
        if (row >= 0) {
            const TInstrugraph& r = INSTRUGRAPH[std::size_t(row)];
            setRange(c.width, r.MINW, r.MAXW);
            setRange(c.height, r.MINH, r.MAXH);
            // A default size of 0 in the row means that side is not the user's to change.
            c.width.enabled = r.DEFW != 0;
            c.height.enabled = r.DEFH != 0;
        }
        return c;
    }

    const std::optional<FieldAttributes> a = parseFieldHint(item.hint);
    const int row = findInstrument(int(item.tag));
    // Without readable attributes or a catalog row, only name, position and size are shown.
    if (!a || row < 0)
        return c;
    const TInstruments& r = INSTRUMENTS[std::size_t(row)];
    // Controls the catalog does not offer for this instrument stay disabled but
    // show the field's own digits.
    c.reverse = {a->reverse != REVERSE_OFF, r.REVEN == 1};
    c.border = {a->border, r.BOREN == 1};
    c.label = {a->label, r.LABE == 1};
    c.size = {sizeIndexOf(a->font), r.SIZE == 1};
    // Reverse colour and a label need a frame.
    if (c.border.index == CORNICE_OFF) {
        c.label = {LAB_OFF, false};
        c.reverse = {false, false};
    }
    return c;
}

void PageEditor::deleteSelected()
{
    PageItem* selected = SelectedVF();
    if (!selected)
        return;
    // A copy, because deleting changes the selection it was taken from.
    const std::vector<PageItem*> items = m_selection.items();
    if (items.size() == 1) {
        // push takes ownership of the command and runs it at once, so the item leaves the page
        // here.
        if (m_messages.confirm(deleteConfirmation().arg(title(*selected))))
            m_document.undoStack().push(new DeleteItem(m_page, *selected));
        return;
    }
    const int count = int(items.size());
    if (!m_messages.confirm(tr("Delete %n items?", nullptr, count)))
        return;
    std::vector<std::unique_ptr<EditCommand>> edits;
    // The edits are only built here; nothing goes until pushEdits puts them on the stack as one
    // step, which a single undo takes back.
    for (PageItem* item : items)
        edits.push_back(std::make_unique<DeleteItem>(m_page, *item));
    pushEdits(std::move(edits), tr("Delete %n items", nullptr, count));
}

void PageEditor::bringSelectedToFront()
{
    restackSelection(true);
}

void PageEditor::sendSelectedToBack()
{
    restackSelection(false);
}

void PageEditor::restackSelection(bool toFront)
{
    // The group keeps its own order, above or below the rest.
    const std::vector<PageItem*> group = m_selection.inStackingOrder();
    if (group.empty())
        return;
    std::vector<PageItem*> before;
    std::vector<PageItem*> rest;
    // Splits the stack in one pass: before keeps the present order, rest the items outside the
    // selection in that same order.
    for (const auto& item : m_page.items()) {
        before.push_back(item.get());
        if (!m_selection.contains(item.get()))
            rest.push_back(item.get());
    }
    // With A B C D from bottom to top and B and D selected, bringing to front gives A C B D,
    // sending to back B D A C.
    std::vector<PageItem*> after = toFront ? rest : group;
    const std::vector<PageItem*>& top = toFront ? group : rest;
    after.insert(after.end(), top.begin(), top.end());
    // A group already in place gives the same order again and must not leave an empty step in the
    // history.
    if (after == before)
        return;
    const int count = int(group.size());
    const QString text = count == 1 ? (toFront ? tr("Bring %1 to front") : tr("Send %1 to back"))
                                          .arg(itemCaption(*group.front()))
                                    : (toFront ? tr("Bring %n items to front", nullptr, count)
                                               : tr("Send %n items to back", nullptr, count));
    m_document.undoStack().push(new RestackItems(m_page, after, text));
}

// The order of the tests matters: the gesture first, then keys with exact modifiers, and the plain
// arrows last, since they accept any modifiers.
bool PageEditor::keyPress(int key, Qt::KeyboardModifiers modifiers)
{
    // Ahead of the test for a held button, as Escape is the key meant to work during a gesture.
    if (key == Qt::Key_Escape)
        return cancelGesture();
    if (m_pressed)
        return false;
    if (key == Qt::Key_F2 && modifiers == Qt::NoModifier) {
        PageItem* selected = SelectedVF();
        return selected && editText(*selected);
    }
    if (key == Qt::Key_A && modifiers == Qt::ControlModifier) {
        selectAll();
        return true;
    }
    // Shift is not ruled out, since Qt reports Shift+Tab as Key_Backtab with Shift set. With Ctrl
    // or Alt the key is left to others.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        return selectNext(key == Qt::Key_Backtab);
    // The align menu's keys, which the menu only shows.
    const QKeyCombination pressed(modifiers & ~Qt::KeypadModifier, Qt::Key(key));
    // Must run before the arrows below: Ctrl+Shift+Left would otherwise count as a nudge by 10
    // pixels. The keypad flag was masked out because some platforms set it for arrow keys, and the
    // comparison is exact.
    for (const auto& [keys, command] : m_alignKeys) {
        if (keys == pressed) {
            // Runs without asking whether the menu's action is enabled; the commands check the
            // selection themselves.
            command();
            return true;
        }
    }
    if (key == Qt::Key_Delete) {
        deleteSelected();
        return true;
    }
    const int step = (modifiers & Qt::ShiftModifier) ? 10 : 1;
    QPoint delta;
    switch (key) {
    case Qt::Key_Left:
        delta = {-step, 0};
        break;
    case Qt::Key_Right:
        delta = {step, 0};
        break;
    case Qt::Key_Up:
        delta = {0, -step};
        break;
    case Qt::Key_Down:
        delta = {0, step};
        break;
    default:
        return false;
    }
    // The arrow counts as handled even when nothing could move, so it does not go on to the view's
    // parents.
    nudgeSelection(delta);
    return true;
}

void PageEditor::nudgeSelection(QPoint delta)
{
    const std::vector<PageItem*>& items = m_selection.items();
    const FreeAxes axes = freeAxes(items);
    std::vector<QRect> boxes;
    for (const PageItem* item : items)
        boxes.push_back(item->rect());
    // The inner call drops the locked axes before the clamp; the outer one drops any correction
    // the clamp may make along them. One delta serves the whole selection, so the gaps between
    // items stay the same.
    delta = axes.along(keptInside(boxes, axes.along(delta)));
    std::vector<ItemTarget> targets;
    for (PageItem* item : items)
        targets.push_back({item, item->pos() + delta});
    moveItems(targets, true);
}

void PageEditor::moveTo(PageItem& item, QPoint to, bool nudge)
{
    moveItems({{&item, to}}, nudge);
}

bool PageEditor::moveItems(const std::vector<ItemTarget>& targets, bool nudge, const QString& name)
{
    std::vector<ItemTarget> moving;
    // Items already at their target are left out, so neither the step nor its count includes them.
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(moving),
                 [](const ItemTarget& target) { return target.to != target.item->pos(); });
    if (moving.empty())
        return false;
    QUndoStack& history = m_document.undoStack();
    // isClean is true right after a save. The first nudge from there gets a kind of its own, so it
    // can be told from one that follows unsaved nudges. This has to be read before the push, which
    // ends the clean state.
    const MoveItem::Kind kind = !nudge              ? MoveItem::Move
                                : history.isClean() ? MoveItem::NudgeAfterSave
                                                    : MoveItem::Nudge;
    std::vector<std::unique_ptr<EditCommand>> edits;
    for (const ItemTarget& target : moving)
        edits.push_back(
            std::make_unique<MoveItem>(m_page, *target.item, target.item->pos(), target.to, kind));
    // A named step (an alignment) keeps its name for one item too.
    if (!name.isEmpty()) {
        auto group = std::make_unique<GroupEdit>(name);
        for (auto& edit : edits)
            group->add(std::move(edit));
        history.push(group.release());
        return true;
    }
    // -1 is the command id that Qt never merges, so a group dragged twice makes two steps, while
    // nudged groups carry an id that lets them merge. The name and id are used only for several
    // items.
    return pushEdits(std::move(edits), tr("Move %n items", nullptr, int(moving.size())),
                     kind == MoveItem::Move ? -1 : NudgeGroupCommandId);
}

bool PageEditor::pushEdits(std::vector<std::unique_ptr<EditCommand>> edits,
                           const QString& severalName, int mergeId)
{
    if (edits.empty())
        return false;
    // A single edit goes in bare: it keeps its own text, and severalName and mergeId are ignored.
    if (edits.size() == 1) {
        m_document.undoStack().push(edits.front().release());
        return true;
    }
    auto group = std::make_unique<GroupEdit>(severalName, mergeId);
    for (auto& edit : edits)
        group->add(std::move(edit));
    // push runs the edits and signals the new index before it returns, so historyMoved has already
    // brought selection and panel up to date when the caller goes on.
    m_document.undoStack().push(group.release());
    return true;
}

} // namespace vyx
