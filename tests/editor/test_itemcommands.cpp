// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorfixture.h"
#include "model/items.h"
#include "render/fielddraw.h"
#include "render/itemfactory.h"
#include "render/pagepreview.h"
#include "views/radiogroup.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRadioButton>

using namespace vyx;
using namespace vyx::test;

class TestItemCommands : public QObject
{
    Q_OBJECT
private slots:
    void positionSpinEdits_data();
    void positionSpinEdits();
    void sizeSpinEdits_data();
    void sizeSpinEdits();
    void biggerSizeIsPulledBackAtTheRightEdge();
    void normalSizeRestoresTheCatalogFont_data();
    void normalSizeRestoresTheCatalogFont();
    void borderNoneTakesLabelAndReverseAlong();
    void borderOffersOnlyWhatTheCatalogAllows_data();
    void borderOffersOnlyWhatTheCatalogAllows();
    void reverseAndLabelRedrawTheField();
    void panelByKind_data();
    void panelByKind();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void rightClickActsOnWhatItHits();
    void namesPeopleKnow();
    void keysStayWithThePage();
    void stackingIsNotAnEdit();
    void keys_data();
    void keys();
};

namespace {

void choose(const EditorFixture& f, const char* group, int index)
{
    auto* radios = f.control<RadioGroup>(QLatin1String(group));
    const QList<QRadioButton*> buttons = radios->findChildren<QRadioButton*>();
    QTest::mouseClick(buttons.at(index), Qt::LeftButton);
}

QCheckBox* reverseBox(const EditorFixture& f)
{
    return f.control<QCheckBox>(QStringLiteral("chkreverse"));
}

RadioGroup* group(const EditorFixture& f, const char* name)
{
    return f.control<RadioGroup>(QLatin1String(name));
}

FieldAttributes attributesOf(const PageItem& item)
{
    return *parseFieldHint(item.hint);
}

QImage drawn(int id, const FieldAttributes& a)
{
    QImage picture;
    Draw(picture, id, a.font, a.cells, a.reverse, a.border, a.label);
    return picture;
}

} // namespace

void TestItemCommands::positionSpinEdits_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>(
        "fromFarEdge"); // the value as the distance of the far edge from the page's
    QTest::addColumn<bool>("taken");

    for (const char* sample : {"img23", "gra090"}) {
        QTest::addRow("%s x inside", sample) << sample << true << 30 << true;
        QTest::addRow("%s x to the right edge", sample) << sample << true << 0 << true;
        QTest::addRow("%s x one past the right edge", sample) << sample << true << -1 << false;
        QTest::addRow("%s y inside", sample) << sample << false << 30 << true;
        QTest::addRow("%s y to the bottom edge", sample) << sample << false << 0 << true;
        QTest::addRow("%s y one past the bottom", sample) << sample << false << -1 << false;
    }
}

void TestItemCommands::positionSpinEdits()
{
    QFETCH(QString, sample);
    QFETCH(bool, horizontal);
    QFETCH(int, fromFarEdge);
    QFETCH(bool, taken);
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* item = f.placeAt(sample, QPoint(20, 20));
    QVERIFY(item);
    f.page().markSaved();

    const int value =
        horizontal ? MAXX - item->width() - fromFarEdge : MAXY - item->height() - fromFarEdge;
    f.typeInto(horizontal ? "SEXPos" : "SEYPos", value);

    const QPoint expected = !taken       ? QPoint(20, 20)
                            : horizontal ? QPoint(value, 20)
                                         : QPoint(20, value);
    QCOMPARE(item->pos(), expected);
    QCOMPARE(f.spin("SEXPos")->value(), expected.x());
    QCOMPARE(f.spin("SEYPos")->value(), expected.y());
    // A refused value still counts as a change of the page.
    QVERIFY(f.window->Modified());
}

