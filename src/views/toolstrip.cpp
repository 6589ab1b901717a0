// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/toolstrip.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace vyx {

namespace {

// Draws small line icons in code and builds a row of buttons that stand in for actions. Each
// button takes its name, tip and icon from its entry once, when the strip is built; after that
// only the enabled state follows the action. A click triggers the action, so the work itself stays
// with whoever handles it.
constexpr int IconSize = 16;

// Draws with the pen and brush the caller has set, on whole pixels from 0 to 15. An outline covers
// one pixel more than the width and height given to drawRect, which the gaps below allow for.
void drawIcon(QPainter& painter, ToolStrip::Icon icon)
{
    switch (icon) {
    case ToolStrip::Icon::Pages:
        // Tiles, as the Pages window shows the slots.
        for (int row = 0; row < 2; ++row) {
            // Width 3 covers four pixels, so the tiles take columns 1-4, 6-9 and 11-14 with one
            // free column between them.
            for (int column = 0; column < 3; ++column)
                painter.drawRect(1 + column * 5, 2 + row * 7, 3, 5);
        }
        break;
    case ToolStrip::Icon::Items:
        // A list: a mark and a line per item.
        for (int row = 0; row < 4; ++row) {
            painter.drawRect(1, 2 + row * 4, 1, 1);
            painter.drawLine(5, 2 + row * 4, 14, 2 + row * 4);
        }
        break;
    case ToolStrip::Icon::Magnifier:
        painter.drawEllipse(1, 1, 9, 9);
        painter.drawLine(9, 9, 14, 14);
        // A second line beside the first makes the handle thicker than the rim.
        painter.drawLine(10, 9, 14, 13);
        break;
    case ToolStrip::Icon::Help: {
        QFont font = painter.font();
        font.setPixelSize(14);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, IconSize, IconSize), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    // The aligning icons: a line for the edge or centre, and two boxes on it.
    case ToolStrip::Icon::AlignLeft:
        painter.drawLine(1, 1, 1, 14);
        painter.drawRect(3, 3, 10, 3);
        painter.drawRect(3, 9, 6, 3);
        break;
    case ToolStrip::Icon::AlignRight:
        painter.drawLine(14, 1, 14, 14);
        // Both boxes end at the same column, 2 + 10 = 6 + 6 = 12, which leaves one free column
        // before the line at 14.
        painter.drawRect(2, 3, 10, 3);
        painter.drawRect(6, 9, 6, 3);
        break;
    case ToolStrip::Icon::AlignTop:
        painter.drawLine(1, 1, 14, 1);
        painter.drawRect(3, 3, 3, 10);
        painter.drawRect(9, 3, 3, 6);
        break;
    case ToolStrip::Icon::AlignBottom:
        painter.drawLine(1, 14, 14, 14);
        painter.drawRect(3, 2, 3, 10);
        painter.drawRect(9, 6, 3, 6);
        break;
    case ToolStrip::Icon::AlignHorizontalCentres:
        // Both boxes share the middle 7.5 (2 to 13 and 4 to 11); the line is drawn last so that it
        // crosses them.
        painter.drawRect(2, 3, 11, 3);
        painter.drawRect(4, 9, 7, 3);
        painter.drawLine(7, 0, 7, 15);
        break;
    case ToolStrip::Icon::AlignVerticalCentres:
        painter.drawRect(3, 2, 3, 11);
        painter.drawRect(9, 4, 3, 7);
        painter.drawLine(0, 7, 15, 7);
        break;
    case ToolStrip::Icon::DistributeHorizontally:
        for (int column = 0; column < 3; ++column)
            painter.drawRect(1 + column * 5, 4, 3, 7);
        break;
    case ToolStrip::Icon::DistributeVertically:
        for (int row = 0; row < 3; ++row)
            painter.drawRect(4, 1 + row * 5, 7, 3);
        break;
    }
}

} // namespace

QIcon ToolStrip::icon(Icon icon, const QColor& colour)
{
    QPixmap face(IconSize, IconSize);
    // A new pixmap's contents are undefined until filled, and the icon needs a clear ground around
    // its lines.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    drawIcon(painter, icon);
    return QIcon(face);
}

ToolStrip::ToolStrip(const std::vector<Entry>& entries, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("toolStrip"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const auto& [action, icon] : entries) {
        auto* button = new QToolButton(this);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        // The loop's own icon hides the function of that name, so the call must be qualified.
        button->setIcon(ToolStrip::icon(icon, palette().color(QPalette::ButtonText)));
        button->setIconSize(QSize(IconSize, IconSize));
        button->setAutoRaise(true);
        // A click leaves the keyboard focus where it was; Tab still reaches the button.
        button->setFocusPolicy(Qt::TabFocus);
        QString words = action->text();
        // The ampersand marks a menu's access key and would show in a tip: "&Pages" becomes
        // "Pages".
        words.remove(QLatin1Char('&'));
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        // With a shortcut the tip reads like "Pages (Ctrl+P)". Both values go into one arg call,
        // so a percent sign in the first is not taken for a place marker.
        button->setToolTip(keys.isEmpty() ? words : tr("%1 (%2)").arg(words, keys));
        button->setAccessibleName(words);
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        // The signal reports later changes only, so the present state is copied first.
        button->setEnabled(action->isEnabled());
        connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
        row->addWidget(button);
    }
    adjustSize();
}

} // namespace vyx
