// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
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

// Hides a shown tool window; otherwise shows it where it was last left
// (`geometry`, as saveGeometry gave it) or, the first time, beside
// `mainWindow` on `side`, kept on the screen.
void toggleToolWindow(QWidget& window, const QByteArray& geometry, QSize defaultSize,
                      const QWidget* mainWindow, ToolSide side);

} // namespace vyx
