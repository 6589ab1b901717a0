// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/settings.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace vyx {

class Page;
class PageEditor;
class ToolWindowPlace;
struct PageItem;

// Every item of the page in one list, top of the stack first, with its name,
// place and size: an item hidden under another is reached here. The rows
// picked are the editor's selection (Shift and Ctrl pick several); the row's
// menu is the item menu. It follows the page's
// signals while shown; its place is kept in the settings file.
class ItemsWindow : public QWidget
{
    Q_OBJECT
public:
    ItemsWindow(PageEditor& editor, Settings settings, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    // Shows it beside `mainWindow`, or where it was last left; hides it when shown.
    void toggle(const QWidget* mainWindow);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The whole list again, leaving out an item about to go.
    void refill(const PageItem* leaving = nullptr);
    void showChange(PageItem* item);
    void showSelection();
    QTreeWidgetItem* rowOf(const PageItem* item) const;
    PageItem* itemOf(const QTreeWidgetItem* row) const;
    void fillRow(QTreeWidgetItem& row, const PageItem& item) const;
    // The rows the user picked become the editor's selection.
    void pick();

    PageEditor& m_editor;
    // The editor's page.
    Page& m_page;
    ToolWindowPlace* m_place;
    QTreeWidget* m_list;
};

} // namespace vyx
