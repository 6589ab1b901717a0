// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/layoutwatch.h"

#include "model/page.h"

#include <algorithm>

namespace vyx {

// Collects the page's changes as marks and brings two results up to date from them: the findings
// and the overlap partners. Each result has its own marks, because findings() and overlaps() can
// be called at different times and each clears only its own. A change also posts one queued
// refresh of the findings, followed by changed(); a caller who asks sooner gets them refreshed on
// the spot. The partners wait until overlaps() is called.
LayoutWatch::LayoutWatch(Page& page, QObject* parent) : QObject(parent), m_page(page)
{
    for (auto signal : {&Page::itemAdded, &Page::itemAboutToBeRemoved})
        connect(&page, signal, this, &LayoutWatch::pageChanged);
    connect(&page, &Page::stackingChanged, this, &LayoutWatch::pageChanged);
    connect(&page, &Page::itemChanged, this, &LayoutWatch::itemChanged);
}

const std::vector<LayoutFinding>& LayoutWatch::findings() const
{
    refresh();
    return m_findings.all();
}

bool LayoutWatch::overlaps(const PageItem& item) const
{
    refreshOverlaps();
    return !m_partners.value(&item).isEmpty();
}

void LayoutWatch::itemChanged(PageItem* item)
{
    // An item that changes several times before the next check is listed once.
    for (auto* changed : {&m_changed, &m_partnersChanged}) {
        if (std::find(changed->begin(), changed->end(), item) == changed->end())
            changed->push_back(item);
    }
    postRefresh();
}

void LayoutWatch::pageChanged()
{
    // A removal is announced before the item goes, and a load adds item after
    // item: the page is checked once, when the change is complete.
    m_wholePage = m_partnersWhole = true;
    // The check of the whole page covers these items, and one of them may be about to leave the
    // page, so its pointer must not stay listed.
    m_changed.clear();
    m_partnersChanged.clear();
    postRefresh();
}

void LayoutWatch::postRefresh()
{
    if (m_refreshPosted)
        return;
    m_refreshPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Lowered before the signal, so that a page change made by a receiver of changed() can
            // post the next refresh.
            m_refreshPosted = false;
            refresh();
            emit changed();
        },
        Qt::QueuedConnection);
}

void LayoutWatch::refresh() const
{
    if (m_wholePage)
        m_findings = LayoutFindings(m_page);
    else if (!m_changed.empty())
        m_findings.recheck(m_page, m_changed);
    m_wholePage = false;
    m_changed.clear();
}

void LayoutWatch::refreshOverlaps() const
{
    const auto& items = m_page.items();
    // QRect::intersects is false for rectangles that only touch, as in the findings.
    const auto findPartners = [this, &items](const PageItem* item) {
        for (const auto& other : items) {
            if (other.get() != item && item->rect().intersects(other->rect())) {
                // Each pair is stored under both items, so that either finds the other with one
                // lookup.
                m_partners[item].insert(other.get());
                m_partners[other.get()].insert(item);
            }
        }
    };
    if (m_partnersWhole) {
        m_partners.clear();
        for (const auto& item : items)
            findPartners(item.get());
    } else {
        for (const PageItem* item : m_partnersChanged) {
            // value() returns a copy of the set, so the loop stays valid while the hash is changed
            // inside it.
            for (const PageItem* partner : m_partners.value(item))
                m_partners[partner].remove(item);
            m_partners.remove(item);
        }
        for (const PageItem* item : m_partnersChanged)
            findPartners(item);
    }
    m_partnersWhole = false;
    m_partnersChanged.clear();
}

} // namespace vyx
