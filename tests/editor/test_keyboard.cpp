// SPDX-License-Identifier: GPL-3.0-or-later
// The designer worked with keys alone: placing from the palette, moving,
// selecting, lining up, editing a text, menus, and the tool strip that shows
// where the windows are.
#include "app/helpwindow.h"
#include "editorfixture.h"
#include "model/messages.h"
#include "model/pagefile.h"
#include "model/pagejson.h"
#include "views/itemswindow.h"
#include "views/magnifier.h"
#include "views/pageswindow.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

using namespace vyx;
using namespace vyx::test;

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void tenFieldsWithKeysOnly();
    void menuKeysOpenTheSelectionsMenu_data();
    void menuKeysOpenTheSelectionsMenu();
    void f2EditsTheSelectedText();
    void toolStripShowsTheWindows();
    void alignStripActsOnTheSelection();
};

namespace {

QWidget* focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, modifiers);
}

// Tab (Ctrl+Tab off the page, where Tab walks the items) until `wanted`
// has the keys; false when it never comes.
bool tabTo(const EditorFixture& f, QWidget* wanted)
{
    for (int i = 0; i < 400 && focused() != wanted; ++i)
        press(Qt::Key_Tab, focused() == f.canvas() ? Qt::ControlModifier : Qt::NoModifier);
    return focused() == wanted;
}

RollOut* section(const EditorFixture& f, const QString& caption)
{
    for (RollOut* section : f.window->samplePalette()->sections()) {
        if (section->caption() == caption)
            return section;
    }
    return nullptr;
}

} // namespace

void TestKeyboard::tenFieldsWithKeysOnly()
{
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    f.canvas()->setFocus(Qt::OtherFocusReason);

    // The Altimeters section opened with Space on its header.
    RollOut* altimeters = section(f, QStringLiteral("Altimeters"));
    QVERIFY(altimeters);
    QVERIFY(tabTo(f, altimeters->header()));
    press(Qt::Key_Space);
    QTRY_VERIFY(f.sample(QStringLiteral("img63"))->isVisible());

    // Ten fields, each placed with Enter at the top left, where the keys then
    // move it: the n-th 8n pixels right and 26n down.
    const QStringList samples = {"img26", "img27", "img28", "img29", "img57",
                                 "img59", "img30", "img31", "img62", "img63"};
    for (int n = 0; n < samples.size(); ++n) {
        QVERIFY(tabTo(f, f.sample(samples[n])));
        press(Qt::Key_Return);
        QCOMPARE(f.page().items().size(), std::size_t(n + 1));
        QCOMPARE(focused(), f.canvas());
        PageItem* placed = f.page().items().back().get();
        QCOMPARE(f.page().selected(), placed);
        QCOMPARE(placed->pos(), QPoint(0, 0));
        for (int step = 0; step < n; ++step) {
            press(Qt::Key_Right);
            press(Qt::Key_Down, Qt::ShiftModifier);
            press(Qt::Key_Right, Qt::ShiftModifier);
            press(Qt::Key_Left, Qt::ShiftModifier);
            press(Qt::Key_Right, Qt::ControlModifier);
            for (int i = 0; i < 6; ++i)
                press(Qt::Key_Right);
            for (int i = 0; i < 16; ++i)
                press(Qt::Key_Down);
        }
        QCOMPARE(placed->pos(), QPoint(8 * n, 26 * n));
    }
    QVERIFY(!f.messages.entries.size());

    // All selected, lined up on the primary's left edge, spread from top to bottom.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Distribute vertically"));

    const QString path = f.home.path() + QStringLiteral("/keys.dat");
    f.dialogs.saveAnswers = {SaveChoice{path, SaveType::PageFile}};
    press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f.window->Modified());

    // The page as the file holds it: every field at x 72, the first at y 0
    // and the last at 234 as they were.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    SilentMessages quiet;
    const QJsonObject json = pageRecordsToJson(readPageRecords(file.readAll(), quiet));
    QStringList places;
    QList<int> tops;
    for (const QJsonValue field : json.value("fields").toArray()) {
        const QJsonObject o = field.toObject();
        places << QStringLiteral("%1 %2,%3")
                      .arg(o.value("id").toInt())
                      .arg(o.value("x").toInt())
                      .arg(o.value("y").toInt());
        QCOMPARE(o.value("x").toInt(), 72);
        tops << o.value("y").toInt();
    }
    qInfo().noquote() << "ten fields by keys, id x,y:" << places.join(QStringLiteral("; "));
    QCOMPARE(tops.size(), 10);
    std::sort(tops.begin(), tops.end());
    QCOMPARE(tops.first(), 0);
    QCOMPARE(tops.last(), 234);
}

