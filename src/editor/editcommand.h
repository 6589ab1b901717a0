// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/page.h"

#include <QUndoCommand>
#include <memory>
#include <vector>

namespace vyx {

// Merge ids of the commands that may merge with the one before them.
enum EditCommandId
{
    NudgeCommandId = 1,
    NudgeGroupCommandId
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
    bool editsSameItem(const EditCommand& other) const;

protected:
    Page& page() const { return m_page; }

    Page& m_page;
    ItemKind m_itemKind;
    int m_number;
};

// Edits of several items as one step of the history ("Move 4 items"): one
// edit per item, done in order and undone in reverse, so that items taken off
// the page come back at their places in the stack.
class GroupEdit : public QUndoCommand
{
public:
    explicit GroupEdit(const QString& text, int mergeId = -1);

    void add(std::unique_ptr<EditCommand> edit) { m_edits.push_back(std::move(edit)); }
    bool isEmpty() const { return m_edits.empty(); }
    int size() const { return int(m_edits.size()); }
    // The edited items that are on the page, in the order of their edits.
    std::vector<PageItem*> items() const;

    void redo() override;
    void undo() override;
    int id() const override { return m_mergeId; }
    // A group of the same id whose edits concern the same items merges edit by
    // edit; the edits of one group share their kind, so they all merge or none.
    bool mergeWith(const QUndoCommand* other) override;

private:
    std::vector<std::unique_ptr<EditCommand>> m_edits;
    int m_mergeId;
};

} // namespace vyx
