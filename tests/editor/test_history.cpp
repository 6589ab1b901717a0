// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/userdialogs.h"
#include "editorfixture.h"
#include "render/itemfactory.h"
#include "views/radiogroup.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>

using namespace vyx;
using namespace vyx::test;

class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    void undoAndRedoWalkTheWholeSession();
    void undoneDeletionBringsTheItemBackWhole();
    void modifiedFollowsTheSavedState();
    void openAndClearStartAFreshHistory_data();
    void openAndClearStartAFreshHistory();
    void nudgesMergeButNeverIntoTheSavedStep();
    void menuAndKeysNameTheSteps();
};

namespace {

QString saveAs(EditorFixture& f, const QString& name)
{
    const QString path = f.window->pgDir() + QLatin1Char('/') + name;
    f.dialogs.saveAnswers = {SaveChoice{path, SaveType::PageFile}};
    f.click(QStringLiteral("pnsave"));
    return path;
}

// A saved page of three items, opened again: the history starts here.
void openStartingPage(EditorFixture& f)
{
    Page& page = f.page();
    page.addItem(makeNumericItem(DIS_VARIO, {6, 4, 0, 2, 2}, QPoint(10, 250)));
    page.addItem(makeGraphicItem(findInstrugraph(DIS_MAPPA, 0), QSize(168, 120), QPoint(0, 100)));
    page.addItem(makeTextItem(1, 3, "AB", QPoint(5, 7)));
    const QString path = saveAs(f, QStringLiteral("start.dat"));
    f.dialogs.openAnswers = {path};
    f.click(QStringLiteral("pnopen"));
}

void choose(const EditorFixture& f, const char* group, int index)
{
    auto* radios = f.control<RadioGroup>(QLatin1String(group));
    QTest::mouseClick(radios->findChildren<QRadioButton*>().at(index), Qt::LeftButton);
}

} // namespace

void TestHistory::undoAndRedoWalkTheWholeSession()
{
    EditorFixture f;
    QVERIFY(f.start());
    openStartingPage(f);
    QVERIFY(!f.window->Modified());
    QList<QByteArray> states = {EncodePageFile(f.page())};
    QList<bool> modified = {false};
    const auto step = [&] {
        states << EncodePageFile(f.page());
        modified << f.window->Modified();
    };

    QVERIFY(f.placeAt(QStringLiteral("img43"), QPoint(100, 20)));
    step();
    f.dragMouse(QPoint(20, 255), QPoint(60, 215));
    step();
    f.click(QPoint(5, 105));
    f.dragMouse(QPoint(167, 219), QPoint(200, 260));
    step();
    f.click(QPoint(55, 215));
    QCOMPARE(f.page().selected()->tag, qint64(DIS_VARIO));
    choose(f, "rgborder", 1);
    step();
    f.messages.confirmAnswers = {true};
    f.editor().MenuItem1Click();
    step();
    f.messages.inputAnswers = {QStringLiteral("Hello")};
    QVERIFY(f.doubleClick(QStringLiteral("txt200")));
    step();

    QCOMPARE(states.size(), 7);
    for (int i = 1; i < states.size(); ++i)
        QVERIFY2(states[i] != states[i - 1], qPrintable(QString::number(i)));
    QUndoStack& history = f.page().undoStack();
    QCOMPARE(history.count(), 6);

    for (int i = states.size() - 2; i >= 0; --i) {
        history.undo();
        QCOMPARE(EncodePageFile(f.page()), states[i]);
        QCOMPARE(f.window->Modified(), i != 0);
    }
    for (int i = 1; i < states.size(); ++i) {
        history.redo();
        QCOMPARE(EncodePageFile(f.page()), states[i]);
        QVERIFY(f.window->Modified());
    }
}