void TestKeyboard::menuKeysOpenTheSelectionsMenu_data()
{
    QTest::addColumn<bool>("shiftF10");
    QTest::addColumn<bool>("selected");
    QTest::newRow("Menu key, item selected") << false << true;
    QTest::newRow("Shift+F10, item selected") << true << true;
    QTest::newRow("Menu key, nothing selected") << false << false;
}

void TestKeyboard::menuKeysOpenTheSelectionsMenu()
{
    QFETCH(bool, shiftF10);
    QFETCH(bool, selected);
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    // The item lies away from the page's centre: its menu opens at the item.
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(10, 250));
    QVERIFY(field);
    if (!selected)
        f.editor().Highlight(nullptr);
    f.canvas()->setFocus(Qt::OtherFocusReason);
    if (shiftF10)
        press(Qt::Key_F10, Qt::ShiftModifier);
    else
        press(Qt::Key_Menu);
    QMenu* menu = selected ? f.editor().itemMenu() : f.editor().pageMenu();
    QTRY_VERIFY(menu->isVisible());
    if (selected) {
        const QPoint atItem = f.canvas()->mapToGlobal(f.canvas()->fromPage(field->rect().center()));
        QVERIFY((menu->pos() - atItem).manhattanLength() < 4);
    }
    menu->close();
}

void TestKeyboard::f2EditsTheSelectedText()
{
    EditorFixture f;
    QVERIFY(f.start());
    QVERIFY(f.activate());
    f.messages.inputAnswers = {QStringLiteral("ONE"), QStringLiteral("TWO")};
    PageItem* text = f.placeAt(QStringLiteral("txt100"), QPoint(20, 30));
    QVERIFY(text);
    f.canvas()->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_F2);
    QCOMPARE(text->text(), QByteArray("TWO"));
    // The step is named for the text as it was.
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Edit Text \u201cONE\u201d"));
    // On a field F2 does nothing.
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(100, 100));
    QVERIFY(field);
    const int steps = f.document().undoStack().count();
    press(Qt::Key_F2);
    QCOMPARE(f.document().undoStack().count(), steps);
}

void TestKeyboard::toolStripShowsTheWindows()
{
    EditorFixture f;
    QVERIFY(f.start());
    const QSize size = f.window->size();
    const struct
    {
        const char* button;
        const char* tip;
        std::function<QWidget*()> window;
    } tools[] = {
        {"pagesActionButton", "Pages (Ctrl+P)", [&f] { return f.window->pagesWindow(); }},
        {"itemsActionButton", "Items (Ctrl+I)", [&f] { return f.window->itemsWindow(); }},
        {"magnifierActionButton", "Magnifier (Ctrl+M)", [&f] { return f.window->magnifier(); }},
        {"helpActionButton", "Help (F1)", [&f] { return f.window->helpWindow(); }},
    };
    for (const auto& tool : tools) {
        auto* button = f.control<QToolButton>(QLatin1String(tool.button));
        QVERIFY2(button && button->isVisible(), tool.button);
        QCOMPARE(button->toolTip(), QLatin1String(tool.tip));
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY2(tool.window() && tool.window()->isVisible(), tool.button);
    }
    QCOMPARE(f.window->size(), size);
}

void TestKeyboard::alignStripActsOnTheSelection()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* a = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    PageItem* b = f.placeAt(QStringLiteral("img26"), QPoint(60, 100));
    PageItem* c = f.placeAt(QStringLiteral("img27"), QPoint(30, 200));
    QVERIFY(a && b && c);
    auto* strip = f.control<QWidget>(QStringLiteral("alignStrip"));
    auto* left = f.control<QToolButton>(QStringLiteral("alignLeftButton"));
    auto* spread = f.control<QToolButton>(QStringLiteral("distributeVerticallyButton"));
    QVERIFY(strip && left && spread);
    QVERIFY(strip->isVisible());
    QCOMPARE(left->toolTip(), QStringLiteral("Align left edges (Ctrl+Shift+Left)"));

    // Enabled as the selection allows: aligning needs one item, spreading three.
    f.editor().select({}, nullptr);
    QVERIFY(!left->isEnabled());
    f.editor().select({a, b}, b);
    QVERIFY(left->isEnabled());
    QVERIFY(!spread->isEnabled());
    f.editor().select({a, b, c}, a);
    QVERIFY(spread->isEnabled());

    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(b->left, 10);
    QCOMPARE(c->left, 10);
    QCOMPARE(f.editor().undoAction()->text(), QStringLiteral("Undo Align left edges"));

    // The uploader tab has no items to line up.
    f.window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    QVERIFY(!strip->isVisible());
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
