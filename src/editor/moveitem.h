// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editcommand.h"

#include <QPoint>

namespace vyx {

// An item's top-left corner from one place to another. Nudges (arrow keys) of
// one item in a row merge into one step, unless the page was saved between them.
class MoveItem : public EditCommand
{
public:
    enum Kind
    {
        Move,
        Nudge,
        NudgeAfterSave
    };

    MoveItem(Page& page, const PageItem& item, QPoint from, QPoint to, Kind kind = Move);

    void redo() override { moveTo(m_to); }
    void undo() override { moveTo(m_from); }
    int id() const override { return m_moveKind == Move ? -1 : NudgeCommandId; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void moveTo(QPoint at);

    QPoint m_from;
    QPoint m_to;
    Kind m_moveKind;
};

} // namespace vyx