void TestHistory::undoneDeletionBringsTheItemBackWhole()
{
    EditorFixture f;
    QVERIFY(f.start());
    openStartingPage(f);
    // Fields load by instrument id: the map (15) is VF01.
    PageItem* map = f.page().find(QStringLiteral("VF01"));
    QVERIFY(map && map->tag == DIS_MAPPA);
    f.click(QPoint(100, 200));
    QCOMPARE(f.page().selected(), map);
    const QImage picture = map->picture;
    const QByteArray hint = map->hint;
    const int place = f.page().stackIndex(map);

    f.messages.confirmAnswers = {true};
    f.editor().MenuItem1Click();
    QVERIFY(!f.page().find(QStringLiteral("VF01")));
    f.page().undoStack().undo();

    PageItem* back = f.page().find(QStringLiteral("VF01"));
    QVERIFY(back);
    QCOMPARE(back->hint, hint);
    QCOMPARE(back->picture, picture);
    QCOMPARE(back->pos(), QPoint(0, 100));
    QCOMPARE(f.page().stackIndex(back), place);
    QCOMPARE(f.page().selected(), back);
    QCOMPARE(f.labelText("lbname"), QStringLiteral("VF01 \u00b7 Map"));
    QVERIFY(!f.window->Modified());
}

void TestHistory::modifiedFollowsTheSavedState()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(50, 50));
    QVERIFY(field);
    f.dragMouse(QPoint(55, 55), QPoint(75, 55));
    saveAs(f, QStringLiteral("saved.dat"));
    QVERIFY(!f.window->Modified());
    QUndoStack& history = f.page().undoStack();

    history.undo();
    QVERIFY(f.window->Modified());
    QCOMPARE(field->pos(), QPoint(50, 50));
    history.redo();
    QVERIFY(!f.window->Modified());
    f.dragMouse(QPoint(75, 55), QPoint(75, 95));
    QVERIFY(f.window->Modified());
    history.undo();
    QVERIFY(!f.window->Modified());
}

void TestHistory::openAndClearStartAFreshHistory_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("open") << "pnopen";
    QTest::newRow("clear") << "pnclear";
}

void TestHistory::openAndClearStartAFreshHistory()
{
    QFETCH(QString, command);
    EditorFixture f;
    QVERIFY(f.start());
    openStartingPage(f);
    QVERIFY(f.placeAt(QStringLiteral("img43"), QPoint(100, 20)));
    const QString path = f.window->pgDir() + QStringLiteral("/start.dat");
    f.messages.confirmAnswers = {true};
    f.dialogs.openAnswers = {path};

    f.click(command);

    QCOMPARE(f.page().undoStack().count(), 0);
    QVERIFY(!f.editor().undoAction()->isEnabled());
    QVERIFY(!f.window->Modified());
}

void TestHistory::nudgesMergeButNeverIntoTheSavedStep()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(50, 50));
    QVERIFY(field);
    f.canvas()->setFocus();
    QUndoStack& history = f.page().undoStack();

    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.canvas(), Qt::Key_Right);
    QCOMPARE(history.count(), 2);
    saveAs(f, QStringLiteral("nudged.dat"));
    QTest::keyClick(f.canvas(), Qt::Key_Down);
    QTest::keyClick(f.canvas(), Qt::Key_Down);
    QCOMPARE(history.count(), 3);

    history.undo();
    QCOMPARE(field->pos(), QPoint(53, 50));
    QVERIFY(!f.window->Modified());
    history.undo();
    QCOMPARE(field->pos(), QPoint(50, 50));
}

void TestHistory::menuAndKeysNameTheSteps()
{
    EditorFixture f;
    QVERIFY(f.start());
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(50, 50));
    QVERIFY(field);
    f.dragMouse(QPoint(55, 55), QPoint(75, 55));

    QMenu* menu = f.editor().contextMenuAt(QPoint(200, 300));
    QCOMPARE(menu, f.editor().pageMenu());
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Undo Move Variometer"));
    QVERIFY(!menu->actions().at(1)->isEnabled());

    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->pos(), QPoint(50, 50));
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Redo Move Variometer"));
    QTest::keyClick(f.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(field->pos(), QPoint(70, 50));
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field->pos(), QPoint(70, 50));

    // Undo waits while the mouse holds an item.
    f.press(QPoint(75, 55));
    f.moveTo(QPoint(95, 55));
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    f.release(QPoint(95, 55));
    QCOMPARE(field->pos(), QPoint(90, 50));
    QCOMPARE(f.page().undoStack().count(), 3);
}

QTEST_MAIN(TestHistory)
#include "test_history.moc"
