// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace vyx {

// What selecting an item shows in the property panel, control by control. With
// several items selected: "4 items", the box around them as the position,
// and each other control as far as the items that take it agree.
struct PanelContent
{
    struct Spin
    {
        int value = 0;
        int minimum = 0;
        int maximum = 0;
        // A disabled spin edit has "Fixed" beside it.
        bool enabled = false;
        // Several items that differ: no value shown.
        bool blank = false;
    };
    struct Check
    {
        bool checked = false;
        bool enabled = false;
        // Several items, some checked and some not.
        bool mixed = false;
    };
    struct Choice
    {
        int index = -1; // -1: nothing picked
        bool enabled = false;
    };

    QString name;
    Spin x, y, width, height;
    Check reverse;
    Choice border, label, size;
};

// The property panel and the cursor labels as the editor sees them. Showing a
// value never runs the editor's change handlers.
class PropertyPanel
{
public:
    virtual ~PropertyPanel() = default;

    virtual void showItem(const PanelContent& content) = 0;
    // The position spin edits alone, while an item moves or after a refused value.
    virtual void showPosition(QPoint topLeft) = 0;
    // The size spin edits alone, after a refused value.
    virtual void showSize(QSize size) = 0;
    // Nothing selected: every control empty and disabled.
    virtual void ResetFields() = 0;
    // The "Cursor position" labels under the page.
    virtual void showCursorPosition(const QString& x, const QString& y) = 0;
};

} // namespace vyx
