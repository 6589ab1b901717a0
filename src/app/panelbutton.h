// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

namespace vyx {

// A flat panel with a single border and a centred caption that acts as a push
// button: click, Space and Enter, focus frame, a tint while hovered or pressed.
class PanelButton : public QAbstractButton
{
    Q_OBJECT
public:
    PanelButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_hovered = false;
};

} // namespace vyx
