// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

class QAction;
class QIcon;

namespace vyx {

// A row of small buttons for what is otherwise found only by a key or a menu
// (the tool windows, the help, aligning): each shows a drawn icon, triggers
// its action, is enabled when it is and names the action and its keys in its
// tool tip. The buttons take focus from Tab only, so a click leaves the keys
// where they were.
class ToolStrip : public QWidget
{
    Q_OBJECT
public:
    enum class Icon
    {
        Pages,
        Items,
        Magnifier,
        Help,
        AlignLeft,
        AlignRight,
        AlignTop,
        AlignBottom,
        AlignHorizontalCentres,
        AlignVerticalCentres,
        DistributeHorizontally,
        DistributeVertically
    };
    struct Entry
    {
        QAction* action;
        Icon icon;
    };

    ToolStrip(const std::vector<Entry>& entries, QWidget* parent);

    // The icon, drawn in `colour` for a 16 x 16 button face.
    static QIcon icon(Icon icon, const QColor& colour);
};

} // namespace vyx
