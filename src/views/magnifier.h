// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/settings.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace vyx {

class PageCanvas;
class PageEditor;
class ToolWindowPlace;

// A second view of the page beside the main window, every device pixel a
// square of 2 x 2 to 8 x 8 screen pixels, with a faint grid from 4x up. It is
// a view like the page canvas: editing in it is the editor's own. Its place,
// size, zoom and grid are kept in the settings file.
class Magnifier : public QWidget
{
    Q_OBJECT
public:
    Magnifier(PageEditor& editor, Settings settings, QWidget* parent = nullptr);

    PageCanvas* canvas() const { return m_canvas; }
    int zoom() const;
    void setZoom(int zoom);
    // The largest zoom at which the whole page fits in the window.
    void zoomToFit();
    bool grid() const;
    void setGrid(bool grid);

    // Shows it beside `mainWindow`, or where it was last left; hides it when shown.
    void toggle(const QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Zooms keeping the page point under `anchor` (viewport pixels) in place.
    void zoomAround(int zoom, QPoint anchor);
    void showZoom();

    Settings m_settings;
    ToolWindowPlace* m_place;
    QScrollArea* m_scroll;
    PageCanvas* m_canvas;
    QToolButton* m_zoomOut;
    QLabel* m_zoomLabel;
    QToolButton* m_zoomIn;
    QCheckBox* m_gridBox;
};

} // namespace vyx