void TestItemCommands::sizeSpinEdits_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("value");
    QTest::addColumn<QSize>("size");

    const int map = DIS_MAPPA, thermal = DIS_THERMAL_ASSIST;
    QTest::newRow("thermal assist width 100 is square")
        << thermal << QRect(0, 0, 84, 84) << "SEwdt" << 100 << QSize(100, 100);
    QTest::newRow("thermal assist height 100 is square")
        << thermal << QRect(0, 0, 84, 84) << "SEhgt" << 100 << QSize(100, 100);
    QTest::newRow("thermal assist that would leave the page")
        << thermal << QRect(150, 0, 84, 84) << "SEwdt" << 100 << QSize(84, 84);
    QTest::newRow("thermal assist near the bottom")
        << thermal << QRect(0, 230, 84, 84) << "SEwdt" << 100 << QSize(84, 84);
    QTest::newRow("map width alone")
        << map << QRect(0, 0, 168, 168) << "SEwdt" << 200 << QSize(200, 168);
    QTest::newRow("map height alone")
        << map << QRect(0, 0, 168, 168) << "SEhgt" << 200 << QSize(168, 200);
    QTest::newRow("map at Left 150 springs back at 120")
        << map << QRect(150, 0, 90, 120) << "SEwdt" << 120 << QSize(90, 120);
    QTest::newRow("map at Left 150 springs back at 240")
        << map << QRect(150, 0, 90, 120) << "SEwdt" << 240 << QSize(90, 120);
}

void TestItemCommands::sizeSpinEdits()
{
    QFETCH(int, id);
    QFETCH(QRect, start);
    QFETCH(QString, spin);
    QFETCH(int, value);
    QFETCH(QSize, size);
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* item =
        f.page().addItem(makeGraphicItem(findInstrugraph(id, 0), start.size(), start.topLeft()));
    f.click(item->pos() + QPoint(1, 1));
    QVERIFY(f.spin("SEwdt")->isEnabled());
    QCOMPARE(f.labelText("LBWFixed"), QString());

    f.typeInto(qPrintable(spin), value);

    QCOMPARE(item->picture.size(), size);
    QCOMPARE(item->pos(), start.topLeft());
    if (size != start.size()) {
        QCOMPARE(f.spin("SEwdt")->value(), size.width());
        QCOMPARE(f.spin("SEhgt")->value(), size.height());
        QVERIFY(f.window->Modified());
    }
}

void TestItemCommands::biggerSizeIsPulledBackAtTheRightEdge()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(170, 250));
    QVERIFY(field);

    choose(f, "rgsize", 2);

    QCOMPARE(attributesOf(*field).font, int(ARIAL_BOLD_72));
    QVERIFY(field->width() > 70);
    QCOMPARE(field->left + field->width(), MAXX);
    QCOMPARE(field->top + field->height(), MAXY);
    QCOMPARE(f.spin("SEXPos")->value(), field->left);
    QCOMPARE(group(f, "rgsize")->itemIndex(), 2);
}

void TestItemCommands::normalSizeRestoresTheCatalogFont_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("font");
    QTest::newRow("variometer") << "img23" << int(INSTRUMENTS[std::size_t(findInstrument(23))].FON);
    QTest::newRow("altimeter 1") << "img26"
                                 << int(INSTRUMENTS[std::size_t(findInstrument(26))].FON);
}

void TestItemCommands::normalSizeRestoresTheCatalogFont()
{
    QFETCH(QString, sample);
    QFETCH(int, font);
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(sample, QPoint(0, 0));
    QVERIFY(field);
    const QSize normal = field->picture.size();

    choose(f, "rgsize", 1);
    QCOMPARE(attributesOf(*field).font, int(ARIAL_BOLD_48));
    choose(f, "rgsize", 0);
    QCOMPARE(attributesOf(*field).font, font);
    QCOMPARE(field->picture.size(), normal);
}

void TestItemCommands::borderNoneTakesLabelAndReverseAlong()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    QVERIFY(field);
    QTest::mouseClick(reverseBox(f), Qt::LeftButton);
    QCOMPARE(attributesOf(*field).reverse, 1);

    choose(f, "rgborder", 0);

    const FieldAttributes a = attributesOf(*field);
    QCOMPARE(a.border, int(CORNICE_OFF));
    QCOMPARE(a.label, int(LAB_OFF));
    QCOMPARE(a.reverse, int(REVERSE_OFF));
    // Drawn without frame, then marked as the selected field.
    QImage expected = drawn(23, a);
    QCOMPARE(field->picture.size(), expected.size());
    QVERIFY(!reverseBox(f)->isEnabled());
    QVERIFY(!reverseBox(f)->isChecked());
    QVERIFY(!group(f, "rglabel")->isEnabled());
    QCOMPARE(group(f, "rglabel")->itemIndex(), 0);
    QVERIFY(group(f, "rgborder")->isEnabled());
}

