// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/layoutchecks.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <vector>

namespace vyx {

class Page;

// Keeps the layout findings of the page up to date: every change the page
// announces (an edit, an undo or redo, a load) checks it again once the
// change is complete. Findings never block an edit.
class LayoutWatch : public QObject
{
    Q_OBJECT
public:
    explicit LayoutWatch(Page& page, QObject* parent = nullptr);

    const std::vector<LayoutFinding>& findings() const;
    // Names of the items that overlap another one; worked out apart from the
    // findings, as the views ask for them at every step of a drag.
    const QSet<QString>& overlapping() const;

signals:
    // The findings were checked again after a change of the page.
    void changed();

private:
    void pageChanged();
    void refresh() const;

    Page& m_page;
    bool m_refreshPosted = false;
    mutable bool m_stale = true;
    mutable bool m_overlappingStale = true;
    mutable std::vector<LayoutFinding> m_findings;
    mutable QSet<QString> m_overlapping;
};

} // namespace vyx
