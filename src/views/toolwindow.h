// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/settings.h"

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace vyx {

// Which side of the main window a tool window first opens on.
enum class ToolSide
{
    Left,
    Right,
    Below
};

// Where a tool window of `size` opens the first time, given the main window's
// frame `main`, the main window's palette `palette` (global coordinates; empty
// when there is none) and the screen's available area `room`. Beside the main
// window on `side` where there is room; else on the other sides, and at last
// pushed into `room`: whichever covers the least of the palette, then the
// least of the main window. Always inside `room`, made smaller when larger.
QRect toolWindowPlace(QSize size, const QRect& main, const QRect& palette, const QRect& room,
                      ToolSide side);

// The place of one tool window (the magnifier, the Items, Pages and help
// windows): kept in the settings file when the window goes, taken back when it
// is shown again, and beside the main window the first time (toolWindowPlace).
// Made by the window, as its child.
class ToolWindowPlace : public QObject
{
public:
    // `firstSize` is the window's size the first time; an empty size takes
    // the window's size hint at that moment.
    ToolWindowPlace(QWidget& window, Settings settings, SavedWindow saved, ToolSide side,
                    QSize firstSize = QSize());

    // Hides the shown window, shows the hidden one.
    void toggle(const QWidget* mainWindow);
    // Shows the window, where it was left or beside `mainWindow`, and raises it.
    void show(const QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(const QWidget* mainWindow);

    QWidget& m_window;
    Settings m_settings;
    SavedWindow m_saved;
    ToolSide m_side;
    QSize m_firstSize;
};

} // namespace vyx
