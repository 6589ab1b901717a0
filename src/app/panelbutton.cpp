// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/panelbutton.h"

#include <QKeyEvent>
#include <QPainter>

namespace vyx {

namespace {

const QColor Face = Qt::white;
const QColor HoverFace(232, 242, 247);
const QColor PressedFace(205, 226, 236);
const QColor Border(100, 100, 100);
const QColor FocusBorder(57, 135, 165);

} // namespace

PanelButton::PanelButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    // Reached by Tab; a click leaves the keys with the page, as the property
    // panel's choices do.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void PanelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor face = Face;
    if (isDown())
        face = PressedFace;
    else if (m_hovered && isEnabled())
        face = HoverFace;
    painter.fillRect(rect(), face);
    painter.setPen(hasFocus() ? FocusBorder : Border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(isEnabled() ? palette().color(QPalette::WindowText)
                               : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void PanelButton::keyPressEvent(QKeyEvent* event)
{
    // Enter activates like a click; Space is handled by the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PanelButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PanelButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace vyx
