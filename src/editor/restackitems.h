// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/page.h"

#include <QUndoCommand>
#include <utility>
#include <vector>

namespace vyx {

// "Bring to front" or "Send to back" as a step of the history. The page file
// does not keep the stacking order, so the step changes what the preview and a
// bitmap show but not the file: it leaves `Modified` as it was (the document
// looks past it). The items are found again by name, like every edit's.
class RestackItems : public QUndoCommand
{
public:
    // `after` is the order the step sets, bottom first, of the page's items.
    RestackItems(Page& page, const std::vector<PageItem*>& after, const QString& text);

    void redo() override;
    void undo() override;

private:
    using Names = std::vector<std::pair<ItemKind, int>>;
    static Names namesOf(const std::vector<PageItem*>& items);
    void apply(const Names& order);

    Page& m_page;
    Names m_before;
    Names m_after;
};

} // namespace vyx
