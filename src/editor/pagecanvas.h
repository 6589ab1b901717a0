#pragma once

#include <QWidget>
#include <QImage>

namespace vyx {

class Page;

// The page panel: the device's 240 x 320 screen in a 2-px sunken frame,
// showing the page's items in stacking order. It mirrors the page through its
// signals and composes the picture the same way the bitmap export does.
class PageCanvas : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FRAME = 2;

    PageCanvas(Page& page, QWidget* parent);

    // The page pixel under a point of this widget.
    static QPoint toPage(QPoint widgetPoint) { return widgetPoint - QPoint(FRAME, FRAME); }

signals:
    // The pointer moved over the page, in page pixels.
    void cursorMoved(QPoint pagePoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void recompose();

    Page& m_page;
    QImage m_composed;
    bool m_stale = true;
};

} // namespace vyx
