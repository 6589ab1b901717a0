#pragma once

#include "editor/editcommand.h"

#include <QPoint>

namespace vyx {

// An item's top-left corner from one place to another. Nudges (arrow keys) of
// one item in a row merge into one step.
class MoveItem : public EditCommand
{
public:
    MoveItem(PageEditor& editor, const PageItem& item, QPoint from, QPoint to, bool nudge = false);

    void redo() override { moveTo(m_to); }
    void undo() override { moveTo(m_from); }
    int id() const override { return m_nudge ? NudgeCommandId : -1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void moveTo(QPoint at);

    QPoint m_from;
    QPoint m_to;
    bool m_nudge;
};

} // namespace vyx
