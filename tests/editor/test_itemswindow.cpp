// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorfixture.h"
#include "views/itemswindow.h"

#include <QMenu>
#include <QTreeWidget>

using namespace vyx;
using namespace vyx::test;

// Checks that the list of placed items and the page stay in step in both directions. Edits, undo
// steps and selections made through the editor must show up as row texts and selected rows, and
// clicks on rows must select on the page. Each test builds its own EditorFixture and starts it
// before touching the window, so nothing carries over between tests. Answers to prompts are queued
// in f.messages ahead of the call that asks.
class TestItemsWindow : public QObject
{
    Q_OBJECT
private slots:
    void followsEveryEdit();
    void reachesAHiddenItemAndRestacksIt();
    void openedByKeyAndPageMenuAndKeptInPlace();
    void showsAndSetsTheSelection();
};

namespace {

// Toggles only a hidden window, so a list that is already open stays open. Gives null when the
// window is not exposed in time; callers check that before they use it.
ItemsWindow* openItems(EditorFixture& f)
{
    ItemsWindow* items = f.window->itemsWindow();
    if (!items->isVisible())
        items->toggle(f.window.get());
    return QTest::qWaitForWindowExposed(items) ? items : nullptr;
}

// Each row as "name · caption x y width height", top row first.
QStringList rows(const ItemsWindow& items)
{
    QStringList out;
    const QTreeWidget* list = items.list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << list->topLevelItem(i)->text(column);
        out << cells.join(' ');
    }
    return out;
}

// Matches the start of the first column, so "VF01" finds "VF01 · Variometer". The topmost match
// wins, and null means no such row.
QTreeWidgetItem* rowNamed(const ItemsWindow& items, const QString& name)
{
    const QTreeWidget* list = items.list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0).startsWith(name))
            return list->topLevelItem(i);
    }
    return nullptr;
}

// visualItemRect answers in viewport coordinates, so the point suits clicks sent to
// list()->viewport() and the context menu signal, not the tree widget itself.
QPoint middleOf(const ItemsWindow& items, QTreeWidgetItem* row)
{
    return items.list()->visualItemRect(row).center();
}

} // namespace

void TestItemsWindow::followsEveryEdit()
{
    EditorFixture f;
    QVERIFY(f.start());
    ItemsWindow* items = openItems(f);
    QVERIFY(items);
    QCOMPARE(rows(*items), QStringList());

    QVERIFY(f.placeAt(QStringLiteral("img23"), QPoint(10, 20)));
    f.messages.inputAnswers = {QStringLiteral("Hi")};
    PageItem* text = f.placeAt(QStringLiteral("txt000"), QPoint(100, 200));
    QVERIFY(text);
    const QString textSize = QStringLiteral("%1 %2").arg(text->width()).arg(text->height());
    PageItem* vario = f.page().find(QStringLiteral("VF01"));
    const QString varioSize = QStringLiteral("%1 %2").arg(vario->width()).arg(vario->height());
    // The text was placed last and so lies on top, which puts its row first.
    const QStringList placed = {"VT01 \u00b7 Text \u201cHi\u201d 100 200 " + textSize,
                                "VF01 \u00b7 Variometer 10 20 " + varioSize};
    QCOMPARE(rows(*items), placed);
    QCOMPARE(items->list()->currentItem(), rowNamed(*items, "VT01"));

    // A move, then its undo; a deletion, then its undo.
    f.dragMouse(f.visiblePoint(*vario), f.visiblePoint(*vario) + QPoint(5, 7));
    QCOMPARE(rows(*items).last(), "VF01 \u00b7 Variometer 15 27 " + varioSize);
    QCOMPARE(items->list()->currentItem(), rowNamed(*items, "VF01"));
    f.editor().undo();
    QCOMPARE(rows(*items), placed);
    // The deletion asks first, so its answer is queued. The variometer is still selected from the
    // drag, and the text's row is what remains.
    f.messages.confirmAnswers = {true};
    f.editor().deleteSelected();
    QCOMPARE(rows(*items), QStringList(placed.first()));
    f.editor().undo();
    QCOMPARE(rows(*items), placed);

    // Cleared, the page lists nothing.
    f.page().ClearPage();
    QCOMPARE(rows(*items), QStringList());
    QVERIFY(!items->list()->currentItem());
}

