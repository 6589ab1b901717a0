// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/pageaccessible.h"

#include "editor/pageeditor.h"
#include "model/itemnames.h"
#include "model/page.h"
#include "views/pagecanvas.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <algorithm>

namespace vyx {

namespace {

// Presents the page canvas and its items to assistive technology through Qt's accessibility
// interfaces. Qt asks the factory for a canvas's interface, which lists the page's items as
// children and makes an item's interface on first request, keeping its registered id in
// m_children. The page's signals announce items that come and go, and a removed item's interface
// is deleted after its announcement. announceSelection takes the same stored interfaces, so a
// focus event names the child that was listed before.
bool onPage(const Page& page, const PageItem* item)
{
    return std::any_of(page.items().begin(), page.items().end(),
                       [item](const auto& placed) { return placed.get() == item; });
}

// One item of the page, as long as it stays on it.
class PageItemAccessible : public QAccessibleInterface
{
    Q_DECLARE_TR_FUNCTIONS(PageItemAccessible)
public:
    PageItemAccessible(PageCanvas* canvas, const PageItem* item) : m_canvas(canvas), m_item(item) {}

    // The item pointer is compared with those on the page and never followed here, so this can be
    // asked even after the item is gone. Methods that read the item check this first.
    bool isValid() const override { return m_canvas && onPage(m_canvas->page(), m_item); }
    // With no object behind it, Qt cannot look this interface up by object; it is registered by
    // hand and found by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_canvas ? m_canvas->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_canvas.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        switch (kind) {
        case QAccessible::Name:
            return itemTitle(*m_item);
        case QAccessible::Description:
            return tr("X %1, Y %2, width %3, height %4")
                .arg(m_item->left)
                .arg(m_item->top)
                .arg(m_item->width())
                .arg(m_item->height());
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const int zoom = m_canvas->zoom();
        // fromPage gives the middle of a magnified pixel, so half a zoom is taken off to reach its
        // corner. With frame 2, zoom 4 and an item at x 10, fromPage gives 44 and the corner is
        // 42; an item 5 wide covers 20 pixels.
        const QPoint topLeft = m_canvas->fromPage(m_item->pos()) - QPoint(zoom / 2, zoom / 2);
        return QRect(m_canvas->mapToGlobal(topLeft), m_item->rect().size() * zoom);
    }

    QAccessible::Role role() const override { return QAccessible::Graphic; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            // The remaining flags read the canvas and the item, so an interface that outlived
            // either reports just this.
            state.invalid = true;
            return state;
        }
        // Tells of the canvas as a whole; an item covered by another still counts as visible.
        state.invisible = !m_canvas->isVisible();
        const PageEditor* editor = m_canvas->editor();
        state.selectable = editor != nullptr;
        state.focusable = editor != nullptr;
        if (editor) {
            // Several items can be selected at once, but the focus belongs to the primary one, and
            // just while the canvas has the keys.
            state.selected = editor->selection().contains(m_item);
            state.focused = m_canvas->hasFocus() && editor->selection().primary() == m_item;
        }
        return state;
    }

    const PageItem* item() const { return m_item; }

private:
    // Becomes null when the canvas is destroyed, which makes isValid false.
    QPointer<PageCanvas> m_canvas;
    // Not owned, and possibly dangling once the item has left the page; call isValid before
    // following it.
    const PageItem* m_item;
};

// The canvas, whose children are the page's items in stacking order, bottom
// first. Each item's interface is made when first asked for and dropped when
// the item leaves the page.
class PageCanvasAccessible : public QAccessibleWidget
{
public:
    explicit PageCanvasAccessible(PageCanvas* canvas)
        : QAccessibleWidget(canvas, QAccessible::Canvas)
    {
        // Told, so that assistive technology's copy of the children keeps up.
        m_coming =
            QObject::connect(&canvas->page(), &Page::itemAdded, canvas,
                             [this](PageItem* item) { tell(item, QAccessible::ObjectCreated); });
        // The order matters: the event needs the interface, so it is sent before forget deletes
        // it. The signal comes while the item is still on the page, so the interface is still
        // valid for a listener that asks.
        m_leaving = QObject::connect(&canvas->page(), &Page::itemAboutToBeRemoved, canvas,
                                     [this](PageItem* item) {
                                         tell(item, QAccessible::ObjectDestroyed);
                                         forget(item);
                                     });
    }

