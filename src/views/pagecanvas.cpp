// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/pagecanvas.h"

#include "editor/layoutwatch.h"
#include "editor/pageeditor.h"
#include "editor/resizeitem.h"
#include "editor/sample.h"
#include "model/page.h"
#include "render/pagepreview.h"
#include "views/pageaccessible.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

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
    // Filled strips, each corner pixel as the lines drew it: top and left
    // edges over the others.
    QRect r = outer;
    for (const auto& ring : rings) {
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ring.bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), ring.bottomRight);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), ring.topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), ring.topLeft);
        r.adjust(1, 1, -1, -1);
    }
}

// The grid's shade: a fifth of the way to mid grey, faint on white and still
// seen on black.
QRgb shaded(QRgb colour)
{
    const auto towardsGrey = [](int channel) { return channel + (128 - channel) * 80 / 255; };
    return qRgb(towardsGrey(qRed(colour)), towardsGrey(qGreen(colour)), towardsGrey(qBlue(colour)));
}

// Draws the device pixels `pixels` of `page` into `out` (the whole page
// magnified), each a square of `block` pixels. With `grid`, the first row and
// column of each square take the grid's shade, except along the page's own
// top and left edges.
void magnifyInto(QImage& out, const QImage& page, const QRect& pixels, int block, bool grid)
{
    const std::size_t rowBytes = std::size_t(pixels.width() * block) * sizeof(QRgb);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        auto* first = reinterpret_cast<QRgb*>(out.scanLine(y * block)) + pixels.left() * block;
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            QRgb* square = first + (x - pixels.left()) * block;
            std::fill_n(square, block, from[x]);
            if (grid && x > 0)
                square[0] = shaded(from[x]);
        }
        for (int row = 1; row < block; ++row)
            std::memcpy(reinterpret_cast<QRgb*>(out.scanLine(y * block + row)) +
                            pixels.left() * block,
                        first, rowBytes);
        if (grid && y > 0) {
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                std::fill_n(first + (x - pixels.left()) * block, block, shaded(from[x]));
        }
    }
}

// The four one-pixel strips of an outline just inside `box`, cut to `within`.
// Filled together they cost far less than stroked rectangles on a large
// magnified page, and no clip of the painter slows them down.
void addOutline(QList<QRect>& strips, const QRect& box, const QRect& within)
{
    for (const QRect& strip : {QRect(box.left(), box.top(), box.width(), 1),
                               QRect(box.left(), box.bottom(), box.width(), 1),
                               QRect(box.left(), box.top(), 1, box.height()),
                               QRect(box.right(), box.top(), 1, box.height())}) {
        if (const QRect shown = strip & within; !shown.isEmpty())
            strips.append(shown);
    }
}

void fillStrips(QPainter& painter, const QList<QRect>& strips, const QColor& colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(strips.constData(), int(strips.size()));
    painter.restore();
}

} // namespace

PageCanvas::PageCanvas(Page& page, QWidget* parent, int frame)
    : QWidget(parent), m_page(page), m_frame(frame)
{
    setObjectName(QStringLiteral("VyxPage"));
    installPageAccessibility();
    setAccessibleName(tr("Page"));
    setContentsMargins(frame, frame, frame, frame);
    setFixedSize(MAXX + 2 * frame, MAXY + 2 * frame);
    setMouseTracking(true);
    // Every pixel is painted: the frame's rings and the page.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Where each item was last announced, so that a move composes again the
    // place it left and the place it took, no more.
    for (const auto& item : page.items())
        m_announced.insert(item.get(), item->rect());
    connect(&page, &Page::itemAdded, this, [this](PageItem* item) {
        m_announced.insert(item, item->rect());
        recompose(item->rect());
    });
    connect(&page, &Page::itemAboutToBeRemoved, this, [this](PageItem* item) {
        m_outlined.remove(item);
        recompose(m_announced.take(item));
        // The labels may tell the pointer's place inside the item leaving, and
        // after a menu or a box the pointer may have gone with no leave event:
        // once the item is gone they are shown for where the pointer is now.
        if (!std::exchange(m_pointerQueued, true))
            QMetaObject::invokeMethod(this, &PageCanvas::showPointerNow, Qt::QueuedConnection);
    });
    connect(&page, &Page::itemChanged, this, [this](PageItem* item) {
        const QRect left = m_announced.value(item);
        m_announced.insert(item, item->rect());
        recompose(left | item->rect());
    });
    connect(&page, &Page::stackingChanged, this, [this] { recompose(QRect(0, 0, MAXX, MAXY)); });
    connect(&page, &Page::selectionChanged, this, qOverload<>(&QWidget::update));
}

