// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../app/windowfixture.h"
#include "editor/document.h"
#include "editor/pageeditor.h"
#include "model/definitions.h"
#include "model/pagefile.h"
#include "views/pagecanvas.h"
#include "views/palette.h"
#include "views/rollout.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSpinBox>

namespace vyx::test {

// The designer window with helpers that act on the page as a user does: real
// drag and drop events and real mouse events on the page canvas, in page pixels.
struct EditorFixture : WindowFixture
{
    using WindowFixture::click;

    PageCanvas* canvas() const { return control<PageCanvas>(QStringLiteral("VyxPage")); }
    // The window made the active one, for keys and shortcuts to reach it.
    bool activate() const
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    PageEditor& editor() const { return *window->editor(); }
    Document& document() const { return *window->document(); }
    Page& page() const { return window->page(); }
    PaletteSample* sample(const QString& name) const
    {
        return window->samplePalette()->sample(name);
    }
    static QPoint onCanvas(QPoint pagePoint)
    {
        return pagePoint + QPoint(PageCanvas::FRAME, PageCanvas::FRAME);
    }

    // The view that mouse and drag events go to: the page canvas unless a
    // test points them at another view (the magnifier).
    PageCanvas* view() const { return m_view ? m_view : canvas(); }
    void useView(PageCanvas* view) { m_view = view; }

    // A drag of a sample held at `hotSpot` enters the view and moves to the
    // page point `at`: accepted there?
    bool dragOver(const QString& name, QPoint hotSpot, QPoint at) const
    {
        std::unique_ptr<QMimeData> data(encodeSampleDrag({name, hotSpot}));
        QDragEnterEvent enter(view()->fromPage(QPoint(0, 0)), Qt::CopyAction, data.get(),
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view(), &enter);
        QDragMoveEvent move(view()->fromPage(at), Qt::CopyAction, data.get(), Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
        return move.isAccepted();
    }

    // The same drag let go at `at`; the placed item, if any.
    PageItem* drop(const QString& name, QPoint hotSpot, QPoint at) const
    {
        if (!dragOver(name, hotSpot, at))
            return nullptr;
        std::unique_ptr<QMimeData> data(encodeSampleDrag({name, hotSpot}));
        const std::size_t before = page().items().size();
        QDropEvent event(QPointF(view()->fromPage(at)), Qt::CopyAction, data.get(), Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view(), &event);
        return page().items().size() > before ? page().items().back().get() : nullptr;
    }

    // A numeric or graphic sample dropped with its top-left corner at `corner`.
    PageItem* placeAt(const QString& name, QPoint corner) const
    {
        return drop(name, QPoint(0, 0), corner);
    }

    // A double-click on the sample, its palette section opened first.
    PageItem* doubleClick(const QString& name) const
    {
        PaletteSample* s = sample(name);
        for (RollOut* section : window->samplePalette()->sections()) {
            if (section->isAncestorOf(s))
                section->setExpanded(true);
        }
        if (!QTest::qWaitFor([s] { return s->isVisible(); }))
            return nullptr;
        const std::size_t before = page().items().size();
        QTest::mouseDClick(s, Qt::LeftButton, {}, QPoint(2, 2));
        return page().items().size() > before ? page().items().back().get() : nullptr;
    }

    // Mouse events go to the view itself, as the window would route them
    // while the pointer is over it or a button holds it.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button) const
    {
        if (type == QEvent::MouseButtonPress)
            m_buttons |= button;
        if (type == QEvent::MouseButtonRelease)
            m_buttons &= ~button;
        const QPointF local(view()->fromPage(at));
        QMouseEvent event(type, local, view()->mapToGlobal(local), button, m_buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(view(), &event);
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        mouse(QEvent::MouseButtonPress, at, button);
    }
    void moveTo(QPoint at) const { mouse(QEvent::MouseMove, at, Qt::NoButton); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        mouse(QEvent::MouseButtonRelease, at, button);
    }
    // Press, move in a few steps, release: one mouse drag.
    void dragMouse(QPoint from, QPoint to) const
    {
        press(from);
        for (int step = 1; step <= 4; ++step)
            moveTo(from + (to - from) * step / 4);
        release(to);
    }
    void click(QPoint at) const
    {
        press(at);
        release(at);
    }

    // A point of the item that no item above it covers.
    QPoint visiblePoint(const PageItem& item) const
    {
        for (int y = item.top; y < item.top + item.height(); ++y) {
            for (int x = item.left; x < item.left + item.width(); ++x) {
                if (editor().itemAt(QPoint(x, y)) == &item)
                    return {x, y};
            }
        }
        return item.pos();
    }

    QSpinBox* spin(const char* name) const { return control<QSpinBox>(QLatin1String(name)); }
    // A value typed into a spin edit and confirmed with Enter.
    void typeInto(const char* name, int value) const
    {
        QSpinBox* box = spin(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QString labelText(const char* name) const
    {
        return control<QLabel>(QLatin1String(name))->text();
    }
    QPoint cursorLabels() const
    {
        return {labelText("lbxpos").toInt(), labelText("lbypos").toInt()};
    }

private:
    mutable Qt::MouseButtons m_buttons;
    PageCanvas* m_view = nullptr;
};

} // namespace vyx::test
