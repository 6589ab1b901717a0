// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editcommand.h"

#include <memory>

namespace vyx {

// An item leaves the page; undone, it comes back whole (name, picture,
// attributes) at its place in the stack.
class DeleteItem : public EditCommand
{
public:
    DeleteItem(Page& page, const PageItem& item);

    void redo() override;
    void undo() override;

private:
    std::unique_ptr<PageItem> m_taken;
    int m_stackIndex = 0;
};

} // namespace vyx