void TestItemCommands::borderOffersOnlyWhatTheCatalogAllows_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<bool>("label");
    QTest::newRow("variometer offers both") << "img23" << true << true;
    QTest::newRow("wind offers neither") << "img08" << false << false;
    QTest::newRow("real time clock offers a label") << "img43" << false << true;
}

void TestItemCommands::borderOffersOnlyWhatTheCatalogAllows()
{
    QFETCH(QString, sample);
    QFETCH(bool, reverse);
    QFETCH(bool, label);
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(sample, QPoint(0, 0));
    QVERIFY(field);
    const FieldAttributes before = attributesOf(*field);

    choose(f, "rgborder", 0);
    choose(f, "rgborder", 1);

    QCOMPARE(attributesOf(*field).border, int(CORNICE_SQR));
    QCOMPARE(reverseBox(f)->isEnabled(), reverse);
    QCOMPARE(group(f, "rglabel")->isEnabled(), label);
    // Whatever is offered, the panel shows the field's own digits.
    QCOMPARE(group(f, "rglabel")->itemIndex(), attributesOf(*field).label);
    QCOMPARE(attributesOf(*field).font, before.font);
}

void TestItemCommands::reverseAndLabelRedrawTheField()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(30, 40));
    QVERIFY(field);

    choose(f, "rglabel", 1);
    FieldAttributes a = attributesOf(*field);
    QCOMPARE(a.label, int(LAB_LEFT));
    QCOMPARE(field->picture.size(), drawn(23, a).size());

    QTest::mouseClick(reverseBox(f), Qt::LeftButton);
    a = attributesOf(*field);
    QCOMPARE(a.reverse, int(REVERSE_ON));
    QCOMPARE(field->pos(), QPoint(30, 40));
    QVERIFY(reverseBox(f)->isChecked());
    QCOMPARE(f.page().undoStack().undoText(), QStringLiteral("Change reverse color of Variometer"));
}

void TestItemCommands::panelByKind_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("fixed");

    QTest::newRow("free text") << "txt000" << QStringList{"SEXPos", "SEYPos"}
                               << QStringList{"LBWFixed", "LBHFixed"};
    QTest::newRow("HSI, fixed on both axes")
        << "gra060" << QStringList{} << QStringList{"LBXFixed", "LBYFixed", "LBWFixed", "LBHFixed"};
    QTest::newRow("wide compass, fixed x")
        << "gra030" << QStringList{"SEYPos"} << QStringList{"LBXFixed", "LBWFixed", "LBHFixed"};
    QTest::newRow("map") << "gra150" << QStringList{"SEXPos", "SEYPos", "SEwdt", "SEhgt"}
                         << QStringList{};
    QTest::newRow("variometer") << "img23" << QStringList{"SEXPos",   "SEYPos",  "chkreverse",
                                                          "rgborder", "rglabel", "rgsize"}
                                << QStringList{"LBWFixed", "LBHFixed"};
}

void TestItemCommands::panelByKind()
{
    QFETCH(QString, sample);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, fixed);
    EditorFixture f;
    QVERIFY(f.start());
    // A rounded variometer selected first leaves nothing behind.
    QVERIFY(f.placeAt(QStringLiteral("img25"), QPoint(120, 250)));
    f.messages.inputAnswers = {QStringLiteral("Text")};
    PageItem* item = f.doubleClick(sample);
    QVERIFY(item);

    for (const char* name :
         {"SEXPos", "SEYPos", "SEwdt", "SEhgt", "chkreverse", "rgborder", "rglabel", "rgsize"})
        QVERIFY2(f.control<QWidget>(QLatin1String(name))->isEnabled() ==
                     enabled.contains(QLatin1String(name)),
                 name);
    for (const char* name : {"LBXFixed", "LBYFixed", "LBWFixed", "LBHFixed"})
        QCOMPARE(f.labelText(name),
                 fixed.contains(QLatin1String(name)) ? QStringLiteral("Fixed") : QString());
    QVERIFY(f.labelText("lbname").startsWith(item->name() + QStringLiteral(" \u00b7 ")));
    QCOMPARE(f.spin("SEwdt")->value(), item->width());
    QCOMPARE(f.spin("SEhgt")->value(), item->height());
    QCOMPARE(f.spin("SEXPos")->value(), item->left);
}

