// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editcommand.h"

#include <QByteArray>
#include <QPoint>

namespace vyx {

// A free text's words changed: drawn anew under the same name and number,
// pulled back inside the page when the new words are wider.
class EditText : public EditCommand
{
public:
    struct State
    {
        QByteArray hint;
        QPoint pos;
    };

    EditText(Page& page, const PageItem& item, State from, State to);

    void redo() override { apply(m_to); }
    void undo() override { apply(m_from); }

private:
    void apply(const State& state);

    State m_from;
    State m_to;
};

} // namespace vyx