void PageCanvas::setEditor(PageEditor* editor)
{
    if (m_editor) {
        disconnect(m_editor, nullptr, this, nullptr);
        disconnect(&m_editor->selection(), nullptr, this, nullptr);
    }
    m_editor = editor;
    setAcceptDrops(editor != nullptr);
    setFocusPolicy(editor ? Qt::StrongFocus : Qt::NoFocus);
    if (!editor)
        return;
    connect(editor, &PageEditor::overlayChanged, this, qOverload<>(&QWidget::update));
    connect(&editor->selection(), &Selection::changed, this, [this] { announceSelection(*this); });
}

void PageCanvas::setLayoutWatch(const LayoutWatch* watch)
{
    if (m_layoutWatch)
        disconnect(m_layoutWatch, nullptr, this, nullptr);
    m_layoutWatch = watch;
    m_outlined.clear();
    m_outlinedPage = QImage();
    if (watch)
        connect(watch, &LayoutWatch::changed, this, &PageCanvas::showOverlaps);
    update();
}

void PageCanvas::showOverlaps()
{
    // Only the outlines that came or went are drawn again; those of moving
    // items go with the items.
    for (const auto& item : m_page.items()) {
        const bool overlaps = m_layoutWatch->overlaps(*item);
        if (overlaps == m_outlined.contains(item.get()))
            continue;
        if (overlaps)
            m_outlined.insert(item.get());
        else
            m_outlined.remove(item.get());
        m_outlinedDirty |= item->rect().adjusted(-1, -1, 1, 1);
        update(outlineOf(*item));
    }
}

void PageCanvas::setZoom(int zoom)
{
    m_zoom = qMax(1, zoom);
    setFixedSize(MAXX * m_zoom + 2 * m_frame, MAXY * m_zoom + 2 * m_frame);
    m_blocks = QImage();
    update();
}

void PageCanvas::setGrid(bool grid)
{
    m_grid = grid;
    m_blocks = QImage();
    update();
}

QPoint PageCanvas::toPage(QPointF widgetPoint) const
{
    const QPointF inPage = (widgetPoint - QPointF(m_frame, m_frame)) / m_zoom;
    return {int(std::floor(inPage.x())), int(std::floor(inPage.y()))};
}

QPoint PageCanvas::fromPage(QPoint pagePoint) const
{
    return QPoint(m_frame, m_frame) + pagePoint * m_zoom + QPoint(m_zoom / 2, m_zoom / 2);
}

void PageCanvas::recompose(const QRect& pagePixels)
{
    // Removal is announced before the item goes, so composing waits for the paint.
    m_dirty |= pagePixels & QRect(0, 0, MAXX, MAXY);
    // The outlines lie just outside the items.
    update(
        QRect(QPoint(m_frame, m_frame) + pagePixels.topLeft() * m_zoom, pagePixels.size() * m_zoom)
            .adjusted(-2, -2, 2, 2));
}

void PageCanvas::compose()
{
    if (m_composed.isNull()) {
        m_composed = composePage(m_page, &m_grounds);
        m_dirty = QRect();
        m_blocks = QImage();
        m_outlinedPage = QImage();
    } else if (!m_dirty.isEmpty()) {
        composePageRegion(m_composed, m_page, m_dirty, m_grounds);
        m_blocksDirty |= m_dirty;
        // An item's outline lies a pixel outside it.
        m_outlinedDirty |= m_dirty.adjusted(-1, -1, 1, 1);
        m_dirty = QRect();
    }
}

