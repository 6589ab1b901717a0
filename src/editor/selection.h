// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <vector>

namespace vyx {

class Page;
struct PageItem;

// The items selected on the page, in the order they were selected. The last
// one is the primary item: the one the property panel shows and the only one
// marked in its picture (the page's own selection), so a page file or an
// export never tells how many were selected. Selection is not page content:
// it changes no `Modified` and no history. It follows the page: an item that
// leaves it leaves the selection, and an item the page marks on its own (a
// load) becomes the whole selection.
class Selection : public QObject
{
    Q_OBJECT
public:
    explicit Selection(Page& page, QObject* parent = nullptr);

    const std::vector<PageItem*>& items() const { return m_items; }
    PageItem* primary() const { return m_items.empty() ? nullptr : m_items.back(); }
    bool contains(const PageItem* item) const;
    std::size_t size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.empty(); }
    // The selected items bottom of the stack first, as the page draws them.
    std::vector<PageItem*> inStackingOrder() const;
    // The smallest box around every selected item; empty for none.
    QRect bounds() const;

    // Exactly these items, `primary` last (the last given when it is not one
    // of them); the primary is marked again even when nothing else changed,
    // since an edit may have redrawn its picture. False when the set and its
    // primary were already these.
    bool set(std::vector<PageItem*> items, PageItem* primary = nullptr);
    // The item alone; nullptr selects nothing.
    bool selectOnly(PageItem* item);
    // Shift+click: an unselected item joins as the primary; a selected one
    // leaves, and the one selected before it becomes the primary.
    void toggle(PageItem* item);

signals:
    // The set or its primary changed.
    void changed();

private:
    void pageMarked(PageItem* marked);
    void itemLeaving(PageItem* item);
    // The page's mark on the primary, the previous one's taken off.
    void markPrimary();

    Page& m_page;
    std::vector<PageItem*> m_items;
    // The primary the page unmarked as it started removing it.
    PageItem* m_leaving = nullptr;
};

} // namespace vyx
