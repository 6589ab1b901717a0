/*
 * Shows a page as one picture inside an optional sunken frame and hands the user's events to an
 * editor in page pixels. Changes of the page only mark the picture stale; the next paint composes
 * it anew and keeps it, so a burst of signals costs one composition. Pointer events go through
 * toPage, which takes off the frame and the zoom, before the editor sees them. Until setEditor
 * gives it an editor, the canvas only displays: mouse and key events fall to QWidget and drags are
 * refused.
 */
#include "editor/pagecanvas.h"

#include "editor/pageeditor.h"
#include "editor/palette.h"
#include "model/page.h"
#include "render/pagepreview.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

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
        // Drawn after the dark lines, so the top right and bottom left corner pixels take the
        // light colour.
        painter.setPen(ring.bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace

PageCanvas::PageCanvas(Page& page, QWidget* parent, int frame)
    : QWidget(parent), m_page(page), m_frame(frame)
{
    setObjectName(QStringLiteral("VyxPage"));
    setContentsMargins(frame, frame, frame, frame);
    setFixedSize(MAXX + 2 * frame, MAXY + 2 * frame);
    // Without tracking, Qt reports moves only while a button is held, and the cursor could not
    // follow a hovering pointer.
    setMouseTracking(true);
    for (auto signal : {&Page::itemAdded, &Page::itemAboutToBeRemoved, &Page::itemChanged})
        connect(&page, signal, this, &PageCanvas::recompose);
    connect(&page, &Page::stackingChanged, this, &PageCanvas::recompose);
}

void PageCanvas::setEditor(PageEditor* editor)
{
    m_editor = editor;
    setAcceptDrops(editor != nullptr);
    setFocusPolicy(editor ? Qt::StrongFocus : Qt::NoFocus);
}

void PageCanvas::setZoom(int zoom)
{
    // At least 1, since toPage divides by it.
    m_zoom = qMax(1, zoom);
    setFixedSize(MAXX * m_zoom + 2 * m_frame, MAXY * m_zoom + 2 * m_frame);
    update();
}

QPoint PageCanvas::toPage(QPointF widgetPoint) const
{
    // Floor, not truncation: with frame 2 and zoom 1, x = 1.5 lies on the frame and gives -0.5,
    // which must become -1; a plain cast would make it page pixel 0.
    const QPointF inPage = (widgetPoint - QPointF(m_frame, m_frame)) / m_zoom;
    return {int(std::floor(inPage.x())), int(std::floor(inPage.y()))};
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
    // The two rings fill exactly FRAME pixels; a margin of another width stays plain.
    if (m_frame == FRAME)
        drawSunkenFrame(painter, rect());
    painter.drawImage(QRect(m_frame, m_frame, MAXX * m_zoom, MAXY * m_zoom), m_composed);
}

void PageCanvas::showCursorAt(QPointF widgetPoint)
{
    // Needs an editor, which the callers have checked. They call it after the editor took the
    // event, so the cursor fits the new state.
    setCursor(m_editor->cursorAt(toPage(widgetPoint)));
}

void PageCanvas::mousePressEvent(QMouseEvent* event)
{
    if (!m_editor)
        return QWidget::mousePressEvent(event);
    m_editor->VyxPageMouseDown(toPage(event->position()), event->button());
    showCursorAt(event->position());
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_editor)
        return QWidget::mouseMoveEvent(event);
    m_editor->VyxPageMouseMove(toPage(event->position()));
    showCursorAt(event->position());
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_editor)
        return QWidget::mouseReleaseEvent(event);
    m_editor->VyxPageMouseUp(toPage(event->position()), event->button());
    showCursorAt(event->position());
}

void PageCanvas::leaveEvent(QEvent* event)
{
    if (m_editor)
        m_editor->VyxPageMouseLeave();
    QWidget::leaveEvent(event);
}

void PageCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_editor)
        return QWidget::contextMenuEvent(event);
    m_editor->contextMenuAt(toPage(event->pos()))->popup(event->globalPos());
}

void PageCanvas::keyPressEvent(QKeyEvent* event)
{
    // A key the editor declines goes to the base class, so parent widgets can still use it.
    if (!m_editor || !m_editor->keyPress(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void PageCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    // Any palette sample may come in; each move then tells whether it may
    // drop there, and the pointer shows it.
    if (m_editor && decodeSampleDrag(event->mimeData())) {
        event->acceptProposedAction();
        // The answer is dropped here: Qt sends moves only after an accepted enter.
        m_editor->dragMove(event->mimeData(), toPage(event->position()));
    } else {
        event->ignore();
    }
}

void PageCanvas::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint at = toPage(event->position());
    // The bounds are tested first, so the editor is not asked about a point on the frame.
    if (m_editor && QRect(0, 0, MAXX, MAXY).contains(at) &&
        m_editor->dragMove(event->mimeData(), at))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PageCanvas::dropEvent(QDropEvent* event)
{
    const QPoint at = toPage(event->position());
    if (m_editor && QRect(0, 0, MAXX, MAXY).contains(at) && m_editor->drop(event->mimeData(), at))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace vyx
