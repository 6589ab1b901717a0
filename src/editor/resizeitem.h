// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editcommand.h"

#include <QRect>
#include <QSize>

namespace vyx {

struct TInstrugraph;

// The map or the thermal assist redrawn at another size; a square that does
// not fit at its place also moves (its top-left corner is part of the step).
class ResizeItem : public EditCommand
{
public:
    ResizeItem(Page& page, const PageItem& item, QRect from, QRect to);

    void redo() override { resizeTo(m_to); }
    void undo() override { resizeTo(m_from); }

private:
    void resizeTo(QRect box);

    QRect m_from;
    QRect m_to;
};

// The catalog row of a map or thermal assist (non-zero DEFW and DEFH); nullptr
// for every other item.
const TInstrugraph* resizableRow(const PageItem& item);
// Draws a resizable graphic's placeholder at `size`; other items stay as they are.
void redrawResizable(PageItem& item, QSize size);

} // namespace vyx
