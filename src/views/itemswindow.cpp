// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/itemswindow.h"

#include "editor/pageeditor.h"
#include "editor/selection.h"
#include "model/itemnames.h"
#include "model/page.h"
#include "views/toolwindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vyx {

namespace {

// Shows the page's items as a flat list, top of the stack first, and keeps it in step with the
// page and the editor's selection. Page signals rebuild the list or refresh one row, a selection
// made elsewhere is copied into the rows, and rows picked here go back to the editor through
// pick(). The list's signals are blocked while code changes it, so an update is not mistaken for
// the user's choice. While hidden the window ignores these changes, and showing it rebuilds
// everything.
const QSize DefaultSize(360, 420);

// The values index the header labels set in the constructor, so the two orders must change
// together.
enum Column
{
    NameColumn,
    XColumn,
    YColumn,
    WidthColumn,
    HeightColumn
};

// Rows find their item by kind and number, which outlive undo and redo.
constexpr int KindRole = Qt::UserRole;
constexpr int NumberRole = Qt::UserRole + 1;

} // namespace

// Works on the editor and its page in place, so both must outlive the window.
ItemsWindow::ItemsWindow(PageEditor& editor, Settings settings, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_editor(editor), m_page(editor.page()),
      m_place(new ToolWindowPlace(*this, std::move(settings), SavedWindow::Items, ToolSide::Left,
                                  DefaultSize))
{
    setObjectName(QStringLiteral("itemsWindow"));
    setWindowTitle(tr("Items"));
    // Without this, an open list could keep the application running after its last main window is
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* order = new QLabel(tr("Top of the stack first"), this);
    order->setObjectName(QStringLiteral("stackOrder"));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("itemsList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // Shift and Ctrl pick several, as on the page.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setHeaderLabels({tr("Item"), tr("X"), tr("Y"), tr("Width"), tr("Height")});
    // The last column would otherwise take the spare width, which is meant for the names.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int column : {XColumn, YColumn, WidthColumn, HeightColumn})
        m_list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(order);
    column->addWidget(m_list, 1);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &ItemsWindow::pick);
    connect(m_list, &QTreeWidget::customContextMenuRequested, this, [this](QPoint at) {
        QTreeWidgetItem* row = m_list->itemAt(at);
        if (!row)
            return;
        // The item is made primary before the menu opens, so the menu meets the row under the
        // pointer. A click on the empty area opens none.
        m_editor.takeAsPrimary(itemOf(row));
        m_editor.itemMenu()->popup(m_list->viewport()->mapToGlobal(at));
    });

    // The page's own signals, only while the list is shown; showing refills it.
    connect(&m_page, &Page::itemAdded, this, [this] { refill(); });
    connect(&m_page, &Page::stackingChanged, this, [this] { refill(); });
    // The signal comes while the item is still among the page's items, so it is passed along for
    // refill() to leave out.
    connect(&m_page, &Page::itemAboutToBeRemoved, this, [this](PageItem* item) { refill(item); });
    connect(&m_page, &Page::itemChanged, this, &ItemsWindow::showChange);
    connect(&editor.selection(), &Selection::changed, this, &ItemsWindow::showSelection);
}

void ItemsWindow::toggle(const QWidget* mainWindow)
{
    m_place->toggle(mainWindow);
}

void ItemsWindow::showEvent(QShowEvent* event)
{
    // Qt marks a widget visible before it sends the show event, so the visibility test in refill()
    // passes here.
    refill();
    QWidget::showEvent(event);
}

void ItemsWindow::refill(const PageItem* leaving)
{
    if (!isVisible())
        return;
    // Clearing a list with selected rows would otherwise call pick() and empty the editor's
    // selection.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    const auto& items = m_page.items();
    QList<QTreeWidgetItem*> rows;
    // The page keeps its items bottom first, hence the reverse walk.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->get() == leaving)
            continue;
        auto* row = new QTreeWidgetItem;
        row->setData(NameColumn, KindRole, int((*it)->kind));
        row->setData(NameColumn, NumberRole, (*it)->number);
        fillRow(*row, **it);
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
    // The new rows start unselected. The blocker inside showSelection() restores the state it
    // found, so signals stay blocked until this method returns.
    showSelection();
}

void ItemsWindow::fillRow(QTreeWidgetItem& row, const PageItem& item) const
{
    row.setText(NameColumn, itemTitle(item));
    row.setText(XColumn, QString::number(item.left));
    row.setText(YColumn, QString::number(item.top));
    row.setText(WidthColumn, QString::number(item.width()));
    row.setText(HeightColumn, QString::number(item.height()));
    for (int column : {XColumn, YColumn, WidthColumn, HeightColumn})
        row.setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

void ItemsWindow::showChange(PageItem* item)
{
    if (!isVisible())
        return;
    // An item without a row is passed over. The row keeps its place, as stacking has its own
    // signal.
    if (QTreeWidgetItem* row = rowOf(item))
        fillRow(*row, *item);
}

void ItemsWindow::showSelection()
{
    if (!isVisible())
        return;
    // The rows are set one at a time; unblocked, the first change would send a half-updated
    // selection back to the editor.
    const QSignalBlocker quiet(m_list);
    const Selection& selection = m_editor.selection();
    QTreeWidgetItem* primary = rowOf(selection.primary());
    // NoUpdate moves only the current row and leaves the selected ones to the loop below. With no
    // primary item there is no current row.
    m_list->setCurrentItem(primary, 0, QItemSelectionModel::NoUpdate);
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_list->topLevelItem(i);
        row->setSelected(selection.contains(itemOf(row)));
    }
    if (primary)
        m_list->scrollToItem(primary);
}

QTreeWidgetItem* ItemsWindow::rowOf(const PageItem* item) const
{
    // Without this test, a null item would match any row whose lookup gives null.
    if (!item)
        return nullptr;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_list->topLevelItem(i);
        if (itemOf(row) == item)
            return row;
    }
    return nullptr;
}

PageItem* ItemsWindow::itemOf(const QTreeWidgetItem* row) const
{
    if (!row)
        return nullptr;
    // Looked up afresh at each call: the row holds no pointer that could dangle once its item is
    // replaced.
    return m_page.find(ItemKind(row->data(NameColumn, KindRole).toInt()),
                       row->data(NameColumn, NumberRole).toInt());
}

void ItemsWindow::pick()
{
    // The rows picked, top first; the current row is the one the panel shows.
    std::vector<PageItem*> items;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_list->topLevelItem(i);
        if (row->isSelected())
            items.push_back(itemOf(row));
    }
    QTreeWidgetItem* current = m_list->currentItem();
    // The current row need not be selected: with A and C picked, Ctrl+click on C deselects it but
    // leaves it current, so the editor gets A alone and a null primary.
    m_editor.select(std::move(items), current && current->isSelected() ? itemOf(current) : nullptr);
}

} // namespace vyx