const QImage& PageCanvas::outlinedPage()
{
    if (!m_layoutWatch)
        return m_composed;
    const QRect page(0, 0, MAXX, MAXY);
    if (m_outlinedPage.isNull()) {
        m_outlinedPage = m_composed;
        m_outlinedDirty = page;
    }
    const QRect dirty = m_outlinedDirty & page;
    m_outlinedDirty = QRect();
    if (dirty.isEmpty())
        return m_outlinedPage;
    QPainter painter(&m_outlinedPage);
    painter.drawImage(dirty.topLeft(), m_composed, dirty);
    QList<QRect> strips;
    for (const auto& item : m_page.items()) {
        const QRect around = item->rect().adjusted(-1, -1, 1, 1);
        if (around.intersects(dirty) && m_layoutWatch->overlaps(*item))
            addOutline(strips, around, dirty);
    }
    fillStrips(painter, strips, QColor::fromRgb(OVERLAP_COLOUR));
    return m_outlinedPage;
}

const QImage& PageCanvas::blocks(int block)
{
    // The whole page magnified once, then only what changed.
    if (m_blocks.isNull() || m_blocks.width() != MAXX * block) {
        m_blocks = QImage(QSize(MAXX, MAXY) * block, QImage::Format_RGB32);
        m_blocksDirty = QRect(0, 0, MAXX, MAXY);
    }
    if (!m_blocksDirty.isEmpty()) {
        magnifyInto(m_blocks, m_composed, m_blocksDirty, block, m_grid && m_zoom >= GRID_MIN_ZOOM);
        m_blocksDirty = QRect();
    }
    return m_blocks;
}

void PageCanvas::paintEvent(QPaintEvent* event)
{
    compose();
    QPainter painter(this);
    const QRect page(QPoint(m_frame, m_frame), QSize(MAXX, MAXY) * m_zoom);
    if (m_frame > 0 && !page.contains(event->rect()))
        drawSunkenFrame(painter, rect());
    // Only the device pixels in view are drawn: a magnified page is large.
    const QPoint origin(m_frame, m_frame);
    const QRect shown = event->rect() & QRect(origin, QSize(MAXX, MAXY) * m_zoom);
    if (shown.isEmpty())
        return;
    const QRect pixels(toPage(shown.topLeft()), toPage(shown.bottomRight()));
    const QPoint at = origin + pixels.topLeft() * m_zoom;
    // On a screen of whole scale the blocks are made in its own pixels, so a
    // grid line is one of them; any other scale takes the nearest pixels.
    const qreal scale = devicePixelRatioF();
    const int screenPixels = qFuzzyCompare(scale, std::round(scale)) ? int(std::round(scale)) : 1;
    const int block = m_zoom * screenPixels;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (block == 1) {
        painter.drawImage(at, outlinedPage(), pixels);
    } else {
        painter.drawImage(QRect(at, pixels.size() * m_zoom), blocks(block),
                          QRect(pixels.topLeft() * block, pixels.size() * block));
        if (m_layoutWatch)
            drawOverlaps(painter, shown.adjusted(-2, -2, 2, 2));
    }
    if (m_editor) {
        drawSelection(painter);
        drawGuides(painter);
        drawRubberBand(painter);
    }
}

QRect PageCanvas::outlineOf(const PageItem& item) const
{
    const QRect box(QPoint(m_frame, m_frame) + item.pos() * m_zoom, item.picture.size() * m_zoom);
    return box.adjusted(-1, -1, 1, 1);
}

void PageCanvas::drawOverlaps(QPainter& painter, const QRect& shown) const
{
    const QRect within = shown & QRect(m_frame, m_frame, MAXX * m_zoom, MAXY * m_zoom);
    QList<QRect> strips;
    for (const auto& item : m_page.items()) {
        const QRect box = outlineOf(*item);
        if (box.intersects(within) && m_layoutWatch->overlaps(*item))
            addOutline(strips, box, within);
    }
    fillStrips(painter, strips, QColor::fromRgb(OVERLAP_COLOUR));
}

