// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/pagepreview.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QWidget>

class QPainter;

namespace vyx {

class LayoutWatch;
class Page;
struct PageItem;
class PageEditor;

// A view of the page: the device's 240 x 320 screen, each device pixel a block
// of `zoom` x `zoom` pixels, in stacking order, composed the way the bitmap
// export composes it. With an editor it turns mouse, key and drag events into
// page pixels and hands them over; it holds no editing logic of its own.
class PageCanvas : public QWidget
{
    Q_OBJECT
public:
    // The page panel's sunken frame around the page at 1:1.
    static constexpr int FRAME = 2;
    // The selection overlay, drawn over all items in screen pixels: an
    // outline just outside each selected item (two pixels wide around the
    // primary one), on the map and the thermal assist a grip in the corner
    // that resizes them, and the rubber band while one is drawn.
    static constexpr QRgb SELECTION_COLOUR = 0xff1e64dc;
    static constexpr int GRIP = 7;
    // Items that overlap another one are outlined the same way in this colour,
    // under the selection's outline.
    static constexpr QRgb OVERLAP_COLOUR = 0xffff8c00;
    // A line a move or resize snapped to, one screen pixel wide across the page.
    static constexpr QRgb GUIDE_COLOUR = 0xffe0208c;

    PageCanvas(Page& page, QWidget* parent, int frame = FRAME);

    Page& page() const { return m_page; }
    PageEditor* editor() const { return m_editor; }
    void setEditor(PageEditor* editor);
    // The findings whose overlapping items the overlay outlines; none without.
    void setLayoutWatch(const LayoutWatch* watch);
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    // A faint line between device pixels, from GRID_MIN_ZOOM up.
    static constexpr int GRID_MIN_ZOOM = 4;
    bool grid() const { return m_grid; }
    void setGrid(bool grid);

    // The page pixel under a point of this widget.
    QPoint toPage(QPointF widgetPoint) const;
    // The widget point at the middle of a page pixel.
    QPoint fromPage(QPoint pagePoint) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The page pixels to compose again before the next paint.
    void recompose(const QRect& pagePixels);
    void compose();
    // The composed page, each device pixel a square of `block` pixels.
    const QImage& blocks(int block);
    // At 1:1 the outlines of overlapping items are page pixels: drawn into a
    // copy of the composed page, again only where something changed.
    const QImage& outlinedPage();
    void drawSelection(QPainter& painter) const;
    void drawRubberBand(QPainter& painter) const;
    void drawGuides(QPainter& painter) const;
    // The outlines of overlapping items that reach into `shown`.
    void drawOverlaps(QPainter& painter, const QRect& shown) const;
    // Asks to draw again the outlines of items that came to overlap or ceased to.
    void showOverlaps();
    QRect outlineOf(const PageItem& item) const;
    void showCursorAt(QPointF widgetPoint);
    // The cursor labels for the pointer where it is now, over a view or not.
    void showPointerNow();
    // The Menu key and Shift+F10: the selection's menu, at the primary item.
    void showSelectionMenu();
    // The left button went down here and has not come up: a move or resize
    // this view must end if it loses the pointer.
    void letGo();

    Page& m_page;
    PageEditor* m_editor = nullptr;
    const LayoutWatch* m_layoutWatch = nullptr;
    int m_frame;
    int m_zoom = 1;
    bool m_grid = false;
    // The page composed, and what of it must be composed again.
    QImage m_composed;
    TransparentGrounds m_grounds;
    QRect m_dirty;
    QHash<const PageItem*, QRect> m_announced;
    // The items outlined as overlapping, as last told to the views.
    QSet<const PageItem*> m_outlined;
    QImage m_outlinedPage;
    QRect m_outlinedDirty;
    // The composed page magnified, and what of it must be magnified again.
    QImage m_blocks;
    QRect m_blocksDirty;
    bool m_holding = false;
    bool m_pointerQueued = false;
};

} // namespace vyx
