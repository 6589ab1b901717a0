// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's spine: selection, the panel's content, menus, keys and history.
// Placing, mouse editing and the panel's handlers are in files of their own.
#include "editor/pageeditor.h"

#include "editor/addremoveitem.h"
#include "editor/editcommand.h"
#include "editor/moveitem.h"
#include "editor/propertypanel.h"
#include "model/definitions.h"
#include "model/itemnames.h"
#include "model/items.h"
#include "model/messages.h"
#include "render/selection.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <limits>

namespace vyx {

const QString DELETE_CONFIRMATION = QStringLiteral("Delete %1?");

namespace {

// Size classes of the "Size" group: "Normal" is the catalog's own font.
int sizeIndexOf(int font)
{
    return font == ARIAL_BOLD_48 ? 1 : font == ARIAL_BOLD_72 ? 2 : 0;
}

// A catalog range of 0 .. 0 puts no limit on the value shown.
void setRange(PanelContent::Spin& spin, int minimum, int maximum)
{
    spin.minimum = minimum;
    spin.maximum = (minimum == 0 && maximum == 0) ? std::numeric_limits<int>::max() : maximum;
}

} // namespace

QPoint catalogPosition(const PageItem& item)
{
    if (item.isText())
        return {FREE_POS, FREE_POS};
    if (item.isGraphic()) {
        const int row = item.graphicRow();
        if (row >= 0)
            return {INSTRUGRAPH[std::size_t(row)].POSX, INSTRUGRAPH[std::size_t(row)].POSY};
        return {FREE_POS, FREE_POS};
    }
    const int row = findInstrument(int(item.tag));
    if (row < 0)
        return {FREE_POS, FREE_POS};
    return {INSTRUMENTS[std::size_t(row)].POSX, INSTRUMENTS[std::size_t(row)].POSY};
}

PageEditor::PageEditor(Document& document, const SampleSource& samples, Messages& messages,
                       PropertyPanel& panel, QObject* parent)
    : QObject(parent), m_document(document), m_page(document.page()), m_samples(samples),
      m_messages(messages), m_panel(panel), m_historyIndex(document.undoStack().index())
{
    buildMenus();
    connect(&m_document.undoStack(), &QUndoStack::indexChanged, this, &PageEditor::historyMoved);
    // Nothing selected (after a deletion, an undone placement or a clear): the
    // panel offers nothing to edit.
    connect(&m_page, &Page::selectionChanged, this, [this](PageItem* selected) {
        if (!selected)
            m_panel.ResetFields();
    });
    // An item that leaves the page mid-drag ends the drag.
    connect(&m_page, &Page::itemAboutToBeRemoved, this, [this](PageItem* item) {
        if (item == m_captured)
            resetGesture();
    });
}

PageEditor::~PageEditor() = default;

void PageEditor::buildMenus()
{
    m_itemMenu = std::make_unique<QMenu>();
    m_itemMenu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* remove = m_itemMenu->addAction(QStringLiteral("Delete"));
    remove->setObjectName(QStringLiteral("MenuItem1"));
    m_itemMenu->addSeparator();
    QAction* front = m_itemMenu->addAction(QStringLiteral("Bring to front"));
    front->setObjectName(QStringLiteral("MenuItem2"));
    QAction* back = m_itemMenu->addAction(QStringLiteral("Send to back"));
    back->setObjectName(QStringLiteral("MenuItem3"));
    m_itemMenu->addSeparator();
    QAction* copy = m_itemMenu->addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("copyAction"));
    copy->setShortcut(QKeySequence::Copy);
    connect(remove, &QAction::triggered, this, &PageEditor::deleteSelected);
    connect(front, &QAction::triggered, this, &PageEditor::bringSelectedToFront);
    connect(back, &QAction::triggered, this, &PageEditor::sendSelectedToBack);
    connect(copy, &QAction::triggered, this, &PageEditor::copySelected);
    connect(m_itemMenu.get(), &QMenu::aboutToShow, this, [this, remove, front, back, copy] {
        for (QAction* action : {remove, front, back, copy})
            action->setEnabled(SelectedVF() != nullptr);
    });

