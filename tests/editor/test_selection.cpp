// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting several items: Shift+click, the rubber band, Ctrl+A and Tab, with
// the primary item alone marked in the picture.
#include "editorcore.h"
#include "model/pagefile.h"
#include "render/pagepreview.h"

using namespace vyx;
using namespace vyx::test;

class TestSelection : public QObject
{
    Q_OBJECT
private slots:
    void shiftClickAddsAndTakesOut();
    void clickWithoutShift();
    void onlyThePrimaryIsMarked();
    void rubberBand_data();
    void rubberBand();
    void escapeDropsTheBand();
    void selectAllKeepsThePrimary();
    void tabWalksTheStack_data();
    void tabWalksTheStack();
    void selectionFollowsThePage();
};

namespace {

// Three fields apart from each other, placed in the order A, B, C (C on top),
// the page saved. A band around A and B from its bottom-left corner to its
// top-right one starts and ends on the empty page.
struct ThreeFields
{
    ThreeFields() { f.document().markSaved(); }

    EditorCore f;
    PageItem* a = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    PageItem* b = f.placeAt(QStringLiteral("img26"), QPoint(60, 100));
    PageItem* c = f.placeAt(QStringLiteral("img27"), QPoint(130, 250));

    PageItem* named(const QString& letter) const
    {
        return letter == QLatin1String("A") ? a : letter == QLatin1String("B") ? b : c;
    }
    QStringList names(const QStringList& letters) const
    {
        QStringList names;
        for (const QString& letter : letters)
            names << named(letter)->name();
        return names;
    }
    void selectLetters(const QStringList& letters)
    {
        std::vector<PageItem*> items;
        for (const QString& letter : letters)
            items.push_back(named(letter));
        f.editor().select(items, items.empty() ? nullptr : items.back());
    }
};

} // namespace

void TestSelection::shiftClickAddsAndTakesOut()
{
    ThreeFields t;
    QVERIFY(t.a && t.b && t.c);
    t.f.click(t.f.visiblePoint(*t.a));
    t.f.click(t.f.visiblePoint(*t.b), Qt::ShiftModifier);
    t.f.click(t.f.visiblePoint(*t.c), Qt::ShiftModifier);
    QCOMPARE(t.f.selectedNames(), t.names({"A", "B", "C"}));
    QCOMPARE(t.f.page().selected(), t.c);
    QCOMPARE(t.f.panel.shown.name, QStringLiteral("3 items"));

    // The primary taken out: the one selected before it is marked.
    t.f.click(t.f.visiblePoint(*t.c), Qt::ShiftModifier);
    QCOMPARE(t.f.selectedNames(), t.names({"A", "B"}));
    QCOMPARE(t.f.page().selected(), t.b);
    t.f.click(t.f.visiblePoint(*t.a), Qt::ShiftModifier);
    QCOMPARE(t.f.selectedNames(), t.names({"B"}));
    QCOMPARE(t.f.panel.shown.name, itemTitle(*t.b));
    t.f.click(t.f.visiblePoint(*t.b), Qt::ShiftModifier);
    QVERIFY(t.f.editor().selection().isEmpty());
    QVERIFY(!t.f.page().selected());
    QCOMPARE(t.f.panel.shown.name, QString());
    QVERIFY(t.f.document().undoStack().count() == 3);
}

void TestSelection::clickWithoutShift()
{
    ThreeFields t;
    t.selectLetters({"A", "B"});
    // On an unselected item: that item alone, as ever.
    t.f.click(t.f.visiblePoint(*t.c));
    QCOMPARE(t.f.selectedNames(), t.names({"C"}));

    // On a member of the group: the group stays for a drag and the item
    // shows in the panel; released where it was pressed, it is selected alone.
    t.selectLetters({"A", "B", "C"});
    t.f.press(t.f.visiblePoint(*t.a));
    QCOMPARE(t.f.selectedNames(), t.names({"B", "C", "A"}));
    QCOMPARE(t.f.page().selected(), t.a);
    t.f.release(t.f.visiblePoint(*t.a));
    QCOMPARE(t.f.selectedNames(), t.names({"A"}));

    // The right button makes a member the primary and keeps the group for its menu.
    t.selectLetters({"A", "B", "C"});
    t.f.press(t.f.visiblePoint(*t.b), Qt::RightButton);
    t.f.release(t.f.visiblePoint(*t.b), Qt::RightButton);
    QCOMPARE(t.f.selectedNames(), t.names({"A", "C", "B"}));
    // The empty page keeps the selection.
    t.f.click(QPoint(200, 20));
    QCOMPARE(t.f.selectedNames(), t.names({"A", "C", "B"}));
    QVERIFY(!t.f.modified());
}

void TestSelection::onlyThePrimaryIsMarked()
{
    ThreeFields t;
    t.f.click(t.f.visiblePoint(*t.c));
    t.f.document().markSaved();
    const QByteArray alone = EncodePageFile(t.f.page());
    const QImage aloneShown = composePage(t.f.page());

    t.f.click(t.f.visiblePoint(*t.a), Qt::ShiftModifier);
    t.f.click(t.f.visiblePoint(*t.b), Qt::ShiftModifier);
    t.f.click(t.f.visiblePoint(*t.c), Qt::ShiftModifier);
    t.f.click(t.f.visiblePoint(*t.c), Qt::ShiftModifier);
    QCOMPARE(t.f.selectedNames(), t.names({"A", "B", "C"}));
    QCOMPARE(EncodePageFile(t.f.page()), alone);
    QCOMPARE(composePage(t.f.page()), aloneShown);
    QVERIFY(!t.f.modified());
}