void PageCanvas::drawSelection(QPainter& painter) const
{
    const Selection& selection = m_editor->selection();
    if (selection.isEmpty())
        return;
    const QRect page(m_frame, m_frame, MAXX * m_zoom, MAXY * m_zoom);
    const QColor colour = QColor::fromRgb(SELECTION_COLOUR);
    QList<QRect> strips;
    for (const PageItem* selected : selection.items()) {
        const QRect around = outlineOf(*selected);
        addOutline(strips, around, page);
        if (selected == selection.primary())
            addOutline(strips, around.adjusted(-1, -1, 1, 1), page);
    }
    fillStrips(painter, strips, colour);
    painter.save();
    painter.setClipRect(page);
    for (const PageItem* selected : selection.items()) {
        if (!resizableRow(*selected))
            continue;
        const QRect box(QPoint(m_frame, m_frame) + selected->pos() * m_zoom,
                        selected->picture.size() * m_zoom);
        const QRect grip(box.bottomRight() - QPoint(GRIP - 1, GRIP - 1), QSize(GRIP, GRIP));
        painter.fillRect(grip, colour);
        painter.setPen(Qt::white);
        painter.drawRect(grip.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void PageCanvas::drawGuides(QPainter& painter) const
{
    const std::vector<SnapGuide>& guides = m_editor->guides();
    if (guides.empty() && m_editor->spacingMarks().empty())
        return;
    const QRect page(m_frame, m_frame, MAXX * m_zoom, MAXY * m_zoom);
    painter.save();
    painter.setClipRect(page);
    painter.setPen(QPen(QColor::fromRgb(GUIDE_COLOUR), 1));
    for (const SnapGuide& guide : guides) {
        // On the boundary before pixel `at`; the page's far edge just inside it.
        const bool across = guide.axis == Qt::Horizontal;
        const int at = (across ? page.left() : page.top()) + guide.at * m_zoom -
                       (guide.at == (across ? MAXX : MAXY) ? 1 : 0);
        if (across)
            painter.drawLine(at, page.top(), at, page.bottom());
        else
            painter.drawLine(page.left(), at, page.right(), at);
    }
    // Each gap of the same width: a line across it, closed by ticks, a quarter
    // of the way along so that a centre guide does not hide it.
    for (const SpacingMark& mark : m_editor->spacingMarks()) {
        const QRect gap(page.topLeft() + mark.gap.topLeft() * m_zoom, mark.gap.size() * m_zoom);
        if (mark.axis == Qt::Horizontal) {
            const int y = gap.top() + gap.height() / 4;
            painter.drawLine(gap.left(), y, gap.right(), y);
            painter.drawLine(gap.left(), y - 2, gap.left(), y + 2);
            painter.drawLine(gap.right(), y - 2, gap.right(), y + 2);
        } else {
            const int x = gap.left() + gap.width() / 4;
            painter.drawLine(x, gap.top(), x, gap.bottom());
            painter.drawLine(x - 2, gap.top(), x + 2, gap.top());
            painter.drawLine(x - 2, gap.bottom(), x + 2, gap.bottom());
        }
    }
    painter.restore();
}

void PageCanvas::drawRubberBand(QPainter& painter) const
{
    const std::optional<QRect> band = m_editor->rubberBand();
    if (!band)
        return;
    const QRect onScreen(QPoint(m_frame, m_frame) + band->topLeft() * m_zoom,
                         band->size() * m_zoom);
    painter.save();
    painter.setClipRect(rect());
    painter.setPen(QPen(QColor::fromRgb(SELECTION_COLOUR), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(onScreen.adjusted(0, 0, -1, -1));
    painter.restore();
}

void PageCanvas::showCursorAt(QPointF widgetPoint)
{
    setCursor(m_editor->cursorAt(toPage(widgetPoint)));
}

void PageCanvas::mousePressEvent(QMouseEvent* event)
{
    if (!m_editor)
        return QWidget::mousePressEvent(event);
    // Another button ends the move in the editor.
    m_holding = event->button() == Qt::LeftButton;
    m_editor->VyxPageMouseDown(toPage(event->position()), event->button(), event->modifiers(),
                               m_zoom);
    showCursorAt(event->position());
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_editor)
        return QWidget::mouseMoveEvent(event);
    m_editor->VyxPageMouseMove(toPage(event->position()), event->modifiers());
    showCursorAt(event->position());
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_editor)
        return QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        m_holding = false;
    m_editor->VyxPageMouseUp(toPage(event->position()), event->button());
    showCursorAt(event->position());
}

void PageCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click on a free text edits its words; anywhere else it is a
    // press like the first.
    if (m_editor && event->button() == Qt::LeftButton) {
        if (PageItem* item = m_editor->itemAt(toPage(event->position()))) {
            if (m_editor->editText(*item))
                return;
        }
    }
    mousePressEvent(event);
}

void PageCanvas::leaveEvent(QEvent* event)
{
    if (m_editor)
        m_editor->VyxPageMouseLeave();
    QWidget::leaveEvent(event);
}

void PageCanvas::showPointerNow()
{
    m_pointerQueued = false;
    if (!m_editor)
        return;
    // Whichever view of this editor has the pointer, this one or another.
    const QPoint global = QCursor::pos();
    const auto* under = qobject_cast<const PageCanvas*>(QApplication::widgetAt(global));
    if (under && under->editor() == m_editor)
        m_editor->showPointer(under->toPage(under->mapFromGlobal(QPointF(global))));
    else
        m_editor->VyxPageMouseLeave();
}

void PageCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_editor)
        return QWidget::contextMenuEvent(event);
    if (event->reason() == QContextMenuEvent::Keyboard)
        return showSelectionMenu();
    m_editor->contextMenuAt(toPage(event->pos()))->popup(event->globalPos());
}

