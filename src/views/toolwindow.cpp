// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/toolwindow.h"

#include "views/palette.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace vyx {

namespace {

constexpr int GapToMainWindow = 8;

qint64 area(const QRect& rect)
{
    return rect.isValid() ? qint64(rect.width()) * rect.height() : 0;
}

// `place` moved the least it takes to lie inside `room`.
QRect keptInside(QRect place, const QRect& room)
{
    place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - place.height()));
    return place;
}

} // namespace

QRect toolWindowPlace(QSize size, const QRect& main, const QRect& palette, const QRect& room,
                      ToolSide side)
{
    size = size.boundedTo(room.size());
    const int width = size.width();
    const int height = size.height();
    const QRect right({main.right() + 1 + GapToMainWindow, main.top()}, size);
    const QRect left({main.left() - GapToMainWindow - width, main.top()}, size);
    const QRect below({main.left(), main.bottom() + 1 + GapToMainWindow}, size);
    const QRect above({main.left(), main.top() - GapToMainWindow - height}, size);
    // The wished side first: it wins every tie.
    const QRect wished = side == ToolSide::Left ? left : side == ToolSide::Right ? right : below;
    const std::array<QRect, 5> candidates{wished, right, left, below, above};

    QRect best;
    qint64 bestPaletteCover = 0;
    qint64 bestMainCover = 0;
    for (const QRect& beside : candidates) {
        const QRect place = keptInside(beside, room);
        const qint64 paletteCover = area(place.intersected(palette));
        const qint64 mainCover = area(place.intersected(main));
        if (best.isNull() || paletteCover < bestPaletteCover ||
            (paletteCover == bestPaletteCover && mainCover < bestMainCover)) {
            best = place;
            bestPaletteCover = paletteCover;
            bestMainCover = mainCover;
        }
    }
    return best;
}

ToolWindowPlace::ToolWindowPlace(QWidget& window, Settings settings, SavedWindow saved,
                                 ToolSide side, QSize firstSize)
    : QObject(&window), m_window(window), m_settings(std::move(settings)), m_saved(saved),
      m_side(side), m_firstSize(firstSize)
{
    window.installEventFilter(this);
}

void ToolWindowPlace::toggle(const QWidget* mainWindow)
{
    if (m_window.isVisible())
        m_window.hide();
    else
        show(mainWindow);
}

void ToolWindowPlace::show(const QWidget* mainWindow)
{
    if (!m_window.isVisible())
        place(mainWindow);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

void ToolWindowPlace::place(const QWidget* mainWindow)
{
    // Where it was left; restoreGeometry brings it back onto a screen that has
    // since shrunk or gone.
    if (m_window.restoreGeometry(m_settings.windowGeometry(m_saved)))
        return;
    const QScreen* screen = mainWindow->screen();
    if (!screen)
        return;
    QRect palette;
    if (const auto* shown = mainWindow->findChild<const Palette*>())
        palette = QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size());
    // Placed by its frame, taken to be as wide as the main window's: a window
    // not yet shown has none to ask.
    const QRect outer = mainWindow->frameGeometry();
    const QRect inner = mainWindow->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QSize size = m_firstSize.isEmpty() ? m_window.sizeHint() : m_firstSize;
    const QRect place =
        toolWindowPlace(size.grownBy(frame), outer, palette, screen->availableGeometry(), m_side);
    m_window.resize(place.size().shrunkBy(frame));
    // A window's position is its frame's.
    m_window.move(place.topLeft());
}

bool ToolWindowPlace::eventFilter(QObject* watched, QEvent* event)
{
    // Remembered when the window goes, not at every move; a hide the system
    // makes (minimising the program) is no leaving.
    if (watched == &m_window && event->type() == QEvent::Hide && !event->spontaneous())
        m_settings.setWindowGeometry(m_saved, m_window.saveGeometry());
    return QObject::eventFilter(watched, event);
}

} // namespace vyx
