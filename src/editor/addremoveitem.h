// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editcommand.h"
#include <QCoreApplication>

#include <memory>

namespace vyx {

// An item coming onto the page or leaving it: the one that leaves is kept whole
// (name, picture, attributes) with its place in the stack, and comes back there.
class AddRemoveItem : public EditCommand
{
protected:
    using EditCommand::EditCommand;

    void addItem();
    void removeItem();

private:
    std::unique_ptr<PageItem> m_taken;
    int m_stackIndex = 0;
};

// A new item on top of the stack under a given number.
class PlaceItem : public AddRemoveItem
{
public:
    // `placed` is already on the page: the first run finds it there.
    PlaceItem(Page& page, const PageItem& placed, const QString& verb)
        : AddRemoveItem(page, placed, verb)
    {
    }

    void redo() override { addItem(); }
    void undo() override { removeItem(); }
};

class DeleteItem : public AddRemoveItem
{
public:
    DeleteItem(Page& page, const PageItem& item)
        : AddRemoveItem(page, item, QCoreApplication::translate("EditCommand", "Delete"))
    {
    }

    void redo() override { removeItem(); }
    void undo() override { addItem(); }
};

} // namespace vyx
