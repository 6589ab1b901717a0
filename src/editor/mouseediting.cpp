// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting, moving and resizing items with the mouse.
#include "editor/pageeditor.h"

#include "editor/arrange.h"
#include "editor/propertypanel.h"
#include "editor/resizeitem.h"
#include "model/definitions.h"

#include <algorithm>
#include <utility>

namespace vyx {

namespace {

bool inGrabZone(const PageItem& item, QPoint at)
{
    const QPoint local = at - item.pos();
    return item.width() - local.x() < PageEditor::GRAB_ZONE &&
           item.height() - local.y() < PageEditor::GRAB_ZONE;
}

} // namespace

QRect resizeOutcome(const PageItem& item, const TInstrugraph& row, QSize wanted)
{
    QPoint at = item.pos();
    if (row.LOCK) {
        int side = std::clamp(wanted.width(), row.MINW, row.MAXW);
        side = std::min({side, MAXX - at.x(), MAXY - at.y()});
        if (side < row.MINW) {
            side = row.MINW;
            at = {std::min(at.x(), MAXX - side), std::min(at.y(), MAXY - side)};
        }
        return {at, QSize(side, side)};
    }
    int W = std::clamp(wanted.width(), row.MINW, row.MAXW);
    int H = std::clamp(wanted.height(), row.MINH, row.MAXH);
    // The page edge comes last, and may take the size below the catalog's minimum.
    W = std::min(W, MAXX - at.x());
    H = std::min(H, MAXY - at.y());
    return {at, QSize(W, H)};
}

bool PageEditor::receivesMoves(const PageItem* item) const
{
    // Instruments the catalog fixes on both axes only take presses.
    if (!item)
        return true;
    const QPoint fixed = catalogPosition(*item);
    return fixed.x() == FREE_POS || fixed.y() == FREE_POS;
}

void PageEditor::VyxPageMouseDown(QPoint at, Qt::MouseButton button,
                                  Qt::KeyboardModifiers modifiers, int zoom)
{
    if (button != Qt::LeftButton) {
        // Another button ends a move or resize as a release would; its own
        // release may never come (a menu opened on the press takes it).
        finishGesture();
        // The right button selects what it hits, so its menu acts on that.
        if (button == Qt::RightButton) {
            if (PageItem* hit = itemAt(at))
                takeAsPrimary(hit);
        }
        return;
    }
    // Whatever is under the pointer gets the rest of this press.
    m_captured = itemAt(at);
    m_pressed = true;
    m_dragging = false;
    m_clickSelectsAlone = m_banding = false;
    m_pressAt = at;
    m_snapTolerance = SNAP_DISTANCE / std::max(1, zoom);
    if (!m_captured) {
        // The empty page: a click keeps the selection, a drag draws a band.
        m_banding = true;
        m_bandAdds = modifiers & Qt::ShiftModifier;
        return;
    }
    if (modifiers & Qt::ShiftModifier) {
        m_selection.toggle(m_captured);
        // An item Shift took out of the selection takes no drag.
        if (!m_selection.contains(m_captured)) {
            m_captured = nullptr;
            return;
        }
    } else if (m_selection.contains(m_captured) && m_selection.size() > 1) {
        m_clickSelectsAlone = true;
        takeAsPrimary(m_captured);
    } else {
        Highlight(m_captured);
    }
    startPress(*m_captured, at);
}

std::optional<QRect> PageEditor::rubberBand() const
{
    if (m_banding && m_dragging)
        return m_band;
    return std::nullopt;
}

void PageEditor::selectInside(QRect band, bool adding)
{
    std::vector<PageItem*> items = adding ? m_selection.items() : std::vector<PageItem*>{};
    PageItem* primary = adding ? SelectedVF() : nullptr;
    for (const auto& item : m_page.items()) {
        if (band.contains(item->rect())) {
            items.push_back(item.get());
            // Without Shift the topmost item caught is the one the panel shows.
            if (!adding)
                primary = item.get();
        }
    }
    m_selection.set(std::move(items), primary);
}

void PageEditor::startPress(PageItem& item, QPoint at)
{
    m_startPos = item.pos();
    m_startSize = item.picture.size();
    if (resizableRow(item) && inGrabZone(item, at)) {
        m_inResizing = true;
        m_screenCursor = Qt::SizeFDiagCursor;
        if (snapping())
            m_snapIndex.emplace(m_page, std::vector<PageItem*>{&item});
        return;
    }
    // The whole selection moves with the item pressed, along the axes free
    // for all of it.
    m_moving.clear();
    for (PageItem* selected : m_selection.items())
        m_moving.push_back({selected, selected->pos()});
    m_movingAxes = freeAxes(m_selection.items());
    m_movingBox = m_selection.bounds();
    m_inReposition = m_movingAxes.any();
    if (m_inReposition && snapping())
        m_snapIndex.emplace(m_page, m_selection.items());
}

bool PageEditor::showPointer(QPoint at)
{
    PageItem* receiver = m_pressed ? m_captured : itemAt(at);
    if (!receiver && !m_pressed && !QRect(0, 0, MAXX, MAXY).contains(at)) {
        VyxPageMouseLeave();
        return false;
    }
    if (!receivesMoves(receiver)) {
        // The pointer left the page for an item that takes no moves.
        VyxPageMouseLeave();
        return false;
    }
    // Over an item the labels tell the pointer's place inside it.
    const QPoint local = receiver ? at - receiver->pos() : at;
    m_panel.showCursorPosition(local.x() <= MAXX ? QString::number(local.x()) : QStringLiteral("0"),
                               local.y() <= MAXY ? QString::number(local.y())
                                                 : QStringLiteral("0"));
    return true;
}

void PageEditor::VyxPageMouseMove(QPoint at, Qt::KeyboardModifiers modifiers)
{
    if (!showPointer(at))
        return;

    if (m_banding) {
        if (!m_dragging && (at - m_pressAt).manhattanLength() < DRAG_THRESHOLD)
            return;
        m_dragging = true;
        // Both corners inside the band, whichever way it was drawn.
        m_band = QRect(QPoint(std::min(m_pressAt.x(), at.x()), std::min(m_pressAt.y(), at.y())),
                       QPoint(std::max(m_pressAt.x(), at.x()), std::max(m_pressAt.y(), at.y())));
        emit overlayChanged();
        return;
    }
    // A press that travels is a drag, even of a group that cannot move.
    if (m_clickSelectsAlone && (at - m_pressAt).manhattanLength() >= DRAG_THRESHOLD)
        m_clickSelectsAlone = false;
    PageItem* selected = SelectedVF();
    if (!selected || !(m_inReposition || m_inResizing))
        return;
    if (!m_dragging) {
        if ((at - m_pressAt).manhattanLength() < DRAG_THRESHOLD)
            return;
        m_dragging = true;
    }
    const bool free = modifiers & Qt::AltModifier;
    if (m_inResizing)
        resizeStep(*selected, at, free);
    // Moves follow the pointer from the press, so a snapped step does not
    // carry over into the next.
    if (m_inReposition)
        moveStep(at - m_pressAt, free);
}

int PageEditor::snapOffset(Qt::Orientation axis, std::initializer_list<int> edges,
                           std::vector<SnapGuide>& guides) const
{
    const std::optional<SnapIndex::Snap> snap = m_snapIndex->snap(axis, edges, m_snapTolerance);
    if (!snap)
        return 0;
    for (int line : snap->lines)
        guides.push_back({axis, line});
    return snap->offset;
}

void PageEditor::showGuides(std::vector<SnapGuide> guides, std::vector<SpacingMark> spacing)
{
    if (guides == m_guides && spacing == m_spacing)
        return;
    m_guides = std::move(guides);
    m_spacing = std::move(spacing);
    emit overlayChanged();
}

void PageEditor::moveStep(QPoint delta, bool free)
{
    delta = m_movingAxes.along(delta);
    // The box around the group snaps by its edges and its centre.
    std::vector<SnapGuide> guides;
    if (m_snapIndex && !free) {
        const QRect box = m_movingBox.translated(delta);
        if (m_movingAxes.x)
            delta.rx() += snapOffset(
                Qt::Horizontal,
                {box.left(), box.left() + box.width() / 2, box.left() + box.width()}, guides);
        if (m_movingAxes.y)
            delta.ry() += snapOffset(
                Qt::Vertical, {box.top(), box.top() + box.height() / 2, box.top() + box.height()},
                guides);
    }
    std::vector<SpacingMark> spacing;
    if (m_snapIndex && !free)
        spacing = m_snapIndex->spacing(m_movingBox.translated(delta));
    showGuides(std::move(guides), std::move(spacing));
    // Nothing is clamped while the button is held; touching an edge already
    // counts as outside.
    bool inside = true;
    for (const MovingItem& moving : m_moving) {
        PageItem& item = *moving.item;
        const QPoint fixed = catalogPosition(item);
        item.left = fixed.x() != FREE_POS ? fixed.x() : moving.start.x() + delta.x();
        item.top = fixed.y() != FREE_POS ? fixed.y() : moving.start.y() + delta.y();
        inside = inside && item.left > 0 && item.left + item.width() < MAXX && item.top > 0 &&
                 item.top + item.height() < MAXY;
        m_page.notifyChanged(&item);
    }
    showPanelPosition();
    m_screenCursor = inside ? Qt::SizeAllCursor : Qt::ForbiddenCursor;
}

void PageEditor::resizeStep(PageItem& item, QPoint at, bool free)
{
    const TInstrugraph* row = resizableRow(item);
    if (!row)
        return;
    // The picture shows what the release will keep; the pointer says when it
    // asks for more than that. The corner dragged snaps.
    QSize wanted = m_startSize + QSize(at.x() - m_pressAt.x(), at.y() - m_pressAt.y());
    std::vector<SnapGuide> guides;
    if (m_snapIndex && !free) {
        wanted.rwidth() += snapOffset(Qt::Horizontal, {m_startPos.x() + wanted.width()}, guides);
        wanted.rheight() += snapOffset(Qt::Vertical, {m_startPos.y() + wanted.height()}, guides);
    }
    showGuides(std::move(guides), {});
    item.left = m_startPos.x();
    item.top = m_startPos.y();
    const QRect outcome = resizeOutcome(item, *row, wanted);
    const bool allowed = outcome.width() == wanted.width() &&
                         (row->LOCK || outcome.height() == wanted.height()) &&
                         outcome.right() + 1 < MAXX && outcome.bottom() + 1 < MAXY;
    m_screenCursor = allowed ? Qt::SizeFDiagCursor : Qt::ForbiddenCursor;
    item.left = outcome.left();
    item.top = outcome.top();
    redrawResizable(item, outcome.size());
    m_page.notifyChanged(&item);
    Highlight(&item);
}

void PageEditor::VyxPageMouseUp(QPoint, Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        finishGesture();
}

void PageEditor::finishGesture()
{
    const bool moving = m_inReposition;
    // A click in the corner resizes nothing: a non-square item from a file stays.
    const bool resizing = m_inResizing && m_dragging;
    const std::optional<QRect> band = rubberBand();
    const bool bandAdds = m_bandAdds;
    PageItem* alone = m_clickSelectsAlone ? m_captured : nullptr;
    const std::vector<MovingItem> moved = std::exchange(m_moving, {});
    resetGesture();
    if (band) {
        selectInside(*band, bandAdds);
        return;
    }
    PageItem* selected = SelectedVF();
    if (!selected)
        return;
    if (moving)
        endMove(moved);
    else if (resizing)
        endResize(*selected);
    if (alone)
        Highlight(alone);
}

bool PageEditor::cancelGesture()
{
    if (!m_pressed)
        return false;
    PageItem* selected = SelectedVF();
    const bool moving = m_inReposition;
    const bool resizing = m_inResizing;
    const std::vector<MovingItem> moved = std::exchange(m_moving, {});
    // A band dropped selects nothing.
    resetGesture();
    if (moving) {
        for (const MovingItem& item : moved) {
            item.item->left = item.start.x();
            item.item->top = item.start.y();
            m_page.notifyChanged(item.item);
        }
        showPanelPosition();
    } else if (selected && resizing) {
        selected->left = m_startPos.x();
        selected->top = m_startPos.y();
        redrawResizable(*selected, m_startSize);
        m_page.notifyChanged(selected);
        Highlight(selected);
    }
    return true;
}

void PageEditor::resetGesture()
{
    const bool overlayShown = rubberBand().has_value() || !m_guides.empty() || !m_spacing.empty();
    m_pressed = m_dragging = m_inReposition = m_inResizing = false;
    m_clickSelectsAlone = m_banding = false;
    m_captured = nullptr;
    m_screenCursor = Qt::ArrowCursor;
    m_snapIndex.reset();
    m_guides.clear();
    m_spacing.clear();
    if (overlayShown)
        emit overlayChanged();
}

void PageEditor::endMove(const std::vector<MovingItem>& moved)
{
    // The group comes back inside the page as a whole, along its free axes.
    std::vector<QRect> boxes;
    for (const MovingItem& item : moved)
        boxes.push_back(item.item->rect());
    const QPoint pulled = m_movingAxes.along(keptInside(boxes, QPoint(0, 0)));
    // The items followed the pointer; the history keeps the whole drag as one step.
    std::vector<ItemTarget> targets;
    for (const MovingItem& item : moved) {
        targets.push_back({item.item, item.item->pos() + pulled});
        item.item->left = item.start.x();
        item.item->top = item.start.y();
    }
    if (!moveItems(targets, false)) {
        for (const MovingItem& item : moved)
            m_page.notifyChanged(item.item);
        showPanelPosition();
    }
}

void PageEditor::endResize(PageItem& item)
{
    const TInstrugraph* row = resizableRow(item);
    if (!row)
        return;
    // The drag already shows the outcome; the history records it as one step.
    const QRect to = resizeOutcome(item, *row, item.picture.size());
    item.left = m_startPos.x();
    item.top = m_startPos.y();
    redrawResizable(item, m_startSize);
    if (to == QRect(m_startPos, m_startSize)) {
        m_page.notifyChanged(&item);
        Highlight(&item);
        return;
    }
    resizeTo(item, to);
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