    m_pageMenu = std::make_unique<QMenu>();
    m_pageMenu->setObjectName(QStringLiteral("pageMenu"));
    QUndoStack& history = m_document.undoStack();
    m_undoAction = history.createUndoAction(this, QStringLiteral("Undo"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = history.createRedoAction(this, QStringLiteral("Redo"));
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_pageMenu->addAction(m_undoAction);
    m_pageMenu->addAction(m_redoAction);
    QAction* paste = m_pageMenu->addAction(QStringLiteral("Paste"));
    paste->setObjectName(QStringLiteral("pasteAction"));
    paste->setShortcut(QKeySequence::Paste);
    connect(paste, &QAction::triggered, this, &PageEditor::paste);
}

void PageEditor::historyMoved(int index)
{
    // The step that ran: an undone one stands at the new index, a done, redone
    // or merged one just below it.
    const int ran = index < m_historyIndex ? index : index - 1;
    m_historyIndex = index;
    const auto* step = dynamic_cast<const EditCommand*>(m_document.undoStack().command(ran));
    // Every edit ends with its item selected; an item it took off the page is
    // no longer there to select.
    if (PageItem* edited = step ? step->item() : nullptr)
        Highlight(edited);
}

void PageEditor::undo()
{
    if (!m_pressed)
        m_document.undoStack().undo();
}

void PageEditor::redo()
{
    if (!m_pressed)
        m_document.undoStack().redo();
}

QMenu* PageEditor::contextMenuAt(QPoint at) const
{
    return itemAt(at) ? m_itemMenu.get() : m_pageMenu.get();
}

PageItem* PageEditor::itemAt(QPoint at) const
{
    const auto& items = m_page.items();
    const auto top = std::find_if(items.rbegin(), items.rend(),
                                  [at](const auto& item) { return item->rect().contains(at); });
    return top == items.rend() ? nullptr : top->get();
}

QString PageEditor::title(const PageItem& item) const
{
    const QString known = itemCaption(item);
    return known == item.name() ? known : QStringLiteral("%1 (%2)").arg(known, item.name());
}

void PageEditor::Highlight(PageItem* item)
{
    markSelection(m_page, item);
    if (item)
        m_panel.showItem(panelContent(*item));
}

void PageEditor::showSelection()
{
    if (PageItem* selected = SelectedVF())
        m_panel.showItem(panelContent(*selected));
    else
        m_panel.ResetFields();
}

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
            c.width.enabled = r.DEFW != 0;
            c.height.enabled = r.DEFH != 0;
        }
        return c;
    }

    const std::optional<FieldAttributes> a = parseFieldHint(item.hint);
    const int row = findInstrument(int(item.tag));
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
    if (!selected || !m_messages.confirm(DELETE_CONFIRMATION.arg(title(*selected))))
        return;
    m_document.undoStack().push(new DeleteItem(m_page, *selected));
}

void PageEditor::bringSelectedToFront()
{
    if (PageItem* selected = SelectedVF())
        m_page.bringToFront(selected);
}

void PageEditor::sendSelectedToBack()
{
    if (PageItem* selected = SelectedVF())
        m_page.sendToBack(selected);
}

bool PageEditor::keyPress(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Escape)
        return cancelGesture();
    if (m_pressed)
        return false;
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
    PageItem* selected = SelectedVF();
    if (!selected)
        return true;
    const QPoint fixed = catalogPosition(*selected);
    QPoint to = selected->pos();
    if (fixed.x() == FREE_POS)
        to.rx() = std::clamp(to.x() + delta.x(), 0, std::max(0, MAXX - selected->width()));
    if (fixed.y() == FREE_POS)
        to.ry() = std::clamp(to.y() + delta.y(), 0, std::max(0, MAXY - selected->height()));
    moveTo(*selected, to, true);
    return true;
}

void PageEditor::moveTo(PageItem& item, QPoint to, bool nudge)
{
    if (to == item.pos())
        return;
    QUndoStack& history = m_document.undoStack();
    const MoveItem::Kind kind = !nudge              ? MoveItem::Move
                                : history.isClean() ? MoveItem::NudgeAfterSave
                                                    : MoveItem::Nudge;
    history.push(new MoveItem(m_page, item, item.pos(), to, kind));
}

} // namespace vyx
