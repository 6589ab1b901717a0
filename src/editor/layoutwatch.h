// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/layoutchecks.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <vector>

namespace vyx {

class Page;
struct PageItem;

// Keeps the layout findings of the page up to date: every change the page
// announces (an edit, an undo or redo, a load) checks it again once the
// change is complete. Findings never block an edit. An item that moved or
// was redrawn is checked against the rest alone, so that a drag step costs
// the moving items times the page's items; an item coming, going or changing
// its place in the stack has the whole page checked.
class LayoutWatch : public QObject
{
    Q_OBJECT
public:
    explicit LayoutWatch(Page& page, QObject* parent = nullptr);

    const std::vector<LayoutFinding>& findings() const;
    // Whether the item overlaps another one: what the views outline at every
    // step of a drag, kept item by item apart from the findings' words.
    bool overlaps(const PageItem& item) const;

signals:
    // The findings were checked again after a change of the page.
    void changed();

private:
    void itemChanged(PageItem* item);
    void pageChanged();
    void postRefresh();
    void refresh() const;
    void refreshOverlaps() const;

    Page& m_page;
    bool m_refreshPosted = false;
    mutable bool m_wholePage = true;
    // Items that moved or were redrawn since the last check.
    mutable std::vector<const PageItem*> m_changed;
    mutable LayoutFindings m_findings;
    // The items each item overlaps; the same two ways.
    mutable QHash<const PageItem*, QSet<const PageItem*>> m_partners;
    mutable bool m_partnersWhole = true;
    mutable std::vector<const PageItem*> m_partnersChanged;
};

} // namespace vyx
