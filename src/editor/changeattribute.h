// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editcommand.h"

#include <QByteArray>
#include <QPoint>

namespace vyx {

// An item's attribute string changed (a numeric field's digits, a free text's
// words): it is drawn anew under the same name and number, and may have been
// pulled back inside the page as it grew.
class ChangeAttribute : public EditCommand
{
public:
    struct State
    {
        QByteArray hint;
        QPoint pos;
    };

    ChangeAttribute(Page& page, const PageItem& item, const QString& verb, State from, State to);

    void redo() override { apply(m_to); }
    void undo() override { apply(m_from); }

private:
    void apply(const State& state);

    State m_from;
    State m_to;
};

} // namespace vyx