void TestItemsWindow::reachesAHiddenItemAndRestacksIt()
{
    EditorFixture f;
    QVERIFY(f.start());
    // The variometer lies wholly under the map: the page gives no point of it.
    PageItem* vario = f.placeAt(QStringLiteral("img23"), QPoint(20, 20));
    PageItem* map = f.placeAt(QStringLiteral("gra150"), QPoint(0, 0));
    QVERIFY(vario && map);
    QVERIFY(map->rect().contains(vario->rect()));
    // Confirms the setup: a hit test at the variometer's own corner finds the map, so a click on
    // the page there could not select it.
    QCOMPARE(f.editor().itemAt(vario->pos()), map);
    ItemsWindow* items = openItems(f);
    QVERIFY(items);
    QVERIFY(rows(*items).first().startsWith("VF02"));
    // Placing counts as an edit; marking the page saved here lets the last check see only what the
    // restacking did.
    f.document().markSaved();

    QTreeWidgetItem* varioRow = rowNamed(*items, "VF01");
    QTest::mouseClick(items->list()->viewport(), Qt::LeftButton, {}, middleOf(*items, varioRow));
    QCOMPARE(f.page().selected(), vario);
    QCOMPARE(f.control<QLabel>(QStringLiteral("lbname"))->text(),
             QStringLiteral("VF01 \u00b7 Variometer"));

    // The row's menu is the item menu, acting on that row's item.
    const QPoint onMap = middleOf(*items, rowNamed(*items, "VF02"));
    // The signal is emitted directly in place of a right click. It has to move the selection from
    // the variometer to the map before the menu acts.
    emit items->list()->customContextMenuRequested(onMap);
    QMenu* menu = f.editor().itemMenu();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(f.page().selected(), map);
    menu->findChild<QAction*>(QStringLiteral("MenuItem3"))->trigger();
    menu->close();
    // The entry has put the map beneath the variometer: hit test and row order both turn round,
    // while the current row stays with the map, now in second place.
    QCOMPARE(f.editor().itemAt(vario->pos()), vario);
    QVERIFY(rows(*items).first().startsWith("VF01"));
    QCOMPARE(items->list()->currentItem(), rowNamed(*items, "VF02"));
    // Stacking is no edit of the page file.
    QVERIFY(!f.window->Modified());
}

void TestItemsWindow::openedByKeyAndPageMenuAndKeptInPlace()
{
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    ItemsWindow* items = f.window->itemsWindow();

    QTest::keyClick(f.window.get(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowExposed(items));
    QCOMPARE(items->findChild<QLabel*>(QStringLiteral("stackOrder"))->text(),
             QStringLiteral("Top of the stack first"));
    QAction* entry = f.editor().contextMenuAt(QPoint(200, 300))->findChild<QAction*>("itemsAction");
    QVERIFY(entry);
    entry->trigger();
    QVERIFY(!items->isVisible());

    // Where it was left, it opens again, in this run and the next.
    items->toggle(f.window.get());
    QVERIFY(QTest::qWaitForWindowExposed(items));
    items->resize(300, 250);
    items->hide();
    QVERIFY(!Settings().windowGeometry(SavedWindow::Items).isEmpty());
    // A second window on the same editor stands in for the next run: it takes its size from the
    // stored settings, not from the first window.
    ItemsWindow again(f.editor(), Settings());
    again.toggle(f.window.get());
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.size(), QSize(300, 250));
}

void TestItemsWindow::showsAndSetsTheSelection()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* a = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    PageItem* b = f.placeAt(QStringLiteral("img26"), QPoint(10, 100));
    PageItem* c = f.placeAt(QStringLiteral("img27"), QPoint(10, 200));
    QVERIFY(a && b && c);
    ItemsWindow* items = openItems(f);
    QVERIFY(items);
    // Sorted, so expected lists must be in name order whatever order selectedItems() gives. The
    // first four characters are the item's name, as in "VF01".
    const auto pickedRows = [items] {
        QStringList names;
        for (const QTreeWidgetItem* row : items->list()->selectedItems())
            names << row->text(0).left(4);
        names.sort();
        return names;
    };
    // Left unsorted, so the comparisons also check the selection's order: after the Ctrl+click it
    // reads c, a, b, with the new primary b last.
    const auto selected = [&f] {
        QStringList names;
        for (const PageItem* item : f.editor().selection().items())
            names << item->name();
        return names;
    };

    // The page's selection shows in the list, its primary as the current row.
    f.editor().select({a, c}, c);
    QCOMPARE(pickedRows(), QStringList({a->name(), c->name()}));
    QCOMPARE(items->list()->currentItem(), rowNamed(*items, c->name()));

    // Ctrl+click adds a row, and that item becomes the primary.
    QWidget* rowsArea = items->list()->viewport();
    QTest::mouseClick(rowsArea, Qt::LeftButton, Qt::ControlModifier,
                      middleOf(*items, rowNamed(*items, b->name())));
    QCOMPARE(selected(), QStringList({c->name(), a->name(), b->name()}));
    QCOMPARE(f.page().selected(), b);
    // A click picks one row alone, Shift+click the rows between.
    QTest::mouseClick(rowsArea, Qt::LeftButton, {}, middleOf(*items, rowNamed(*items, c->name())));
    QCOMPARE(selected(), QStringList(c->name()));
    // The click before it set the anchor at c. From the top the rows run c, b, a, so the range
    // ends at b and leaves a out.
    QTest::mouseClick(rowsArea, Qt::LeftButton, Qt::ShiftModifier,
                      middleOf(*items, rowNamed(*items, b->name())));
    QCOMPARE(selected(), QStringList({c->name(), b->name()}));
    QCOMPARE(pickedRows(), QStringList({b->name(), c->name()}));
    // Picking is no edit.
    QCOMPARE(f.document().undoStack().count(), 3);
}

QTEST_MAIN(TestItemsWindow)
#include "test_itemswindow.moc"
