// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/layoutwatch.h"

#include "model/page.h"

namespace vyx {

LayoutWatch::LayoutWatch(Page& page, QObject* parent) : QObject(parent), m_page(page)
{
    for (auto signal : {&Page::itemAdded, &Page::itemAboutToBeRemoved, &Page::itemChanged})
        connect(&page, signal, this, &LayoutWatch::pageChanged);
    connect(&page, &Page::stackingChanged, this, &LayoutWatch::pageChanged);
}

const std::vector<LayoutFinding>& LayoutWatch::findings() const
{
    refresh();
    return m_findings;
}

const QSet<QString>& LayoutWatch::overlapping() const
{
    if (m_overlappingStale) {
        m_overlappingStale = false;
        m_overlapping = overlappingItems(m_page);
    }
    return m_overlapping;
}

void LayoutWatch::pageChanged()
{
    // A removal is announced before the item goes, and a load adds item after
    // item: the page is checked once, when the change is complete.
    m_stale = true;
    m_overlappingStale = true;
    if (m_refreshPosted)
        return;
    m_refreshPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshPosted = false;
            m_stale = true;
            m_overlappingStale = true;
            refresh();
            emit changed();
        },
        Qt::QueuedConnection);
}

void LayoutWatch::refresh() const
{
    if (!m_stale)
        return;
    m_stale = false;
    m_findings = checkLayout(m_page);
}

} // namespace vyx
