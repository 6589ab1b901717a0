// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/toolwindow.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vyx {

namespace {

constexpr int GapToMainWindow = 8;

} // namespace

void toggleToolWindow(QWidget& window, const QByteArray& geometry, QSize defaultSize,
                      const QWidget* mainWindow, ToolSide side)
{
    if (window.isVisible()) {
        window.hide();
        return;
    }
    if (!window.restoreGeometry(geometry)) {
        window.resize(defaultSize);
        const QRect main = mainWindow->frameGeometry();
        QPoint at(main.left() - GapToMainWindow - window.width(), main.top());
        if (side == ToolSide::Right)
            at.setX(main.right() + GapToMainWindow);
        else if (side == ToolSide::Below)
            at = QPoint(main.left(), main.bottom() + GapToMainWindow);
        if (const QScreen* screen = mainWindow->screen()) {
            const QRect room = screen->availableGeometry();
            // No room on the left: the right side, rather than over the window.
            if (side == ToolSide::Left && at.x() < room.left())
                at.setX(main.right() + GapToMainWindow);
            at.setX(std::clamp(at.x(), room.left(),
                               std::max(room.left(), room.right() - window.width())));
            at.setY(std::clamp(at.y(), room.top(),
                               std::max(room.top(), room.bottom() - window.height())));
        }
        window.move(at);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace vyx