void TestSelection::rubberBand_data()
{
    QTest::addColumn<QStringList>("around");
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("wholly inside")
        << QStringList{"A", "B"} << 2 << false << QStringList{"C"} << QStringList{"A", "B"};
    QTest::newRow("touching the edges")
        << QStringList{"A", "B"} << 0 << false << QStringList{} << QStringList{"A", "B"};
    QTest::newRow("cut by the band")
        << QStringList{"A", "B"} << -2 << false << QStringList{"C"} << QStringList{};
    // Shift adds; the item the panel shows stays the primary.
    QTest::newRow("shift adds") << QStringList{"C"} << 2 << true << QStringList{"A"}
                                << QStringList{"C", "A"};
    QTest::newRow("shift over nothing")
        << QStringList{} << 0 << true << QStringList{"A"} << QStringList{"A"};
}

void TestSelection::rubberBand()
{
    QFETCH(QStringList, around);
    QFETCH(int, margin);
    QFETCH(bool, shift);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    ThreeFields t;
    t.selectLetters(before);
    // Around nothing: an empty corner of the page.
    QRect band(QPoint(200, 20), QPoint(230, 60));
    if (!around.isEmpty()) {
        band = QRect();
        for (const QString& letter : around)
            band |= t.named(letter)->rect();
        band.adjust(-margin, -margin, margin, margin);
    }
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    QVERIFY(!t.f.editor().itemAt(band.bottomLeft()));
    t.f.press(band.bottomLeft(), Qt::LeftButton, modifiers);
    t.f.moveTo(band.center());
    t.f.moveTo(band.topRight());
    QVERIFY(t.f.editor().rubberBand());
    QCOMPARE(*t.f.editor().rubberBand(), band);
    t.f.release(band.topRight());
    QVERIFY(!t.f.editor().rubberBand());
    QCOMPARE(t.f.selectedNames(), t.names(after));
    QCOMPARE(t.f.document().undoStack().count(), 3);
    QVERIFY(!t.f.modified());
}

void TestSelection::escapeDropsTheBand()
{
    ThreeFields t;
    t.selectLetters({"C"});
    const QRect all = (t.a->rect() | t.b->rect()).adjusted(-2, -2, 2, 2);
    t.f.press(all.bottomLeft());
    t.f.moveTo(all.topRight());
    QVERIFY(t.f.editor().rubberBand());
    t.f.key(Qt::Key_Escape);
    QVERIFY(!t.f.editor().rubberBand());
    t.f.release(all.topRight());
    QCOMPARE(t.f.selectedNames(), t.names({"C"}));
}

void TestSelection::selectAllKeepsThePrimary()
{
    ThreeFields t;
    t.f.click(t.f.visiblePoint(*t.b));
    t.f.key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(t.f.selectedNames(), t.names({"A", "C", "B"}));
    QCOMPARE(t.f.page().selected(), t.b);
    QVERIFY(!t.f.modified());
}

void TestSelection::tabWalksTheStack_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("after");

    const int tab = Qt::Key_Tab;
    const int back = Qt::Key_Backtab;
    // The stack from the top, as the Items window lists it: C, B, A.
    QTest::newRow("nothing selected: the top") << QStringList{} << QList<int>{tab} << "C";
    QTest::newRow("nothing selected, backwards: the bottom")
        << QStringList{} << QList<int>{back} << "A";
    QTest::newRow("down the stack") << QStringList{"C"} << QList<int>{tab, tab} << "A";
    QTest::newRow("round from the bottom") << QStringList{"A"} << QList<int>{tab} << "C";
    QTest::newRow("round from the top, backwards") << QStringList{"C"} << QList<int>{back} << "A";
    QTest::newRow("a group gives way to one item")
        << QStringList{"A", "C", "B"} << QList<int>{tab} << "A";
}

void TestSelection::tabWalksTheStack()
{
    QFETCH(QStringList, before);
    QFETCH(QList<int>, keys);
    QFETCH(QString, after);

    ThreeFields t;
    t.selectLetters(before);
    for (int key : keys)
        QVERIFY(t.f.editor().keyPress(key,
                                      key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier));
    QCOMPARE(t.f.selectedNames(), t.names({after}));
    QCOMPARE(t.f.panel.shown.name, itemTitle(*t.named(after)));
}

void TestSelection::selectionFollowsThePage()
{
    EditorCore f;
    // Tab is not the page's own on an empty page: it moves on to the next control.
    QVERIFY(!f.editor().keyPress(Qt::Key_Tab, Qt::NoModifier));

    ThreeFields t;
    t.f.key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(t.f.page().selected(), t.c);
    // The primary leaves the page (its placing undone): the rest stays selected.
    t.f.editor().undo();
    QCOMPARE(t.f.selectedNames(), t.names({"A", "B"}));
    QCOMPARE(t.f.page().selected(), t.b);
    QCOMPARE(t.f.panel.shown.name, QStringLiteral("2 items"));

    // An opened page selects as its load marks.
    const QString path = t.f.saveAs(QStringLiteral("two.dat"));
    QVERIFY(!path.isEmpty());
    t.f.open(path);
    QCOMPARE(t.f.editor().selection().size(), std::size_t(1));
    QCOMPARE(t.f.editor().selection().primary(), t.f.page().selected());
}

QTEST_MAIN(TestSelection)
#include "test_selection.moc"