void TestItemCommands::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the item") << false;
    QTest::newRow("Yes deletes it") << true;
}

void TestItemCommands::deleteAsksFirst()
{
    QFETCH(bool, yes);
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(30, 40));
    QVERIFY(field);
    f.page().markSaved();
    f.messages.confirmAnswers = {yes};

    f.editor().MenuItem1Click();

    QCOMPARE(f.messages.texts(RecordingMessages::Confirmation),
             QStringList(QStringLiteral("Delete Variometer (VF01)?")));
    QCOMPARE(f.page().items().empty(), yes);
    QCOMPARE(f.window->Modified(), yes);
    QCOMPARE(f.page().selected() == nullptr, yes);
    QCOMPARE(f.labelText("lbname").isEmpty(), yes);
    QCOMPARE(f.spin("SEXPos")->isEnabled(), !yes);
    QCOMPARE(f.page().VFFindFirstEmpty(), 1 + !yes);
}

void TestItemCommands::rightClickActsOnWhatItHits()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* a = f.placeAt(QStringLiteral("img26"), QPoint(10, 10));
    PageItem* b = f.placeAt(QStringLiteral("img23"), QPoint(10, 200));
    QVERIFY(a && b);
    f.click(f.visiblePoint(*a));
    f.page().markSaved();
    const QString aName = a->name();

    // The press selects B without moving it; the menu then acts on B.
    f.press(f.visiblePoint(*b), Qt::RightButton);
    const QPoint onB = EditorFixture::onCanvas(f.visiblePoint(*b));
    QContextMenuEvent event(QContextMenuEvent::Mouse, onB, f.canvas()->mapToGlobal(onB));
    QApplication::sendEvent(f.canvas(), &event);
    QMenu* menu = f.editor().PopupMenu1();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(f.page().selected(), b);
    QCOMPARE(b->pos(), QPoint(10, 200));
    QVERIFY(!f.window->Modified());
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(entries, QStringList({"Delete", "-", "Bring to front", "Send to back", "-", "Copy"}));

    // No, the default, keeps it.
    f.messages.confirmAnswers = {false, true};
    menu->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
    QCOMPARE(f.page().items().size(), std::size_t(2));
    menu->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
    menu->close();

    QCOMPARE(f.messages.texts(RecordingMessages::Confirmation),
             QStringList(2, QStringLiteral("Delete Variometer (VF02)?")));
    QCOMPARE(f.page().items().size(), std::size_t(1));
    QVERIFY(f.page().find(aName));
    QVERIFY(!f.page().selected());
}

void TestItemCommands::namesPeopleKnow()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* vario = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    QVERIFY(vario);
    QCOMPARE(f.labelText("lbname"), QStringLiteral("VF01 \u00b7 Variometer"));
    f.dragMouse(QPoint(13, 13), QPoint(33, 13));
    QCOMPARE(f.editor().undoAction()->text(), QStringLiteral("Undo Move Variometer"));

    f.messages.inputAnswers = {QStringLiteral("Hi")};
    PageItem* text = f.placeAt(QStringLiteral("txt000"), QPoint(100, 200));
    QVERIFY(text);
    QCOMPARE(f.labelText("lbname"), QStringLiteral("VT01 \u00b7 Text \u201cHi\u201d"));

    // A second variometer is refused with the usual words, and the first one
    // is shown.
    QVERIFY(!f.placeAt(QStringLiteral("img23"), QPoint(100, 100)));
    QCOMPARE(f.messages.texts(RecordingMessages::Error), QStringList(ONE_ITEM_PER_TYPE));
    QCOMPARE(f.page().selected(), vario);
}

void TestItemCommands::stackingIsNotAnEdit()
{
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(20, 20));
    PageItem* map = f.placeAt(QStringLiteral("gra150"), QPoint(0, 0));
    QVERIFY(map && field);
    f.editor().MenuItem3Click();
    f.page().markSaved();
    const QByteArray saved = EncodePageFile(f.page());
    const QImage before = composePage(f.page());

    f.click(QPoint(150, 150));
    QCOMPARE(f.page().selected(), map);
    f.editor().MenuItem2Click();
    QCOMPARE(f.page().items().back().get(), map);
    QVERIFY(composePage(f.page()) != before);
    f.editor().MenuItem3Click();
    QCOMPARE(f.page().items().front().get(), map);

    QVERIFY(!f.window->Modified());
    QVERIFY(f.page().undoStack().isClean());
    QCOMPARE(EncodePageFile(f.page()), saved);
}

