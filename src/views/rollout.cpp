// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/rollout.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace vyx {

namespace {

// Paints a clickable header and runs the section under it, which opens and closes by animating its
// own fixed height. A header click or a direct call ends in the same state change, which turns the
// arrow, starts the animation and announces the new state at once. Each animation step resizes the
// section, and the resize lays out header and body again. Only when the animation runs to its end
// is the body hidden or the opening reported.
const QColor HeaderColour(57, 135, 165);
constexpr int AnimationMs = 180;

} // namespace

RollOutHeader::RollOutHeader(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    // The checked state is what the painting reads to choose the arrow's direction.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

QSize RollOutHeader::sizeHint() const
{
    return {200, RollOut::HEADER_HEIGHT};
}

void RollOutHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), underMouse() ? HeaderColour.lighter(112) : HeaderColour);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // A small triangle: pointing right when closed, down when open.
    const QPointF c(13, height() / 2.0);
    QPainterPath arrow;
    if (isChecked()) {
        arrow.moveTo(c + QPointF(-4, -2));
        arrow.lineTo(c + QPointF(4, -2));
        arrow.lineTo(c + QPointF(0, 3));
    } else {
        arrow.moveTo(c + QPointF(-2, -4));
        arrow.lineTo(c + QPointF(3, 0));
        arrow.lineTo(c + QPointF(-2, 4));
    }
    arrow.closeSubpath();
    painter.drawPath(arrow);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::white);
    // The text starts at 24, clear of the arrow, which reaches x = 17 at its widest.
    painter.drawText(rect().adjusted(24, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The outline of drawRect runs one pixel past the given size, so -2 leaves the same
        // one-pixel margin on all sides: in a width of 200 it covers columns 1 to 198.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

// The fill depends on whether the mouse is over the header, so entering and leaving must each ask
// for a repaint.
void RollOutHeader::enterEvent(QEnterEvent* event)
{
    update();
    QAbstractButton::enterEvent(event);
}

void RollOutHeader::leaveEvent(QEvent* event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

RollOut::RollOut(const QString& caption, int expandedHeight, QWidget* parent)
    : QWidget(parent), m_header(new RollOutHeader(caption, this)), m_body(new QWidget(this)),
      m_animation(new QVariantAnimation(this)), m_expandedHeight(expandedHeight)
{
    setFixedHeight(HEADER_HEIGHT);
    // A closed section's samples are hidden, not only cut off: Tab passes them by.
    m_body->hide();
    m_animation->setDuration(AnimationMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setFixedHeight(value.toInt()); });
    // An animation stopped midway does not emit finished, so an opening that is reversed never
    // reports itself as opened.
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        if (m_expanded)
            emit opened();
        else
            m_body->hide();
    });
    connect(m_header, &QAbstractButton::clicked, this, [this] { toggle(); });
}

QString RollOut::caption() const
{
    return m_header->text();
}

void RollOut::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    // After a click the button has already checked itself and this changes nothing; a call from
    // code needs it to turn the arrow. It emits no clicked, so it cannot toggle the section again.
    m_header->setChecked(expanded);
    m_animation->stop();
    if (expanded)
        m_body->show();
    // Starts from the present height, so a reversal midway does not jump: closed again at 80, the
    // section shrinks from 80 to 27.
    m_animation->setStartValue(height());
    m_animation->setEndValue(expanded ? m_expandedHeight : HEADER_HEIGHT);
    m_animation->start();
    emit expandedChanged(expanded);
}

void RollOut::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_header->setGeometry(0, 0, width(), HEADER_HEIGHT);
    // The body keeps its full open height while the section's edge cuts it off, so its contents
    // stay still during the animation. An expanded height of 127 gives a body of 100.
    m_body->setGeometry(0, HEADER_HEIGHT, width(), m_expandedHeight - HEADER_HEIGHT);
}

} // namespace vyx
