// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/magnifier.h"

#include "editor/pageeditor.h"
#include "views/pagecanvas.h"
#include "views/toolwindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace vyx {

namespace {

// Builds the magnifier window: a page canvas in a scroll area, under a bar with zoom buttons, a
// zoom label and a grid box. Buttons, shortcuts, the fit command and Ctrl+wheel all end in
// zoomAround, which limits the zoom, changes the canvas, scrolls, saves the setting and refreshes
// the bar. The canvas holds the current zoom and grid; the window keeps no copy of its own and
// asks the canvas. The constructor reads the saved values straight into the canvas once the
// controls exist.
const QSize DefaultSize(560, 720);

QToolButton* zoomButton(const QString& text, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// The settings are copied into m_settings before the parameter is moved into the ToolWindowPlace.
// This relies on m_settings being declared ahead of m_place, since members are initialised in
// declaration order.
Magnifier::Magnifier(PageEditor& editor, Settings settings, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_settings(settings),
      m_place(new ToolWindowPlace(*this, std::move(settings), SavedWindow::Magnifier,
                                  ToolSide::Right, DefaultSize))
{
    setObjectName(QStringLiteral("magnifier"));
    // An open magnifier does not keep the application running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it. The frame is 0, so canvas pixels divided by the zoom are page pixels; zoomAround counts
    // on that.
    m_canvas = new PageCanvas(editor.page(), nullptr, 0);
    m_canvas->setObjectName(QStringLiteral("magnifierCanvas"));
    m_canvas->setAccessibleName(tr("Magnified page"));
    m_canvas->setEditor(&editor);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_canvas);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    const QString in = QKeySequence(QKeySequence::ZoomIn).toString(QKeySequence::NativeText);
    const QString out = QKeySequence(QKeySequence::ZoomOut).toString(QKeySequence::NativeText);
    m_zoomOut =
        zoomButton(QStringLiteral("\u2212"), tr("Zoom out (%1, Ctrl+wheel)").arg(out), this);
    m_zoomIn = zoomButton(QStringLiteral("+"), tr("Zoom in (%1, Ctrl+wheel)").arg(in), this);
    // Read out by name, not as a minus and a plus sign.
    m_zoomOut->setAccessibleName(tr("Zoom out"));
    m_zoomIn->setAccessibleName(tr("Zoom in"));
    m_zoomLabel = new QLabel(this);
    m_zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    m_zoomLabel->setMinimumWidth(28);
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    auto* fit = zoomButton(tr("Fit"), tr("Largest zoom that shows the whole page (Ctrl+0)"), this);
    m_gridBox = new QCheckBox(tr("&Grid"), this);
    m_gridBox->setToolTip(tr("A faint line between device pixels, from 4\u00d7 up"));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(m_zoomOut);
    bar->addWidget(m_zoomLabel);
    bar->addWidget(m_zoomIn);
    bar->addWidget(fit);
    bar->addStretch(1);
    bar->addWidget(m_gridBox);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(bar);
    column->addWidget(m_scroll, 1);

    // Stepping past either end is harmless: zoomAround clamps the value and returns when nothing
    // changes.
    connect(m_zoomOut, &QToolButton::clicked, this, [this] { setZoom(zoom() - 1); });
    connect(m_zoomIn, &QToolButton::clicked, this, [this] { setZoom(zoom() + 1); });
    connect(fit, &QToolButton::clicked, this, &Magnifier::zoomToFit);
    connect(m_gridBox, &QCheckBox::toggled, this, &Magnifier::setGrid);

    // The zoom keys work while the magnifier has the focus. The main window's
    // keys (undo, redo, Ctrl+M) reach this window of its own as well.
    // The help lists each key with its What's This text.
    const auto shortcut = [this](const QKeySequence& keys, const QString& what, auto command) {
        auto* key = new QShortcut(keys, this);
        // Keeps these keys to this window and its children, so the same keys can mean something
        // else in another window.
        key->setContext(Qt::WidgetWithChildrenShortcut);
        key->setWhatsThis(what);
        connect(key, &QShortcut::activated, this, command);
    };
    const QString zoomIn = tr("Magnifier: zoom in");
    shortcut(QKeySequence::ZoomIn, zoomIn, [this] { setZoom(zoom() + 1); });
    // On many keyboards plus is Shift with the equals key; this lets Ctrl with that key zoom in
    // without Shift.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), zoomIn, [this] { setZoom(zoom() + 1); });
    shortcut(QKeySequence::ZoomOut, tr("Magnifier: zoom out"), [this] { setZoom(zoom() - 1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), tr("Magnifier: the largest zoom that fits"),
             [this] { zoomToFit(); });

    // A wheel event goes first to the widget under the pointer: the canvas, or the viewport where
    // the canvas does not cover it. Both are filtered, so Ctrl+wheel is taken before the scroll
    // area can scroll.
    m_scroll->viewport()->installEventFilter(this);
    m_canvas->installEventFilter(this);

    // Set on the canvas directly: there is no view to hold in place yet and nothing new to save.
    m_canvas->setZoom(m_settings.magnifierZoom());
    m_canvas->setGrid(m_settings.magnifierGrid());
    // The box already has its toggled connection, but the canvas was given the grid first, so
    // setGrid sees no change and returns without writing the settings.
    m_gridBox->setChecked(m_canvas->grid());
    showZoom();
}

int Magnifier::zoom() const
{
    return m_canvas->zoom();
}

void Magnifier::setZoom(int zoom)
{
    zoomAround(zoom, m_scroll->viewport()->rect().center());
}

void Magnifier::zoomAround(int zoom, QPoint anchor)
{
    // At a limit the clamped value equals the current zoom, so neither the scroll position nor the
    // settings are touched.
    zoom = std::clamp(zoom, MIN_MAGNIFIER_ZOOM, MAX_MAGNIFIER_ZOOM);
    if (zoom == this->zoom())
        return;
    // Must be taken before the canvas changes, as both the mapping and the divisor belong to the
    // old zoom. Kept as a fraction so the place inside a magnified pixel is not lost.
    const QPointF pagePoint =
        QPointF(m_canvas->mapFrom(m_scroll->viewport(), anchor)) / this->zoom();
    // Resizes the canvas, and with it the scroll bars' ranges; values set earlier would be cut to
    // the old range.
    m_canvas->setZoom(zoom);
    // Scrolled so that the same device pixel is under the anchor again.
    const QPoint now = (pagePoint * zoom).toPoint();
    // With the anchor at x 50 and the view scrolled by 250, the canvas point is 300; at zoom 3
    // that is page x 100. At zoom 4 it lies at 400, so the bar goes to 350. The bars cut values
    // outside their range, so near an edge the point may shift.
    m_scroll->horizontalScrollBar()->setValue(now.x() - anchor.x());
    m_scroll->verticalScrollBar()->setValue(now.y() - anchor.y());
    m_settings.setMagnifierZoom(zoom);
    showZoom();
}

void Magnifier::zoomToFit()
{
    // The viewport's size as if no scroll bars were shown, so bars needed at the present zoom do
    // not make the result smaller.
    const QSize room = m_scroll->maximumViewportSize();
    // Whole-number division rounds down, so the page never exceeds the room; the tighter direction
    // decides. A window too small for the page gives 0, which zoomAround raises to the minimum.
    setZoom(std::min(room.width() / MAXX, room.height() / MAXY));
}

bool Magnifier::grid() const
{
    return m_canvas->grid();
}

void Magnifier::setGrid(bool grid)
{
    if (grid == m_canvas->grid())
        return;
    m_canvas->setGrid(grid);
    // When the change comes from a caller rather than the box, ticking the box here must not call
    // setGrid again.
    const QSignalBlocker quiet(m_gridBox);
    m_gridBox->setChecked(grid);
    m_settings.setMagnifierGrid(grid);
}

void Magnifier::showZoom()
{
    const QString text = QStringLiteral("%1\u00d7").arg(zoom());
    m_zoomLabel->setText(text);
    setWindowTitle(tr("Magnifier %1").arg(text));
    m_zoomOut->setEnabled(zoom() > MIN_MAGNIFIER_ZOOM);
    m_zoomIn->setEnabled(zoom() < MAX_MAGNIFIER_ZOOM);
}

void Magnifier::toggle(const QWidget* mainWindow)
{
    m_place->toggle(mainWindow);
}

bool Magnifier::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Whole wheel notches: 240 gives two zoom steps, -120 gives one step out.
            const int steps = wheel->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
            if (steps != 0) {
                // The event may come from the canvas or the viewport, whose own coordinates
                // differ; the global position is mapped to the viewport, as zoomAround expects.
                const QPoint anchor =
                    m_scroll->viewport()->mapFromGlobal(wheel->globalPosition().toPoint());
                zoomAround(zoom() + steps, anchor);
            }
            // Taken even when no step was made, so the page does not scroll while Ctrl is held.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vyx