void TestItemCommands::keys_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("end");

    QTest::newRow("right") << "img23" << QPoint(50, 50) << int(Qt::Key_Right) << false
                           << QPoint(51, 50);
    QTest::newRow("shift up") << "img23" << QPoint(50, 50) << int(Qt::Key_Up) << true
                              << QPoint(50, 40);
    QTest::newRow("left stops at the edge")
        << "img23" << QPoint(5, 50) << int(Qt::Key_Left) << true << QPoint(0, 50);
    QTest::newRow("wide compass stays on x")
        << "gra030" << QPoint(0, 50) << int(Qt::Key_Right) << true << QPoint(0, 50);
    QTest::newRow("wide compass moves down")
        << "gra030" << QPoint(0, 50) << int(Qt::Key_Down) << false << QPoint(0, 51);
    QTest::newRow("HSI stays") << "gra060" << QPoint(47, 31) << int(Qt::Key_Down) << true
                               << QPoint(47, 31);
}

void TestItemCommands::keys()
{
    QFETCH(QString, sample);
    QFETCH(QPoint, start);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPoint, end);
    EditorFixture f;
    QVERIFY(f.start());
    PageItem* item = f.placeAt(sample, start);
    QVERIFY(item);
    QCOMPARE(item->pos(), start);
    f.page().markSaved();

    f.canvas()->setFocus();
    QTest::keyClick(f.canvas(), Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);

    QCOMPARE(item->pos(), end);
    QCOMPARE(f.window->Modified(), start != end);
    QCOMPARE(f.spin("SEXPos")->value(), end.x());

    // Delete asks first, as the item menu does.
    f.messages.confirmAnswers = {true};
    QTest::keyClick(f.canvas(), Qt::Key_Delete);
    QCOMPARE(f.messages.texts(RecordingMessages::Confirmation),
             QStringList(DELETE_CONFIRMATION.arg(f.editor().title(*item))));
    QVERIFY(f.page().items().empty());
}

void TestItemCommands::keysStayWithThePage()
{
    EditorFixture f;
    QVERIFY(f.start());
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(50, 50));
    QVERIFY(field);
    f.click(f.visiblePoint(*field));
    f.canvas()->setFocus();
    const auto arrowRight = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); };

    // Clicks on a choice and on the check box leave the keys with the page.
    const QList<QRadioButton*> borders =
        f.control<QWidget>(QStringLiteral("rgborder"))->findChildren<QRadioButton*>();
    QTest::mouseClick(borders.at(1), Qt::LeftButton);
    QCOMPARE(attributesOf(*field).border, 1);
    arrowRight();
    QCOMPARE(field->pos(), QPoint(51, 50));
    QTest::mouseClick(f.control<QCheckBox>(QStringLiteral("chkreverse")), Qt::LeftButton);
    arrowRight();
    QCOMPARE(field->pos(), QPoint(52, 50));
    // So does the Save button, once its dialog is cancelled.
    f.click(QStringLiteral("pnsave"));
    QCOMPARE(f.dialogs.calls.size(), 1);
    arrowRight();
    QCOMPARE(field->pos(), QPoint(53, 50));

    // A spin edit keeps the keys while typed in; Enter hands them back.
    f.typeInto("SEXPos", 100);
    QCOMPARE(field->pos(), QPoint(100, 50));
    arrowRight();
    QCOMPARE(field->pos(), QPoint(101, 50));
    // Escape drops what was typed and hands them back too.
    QSpinBox* y = f.spin("SEYPos");
    y->setFocus();
    y->selectAll();
    QTest::keyClicks(y, QStringLiteral("7"));
    QTest::keyClick(y, Qt::Key_Escape);
    QCOMPARE(y->value(), 50);
    QCOMPARE(y->text(), QStringLiteral("50"));
    QCOMPARE(QApplication::focusWidget(), f.canvas());
    arrowRight();
    QCOMPARE(field->pos(), QPoint(102, 50));
}

QTEST_MAIN(TestItemCommands)
#include "test_itemcommands.moc"