void PageCanvas::showSelectionMenu()
{
    const PageItem* selected = m_editor->SelectedVF();
    const QPoint at = selected ? fromPage(selected->rect().center()) : rect().center();
    m_editor->selectionMenu()->popup(mapToGlobal(at));
}

bool PageCanvas::event(QEvent* event)
{
    // Tab and Shift+Tab walk the page's items; with Ctrl they leave the page
    // for the next control, as Tab does elsewhere.
    if (event->type() == QEvent::KeyPress && m_editor) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            if (key->modifiers() & Qt::ControlModifier)
                return focusNextPrevChild(key->key() == Qt::Key_Tab &&
                                          !(key->modifiers() & Qt::ShiftModifier));
            if (m_editor->keyPress(key->key(), key->modifiers()))
                return true;
        }
    }
    return QWidget::event(event);
}

void PageCanvas::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (m_editor && menuKey)
        return showSelectionMenu();
    if (!m_editor || !m_editor->keyPress(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void PageCanvas::letGo()
{
    if (!m_holding || !m_editor)
        return;
    m_holding = false;
    m_editor->finishGesture();
    unsetCursor();
}

void PageCanvas::focusOutEvent(QFocusEvent* event)
{
    // A modal box, a menu or another window took the keys, and with them the
    // release: the move ends here, as a release would end it.
    letGo();
    QWidget::focusOutEvent(event);
}

void PageCanvas::hideEvent(QHideEvent* event)
{
    letGo();
    QWidget::hideEvent(event);
}

void PageCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    // Any palette sample may come in; each move then tells whether it may
    // drop there, and the pointer shows it.
    if (m_editor && decodeSampleDrag(event->mimeData())) {
        event->acceptProposedAction();
        m_editor->dragMove(event->mimeData(), toPage(event->position()));
    } else {
        event->ignore();
    }
}

void PageCanvas::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint at = toPage(event->position());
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
