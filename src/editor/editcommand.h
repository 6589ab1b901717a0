// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/page.h"

#include <QUndoCommand>

namespace vyx {

// Merge ids of the commands that may merge with the one before them.
enum EditCommandId
{
    NudgeCommandId = 1
};

// An edit of one item, found again by its name whenever the command runs, so
// the command outlives the item leaving and coming back. Commands speak only to
// the page; the editor selects the edited item once the history has moved.
class EditCommand : public QUndoCommand
{
public:
    EditCommand(Page& page, const PageItem& item, const QString& verb);

    // The item the command edits; nullptr while it is off the page.
    PageItem* item() const;

protected:
    Page& page() const { return m_page; }

    Page& m_page;
    ItemKind m_itemKind;
    int m_number;
};

} // namespace vyx
