// Selecting, moving and resizing items with the mouse.
#include "editor/pageeditor.h"

#include "editor/moveitem.h"
#include "editor/propertypanel.h"
#include "editor/resizeitem.h"
#include "model/definitions.h"

#include <algorithm>

namespace vyx {

namespace {

bool inGrabZone(const PageItem& item, QPoint at)
{
    const QPoint local = at - item.pos();
    return item.width() - local.x() < PageEditor::GRAB_ZONE &&
           item.height() - local.y() < PageEditor::GRAB_ZONE;
}

// While a resize is dragged the picture follows the pointer without limits;
// this only keeps it a picture of sensible size.
constexpr int LiveSizeLimit = 2 * MAXY;

} // namespace

bool PageEditor::receivesMoves(const PageItem* item) const
{
    // Instruments the catalog fixes on both axes only take presses.
    if (!item)
        return true;
    const QPoint fixed = catalogPosition(*item);
    return fixed.x() == FREE_POS || fixed.y() == FREE_POS;
}

void PageEditor::VyxPageMouseDown(QPoint at, Qt::MouseButton button)
{
    // Whatever is under the pointer gets the rest of this press.
    m_captured = itemAt(at);
    m_pressed = true;
    m_dragging = false;
    if (button != Qt::LeftButton || !m_captured)
        return;
    startPress(*m_captured, at);
    Highlight(m_captured);
}

void PageEditor::startPress(PageItem& item, QPoint at)
{
    m_pressAt = at;
    OldPos = at;
    m_startPos = item.pos();
    m_startSize = item.picture.size();
    if (resizableRow(item) && inGrabZone(item, at)) {
        m_inResizing = true;
        m_screenCursor = Qt::SizeFDiagCursor;
        return;
    }
    m_inReposition = receivesMoves(&item);
}

void PageEditor::VyxPageMouseMove(QPoint at)
{
    PageItem* receiver = m_pressed ? m_captured : itemAt(at);
    if (!receiver && !m_pressed && !QRect(0, 0, MAXX, MAXY).contains(at)) {
        VyxPageMouseLeave();
        return;
    }
    if (!receivesMoves(receiver)) {
        // The pointer left the page for an item that takes no moves.
        VyxPageMouseLeave();
        return;
    }
    // Over an item the labels tell the pointer's place inside it.
    const QPoint local = receiver ? at - receiver->pos() : at;
    m_panel.showCursorPosition(local.x() <= MAXX ? QString::number(local.x()) : QStringLiteral("0"),
                               local.y() <= MAXY ? QString::number(local.y())
                                                 : QStringLiteral("0"));

    PageItem* selected = SelectedVF();
    if (!selected || !(m_inReposition || m_inResizing)) {
        OldPos = at;
        return;
    }
    if (!m_dragging) {
        if ((at - m_pressAt).manhattanLength() < DRAG_THRESHOLD)
            return;
        m_dragging = true;
    }
    const QPoint delta = at - OldPos;
    if (m_inResizing)
        resizeStep(*selected, delta);
    if (m_inReposition)
        moveStep(*selected, delta);
    OldPos = at;
}

void PageEditor::moveStep(PageItem& item, QPoint delta)
{
    const QPoint fixed = catalogPosition(item);
    item.left = fixed.x() != FREE_POS ? fixed.x() : item.left + delta.x();
    item.top = fixed.y() != FREE_POS ? fixed.y() : item.top + delta.y();
    m_panel.showPosition(item.pos());
    // Nothing is clamped while the button is held; touching an edge already
    // counts as outside.
    const bool inside = item.left > 0 && item.left + item.width() < MAXX && item.top > 0 &&
                        item.top + item.height() < MAXY;
    m_screenCursor = inside ? Qt::SizeAllCursor : Qt::ForbiddenCursor;
    m_page.notifyChanged(&item);
}

void PageEditor::resizeStep(PageItem& item, QPoint delta)
{
    const TInstrugraph* row = resizableRow(item);
    if (!row)
        return;
    const int W = std::clamp(item.width() + delta.x(), 1, LiveSizeLimit);
    const int H = row->LOCK ? W : std::clamp(item.height() + delta.y(), 1, LiveSizeLimit);
    const bool allowed = row->MINW <= W && W <= row->MAXW && W + item.left < MAXX &&
                         row->MINH <= H && H <= row->MAXH && H + item.top < MAXY;
    m_screenCursor = allowed ? Qt::SizeFDiagCursor : Qt::ForbiddenCursor;
    redrawResizable(item, QSize(W, H));
    m_page.notifyChanged(&item);
    Highlight(&item);
}

void PageEditor::VyxPageMouseUp(QPoint at, Qt::MouseButton)
{
    PageItem* receiver = m_pressed ? m_captured : itemAt(at);
    m_pressed = false;
    m_captured = nullptr;
    m_dragging = false;
    PageItem* selected = SelectedVF();
    if (!receivesMoves(receiver) || !selected)
        return;
    if (m_inReposition)
        endMove(*selected);
    else if (m_inResizing)
        endResize(*selected);
}

void PageEditor::endMove(PageItem& item)
{
    m_screenCursor = Qt::ArrowCursor;
    m_inReposition = false;
    QPoint to = item.pos();
    if (to.x() < 0)
        to.rx() = 0;
    if (to.x() + item.width() > MAXX)
        to.rx() = MAXX - item.width();
    if (to.y() < 0)
        to.ry() = 0;
    if (to.y() + item.height() > MAXY)
        to.ry() = MAXY - item.height();
    // The item followed the pointer; the history keeps the whole drag as one step.
    item.left = m_startPos.x();
    item.top = m_startPos.y();
    if (to == m_startPos) {
        m_page.notifyChanged(&item);
        m_panel.showPosition(item.pos());
        return;
    }
    moveTo(item, to);
}

void PageEditor::endResize(PageItem& item)
{
    m_screenCursor = Qt::ArrowCursor;
    m_inResizing = false;
    const TInstrugraph* row = resizableRow(item);
    if (!row)
        return;
    int W = std::max(std::min(item.width(), row->MAXW), row->MINW);
    int H = std::max(std::min(item.height(), row->MAXH), row->MINH);
    // The page edge comes last, and may take the size below the catalog's minimum.
    if (item.left + W > MAXX)
        W = MAXX - item.left;
    if (item.top + H > MAXY)
        H = MAXY - item.top;
    redrawResizable(item, m_startSize);
    if (QSize(W, H) == m_startSize) {
        m_page.notifyChanged(&item);
        Highlight(&item);
        return;
    }
    resizeTo(item, QSize(W, H));
}

void PageEditor::VyxPageMouseLeave()
{
    m_panel.showCursorPosition(QStringLiteral("0"), QStringLiteral("0"));
}

Qt::CursorShape PageEditor::cursorAt(QPoint at) const
{
    if (m_screenCursor != Qt::ArrowCursor)
        return m_screenCursor;
    // The selected map or thermal assist shows where its corner can be taken.
    const PageItem* selected = SelectedVF();
    if (selected && resizableRow(*selected) && itemAt(at) == selected && inGrabZone(*selected, at))
        return Qt::SizeFDiagCursor;
    return Qt::ArrowCursor;
}

} // namespace vyx
