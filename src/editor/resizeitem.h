#pragma once

#include "editor/editcommand.h"

#include <QSize>

namespace vyx {

// The map or the thermal assist redrawn at another size.
class ResizeItem : public EditCommand
{
public:
    ResizeItem(PageEditor& editor, const PageItem& item, QSize from, QSize to);

    void redo() override { resizeTo(m_to); }
    void undo() override { resizeTo(m_from); }

private:
    void resizeTo(QSize size);

    QSize m_from;
    QSize m_to;
};

// Draws a resizable graphic's placeholder at `size`; other items stay as they are.
void redrawResizable(PageItem& item, QSize size);

} // namespace vyx
