// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/page.h"

#include <QUndoCommand>

namespace vyx {

class PageEditor;

// Merge ids of the commands that may merge with the one before them.
enum EditCommandId
{
    NudgeCommandId = 1
};

// An edit of one item, found again by its name whenever the command runs, so
// the command outlives the item leaving and coming back. Each verb ends by
// selecting what it changed, as every edit does.
class EditCommand : public QUndoCommand
{
public:
    EditCommand(PageEditor& editor, const PageItem& item, const QString& verb);

protected:
    PageItem* item() const;
    Page& page() const;
    // The item's change is shown and the item selected.
    void changed(PageItem& item) const;

    PageEditor& m_editor;
    ItemKind m_itemKind;
    int m_number;
};

} // namespace vyx
