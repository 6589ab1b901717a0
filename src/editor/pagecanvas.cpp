#include "editor/pagecanvas.h"

#include "model/page.h"
#include "render/pagepreview.h"

#include <QMouseEvent>
#include <QPainter>

namespace vyx {

namespace {

// Two rings, darker at the top left: the page reads as set into the window.
void drawSunkenFrame(QPainter& painter, const QRect& outer)
{
    const struct
    {
        QColor topLeft;
        QColor bottomRight;
    } rings[] = {{QColor(140, 140, 140), QColor(228, 228, 228)},
                 {QColor(85, 85, 85), QColor(200, 200, 200)}};
    QRect r = outer.adjusted(0, 0, -1, -1);
    for (const auto& ring : rings) {
        painter.setPen(ring.topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(ring.bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace

PageCanvas::PageCanvas(Page& page, QWidget* parent) : QWidget(parent), m_page(page)
{
    setObjectName(QStringLiteral("VyxPage"));
    setContentsMargins(FRAME, FRAME, FRAME, FRAME);
    setFixedSize(MAXX + 2 * FRAME, MAXY + 2 * FRAME);
    setMouseTracking(true);
    for (auto signal : {&Page::itemAdded, &Page::itemAboutToBeRemoved, &Page::itemChanged})
        connect(&page, signal, this, &PageCanvas::recompose);
    connect(&page, &Page::stackingChanged, this, &PageCanvas::recompose);
}

void PageCanvas::recompose()
{
    // Removal is announced before the item goes, so composing waits for the paint.
    m_stale = true;
    update();
}

void PageCanvas::paintEvent(QPaintEvent*)
{
    if (m_stale) {
        m_composed = composePage(m_page);
        m_stale = false;
    }
    QPainter painter(this);
    drawSunkenFrame(painter, rect());
    painter.drawImage(contentsRect().topLeft(), m_composed);
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = toPage(event->position().toPoint());
    if (at.x() >= 0 && at.y() >= 0 && at.x() < MAXX && at.y() < MAXY)
        emit cursorMoved(at);
    QWidget::mouseMoveEvent(event);
}

} // namespace vyx
