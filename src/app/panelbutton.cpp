// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/panelbutton.h"

#include "render/contrast.h"

#include <QKeyEvent>
#include <QPainter>

namespace vyx {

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
    // A white panel in a light theme; every colour from the palette, so the
    // caption stays readable in a dark one.
    const QPalette& colours = palette();
    const QColor base = colours.color(QPalette::Base);
    const QColor highlight = colours.color(QPalette::Highlight);
    QColor face = base;
    if (isDown())
        face = mixed(base, highlight, 0.2);
    else if (m_hovered && isEnabled())
        face = mixed(base, highlight, 0.1);
    QPainter painter(this);
    painter.fillRect(rect(), face);
    painter.setPen(hasFocus() ? highlight : mixed(colours.color(QPalette::Text), base, 0.4));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(
        colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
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
