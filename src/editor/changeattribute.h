// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editcommand.h"

#include <QByteArray>
#include <QPoint>

namespace vyx {

// A numeric field's attribute digits changed: it is drawn anew, and may have
// been pulled back inside the page as it grew.
class ChangeAttribute : public EditCommand
{
public:
    struct State
    {
        QByteArray hint;
        QPoint pos;
    };

    ChangeAttribute(Page& page, const PageItem& item, const QString& attribute, State from,
                    State to);

    void redo() override { apply(m_to); }
    void undo() override { apply(m_from); }

private:
    void apply(const State& state);

    State m_from;
    State m_to;
};

} // namespace vyx