    ~PageCanvasAccessible() override
    {
        // The lambdas capture this, while their context object is the canvas. If this interface
        // went first, a later page signal would call into a deleted object.
        QObject::disconnect(m_coming);
        QObject::disconnect(m_leaving);
        for (const QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(canvas()->page().items().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const auto& items = canvas()->page().items();
        if (index < 0 || index >= int(items.size()))
            return nullptr;
        return itemInterface(items[std::size_t(index)].get());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An interface of another kind, or null, fails the cast and gives -1, Qt's answer for "not
        // a child".
        const auto* item = dynamic_cast<const PageItemAccessible*>(child);
        return item ? canvas()->page().stackIndex(item->item()) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The topmost item under the point, as a click would take it.
        const QPoint at = canvas()->toPage(canvas()->mapFromGlobal(QPoint(x, y)));
        const auto& items = canvas()->page().items();
        // Walked from the back because the list runs bottom to top: if items 2 and 5 both lie
        // under the point, 5 is returned.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if ((*it)->rect().contains(at))
                return itemInterface(it->get());
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const PageEditor* editor = canvas()->editor();
        // The same conditions as the focused flag in PageItemAccessible::state, so the two answers
        // agree; change them together.
        if (!canvas()->hasFocus() || !editor || !editor->selection().primary())
            return nullptr;
        return itemInterface(editor->selection().primary());
    }

    QAccessibleInterface* itemInterface(const PageItem* item) const
    {
        // One interface per item: a second one would have another id, and assistive technology
        // would take it for a different child.
        if (const auto known = m_children.constFind(item); known != m_children.cend())
            return QAccessible::accessibleInterface(*known);
        auto* made = new PageItemAccessible(canvas(), item);
        // Registering hands the interface to Qt's cache, which owns it from here on; it must be
        // deleted by id through QAccessible, not directly.
        m_children.insert(item, QAccessible::registerAccessibleInterface(made));
        return made;
    }

private:
    PageCanvas* canvas() const { return static_cast<PageCanvas*>(widget()); }

    void tell(const PageItem* item, QAccessible::Event what)
    {
        // Without a listener, announcing would only create and register an interface that nobody
        // asked for.
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent event(itemInterface(item), what);
        QAccessible::updateAccessibility(&event);
    }

    void forget(const PageItem* item)
    {
        // take gives 0 for an item whose interface was never made, and there is then nothing to
        // delete. The entry must go as well: a later item allocated at the same address would
        // otherwise be given the old id.
        if (const auto id = m_children.take(item))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Mutable because child, childAt and focusChild are const in Qt's interface yet may have to
    // make an entry.
    mutable QHash<const PageItem*, QAccessible::Id> m_children;
    QMetaObject::Connection m_coming;
    QMetaObject::Connection m_leaving;
};

QAccessibleInterface* makePageAccessible(const QString& className, QObject* object)
{
    // Qt tries the class name of an object and then those of its base classes, so a subclass of
    // PageCanvas is served too. Null lets Qt go on to other factories.
    if (className == QLatin1String(PageCanvas::staticMetaObject.className()) && object)
        return new PageCanvasAccessible(static_cast<PageCanvas*>(object));
    return nullptr;
}

} // namespace

void installPageAccessibility()
{
    // The PageCanvas constructor calls this for each canvas; the static's initialiser runs once,
    // so the factory is not added again.
    static const bool installed = [] {
        QAccessible::installFactory(makePageAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceSelection(PageCanvas& canvas)
{
    // Nothing listens: no interface need be made.
    if (!QAccessible::isActive() || !canvas.isVisible())
        return;
    // Says that the selection within the canvas changed without naming items, so one event covers
    // several picked or dropped together.
    QAccessibleEvent within(&canvas, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&within);
    const PageEditor* editor = canvas.editor();
    auto* page =
        dynamic_cast<PageCanvasAccessible*>(QAccessible::queryAccessibleInterface(&canvas));
    // The selection event above is sent regardless; the focus event needs a primary item and the
    // keys on this canvas. With two views of one editor, the one without the keys therefore claims
    // no focus.
    if (!editor || !page || !editor->selection().primary() || !canvas.hasFocus())
        return;
    QAccessibleEvent focus(page->itemInterface(editor->selection().primary()), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace vyx
