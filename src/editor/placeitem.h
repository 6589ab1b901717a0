// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editcommand.h"

#include <memory>

namespace vyx {

// A new item on top of the stack under a given number.
class PlaceItem : public EditCommand
{
public:
    // `placed` is already on the page; the command keeps it while undone.
    PlaceItem(Page& page, const PageItem& placed, const QString& verb);

    void redo() override;
    void undo() override;

private:
    std::unique_ptr<PageItem> m_taken;
    int m_stackIndex = 0;
};

} // namespace vyx
