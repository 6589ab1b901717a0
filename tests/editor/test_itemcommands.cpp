// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorcore.h"
#include "model/definitions.h"
#include "model/items.h"
#include "model/pagefile.h"
#include "render/fielddraw.h"
#include "render/itemfactory.h"
#include "render/pagepreview.h"

#include <QAction>

using namespace vyx;
using namespace vyx::test;

// Checks the commands on a single item: position, size, font size, border, label, reverse,
// deletion, stacking order and keys. Each test places or adds an item, calls the editor's handler
// as a panel control would or sends a key or mouse action, then compares the item with what the
// panel shows. Field attributes are read back from the item's hint, so a digit that failed to
// reach it is noticed. Many tests mark the document as saved after the setup, because placing an
// item already counts as a modification.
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
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void namesPeopleKnow();
    void stackingIsAStepThatLeavesTheFileAlone();
    void keys_data();
    void keys();
};

namespace {

FieldAttributes attributesOf(const PageItem& item)
{
    // The result is dereferenced without a check, so this is only for items whose hint parses as
    // field attributes.
    return *parseFieldHint(item.hint);
}

// Draws a field from its attributes alone, independent of the editor, as a reference for the
// picture size an edit should produce.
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
    // Counting from the far edge lets the same rows serve items of different sizes: 0 touches the
    // page's edge, and -1 is the first value that must be refused.
    QTest::addColumn<int>(
        "fromFarEdge"); // the value as the distance of the far edge from the page's
    QTest::addColumn<bool>("taken");

    // Runs the same six cases for a numeric field and for a graphic item, since both have to obey
    // the page's limits.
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
    EditorCore f;
    PageItem* item = f.placeAt(sample, QPoint(20, 20));
    QVERIFY(item);
    // Clears the modification left by the placement, so the check at the end sees only what the
    // spin edit did.
    f.document().markSaved();

    // With distance 0 the item's left plus its width equals MAXX. With -1 it ends one pixel
    // beyond.
    const int value =
        horizontal ? MAXX - item->width() - fromFarEdge : MAXY - item->height() - fromFarEdge;
    if (horizontal)
        f.editor().SEXPosChange(value);
    else
        f.editor().SEYPosChange(value);

    // Only the edited axis may change, and a refused value leaves both at 20.
    const QPoint expected = !taken       ? QPoint(20, 20)
                            : horizontal ? QPoint(value, 20)
                                         : QPoint(20, value);
    QCOMPARE(item->pos(), expected);
    // After a refusal the panel has to show the item's real position again, not the number that
    // was typed.
    QCOMPARE(f.panel.shown.x.value, expected.x());
    QCOMPARE(f.panel.shown.y.value, expected.y());
    // A refused value still counts as a change of the page.
    QVERIFY(f.modified());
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
    // A width of 100 from left 150 would end at 250, past the right edge, so the size stays at 84.
    QTest::newRow("thermal assist that would leave the page")
        << thermal << QRect(150, 0, 84, 84) << "SEwdt" << 100 << QSize(84, 84);
    // There is plenty of room to the right here. Because the item is square, a width of 100 also
    // means a height of 100, and from top 230 that runs off the bottom.
    QTest::newRow("thermal assist near the bottom")
        << thermal << QRect(0, 230, 84, 84) << "SEwdt" << 100 << QSize(84, 84);
    // Unlike the assist, the map takes width and height separately, so one spin leaves the other
    // side at 168.
    QTest::newRow("map width alone")
        << map << QRect(0, 0, 168, 168) << "SEwdt" << 200 << QSize(200, 168);
    QTest::newRow("map height alone")
        << map << QRect(0, 0, 168, 168) << "SEhgt" << 200 << QSize(168, 200);
    // At left 150 the width of 90 ends at 240, while 120 would reach 270. The edit is dropped
    // entirely, not cut down to the widest size that fits.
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
    EditorCore f;
    PageItem* item =
        f.page().addItem(makeGraphicItem(findInstrugraph(id, 0), start.size(), start.topLeft()));
    // One pixel inside the top left corner is enough to select the item, which the spin handlers
    // need as their target.
    f.click(item->pos() + QPoint(1, 1));
    // Enabled, with no "Fixed" beside it.
    QVERIFY(f.panel.shown.width.enabled);

    if (spin == "SEwdt")
        f.editor().SEwdtChange(value);
    else
        f.editor().SEhgtChange(value);

    QCOMPARE(item->picture.size(), size);
    QCOMPARE(item->pos(), start.topLeft());
    // Rows that expect a refusal end with the starting size and skip these checks, which describe
    // an accepted change.
    if (size != start.size()) {
        QCOMPARE(f.panel.shown.width.value, size.width());
        QCOMPARE(f.panel.shown.height.value, size.height());
        QVERIFY(f.modified());
    }
}

void TestItemCommands::biggerSizeIsPulledBackAtTheRightEdge()
{
    EditorCore f;
    // Placed close to the bottom right corner so that a larger font cannot fit at the same
    // position.
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(170, 250));
    QVERIFY(field);

    f.editor().rgsizeSelectionChanged(2);

    QCOMPARE(attributesOf(*field).font, int(ARIAL_BOLD_72));
    // Makes sure the field really outgrew its place. Otherwise the two edge checks below would say
    // little about the pull back.
    QVERIFY(field->width() > 70);
    // The field is moved just far enough for its far edges to touch the page's, and the larger
    // font is kept.
    QCOMPARE(field->left + field->width(), MAXX);
    QCOMPARE(field->top + field->height(), MAXY);
    QCOMPARE(f.panel.shown.x.value, field->left);
    QCOMPARE(f.panel.shown.size.index, 2);
}

void TestItemCommands::normalSizeRestoresTheCatalogFont_data()
{
    // The expected font is a column because the normal size stands for each instrument's own
    // catalog font, not for one font common to all.
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("font");
    // findInstrument gives an index into INSTRUMENTS, not the instrument's id, hence the lookup in
    // two stages.
    QTest::newRow("variometer") << "img23" << int(INSTRUMENTS[std::size_t(findInstrument(23))].FON);
    QTest::newRow("altimeter 1") << "img26"
                                 << int(INSTRUMENTS[std::size_t(findInstrument(26))].FON);
}

void TestItemCommands::normalSizeRestoresTheCatalogFont()
{
    QFETCH(QString, sample);
    QFETCH(int, font);
    EditorCore f;
    PageItem* field = f.placeAt(sample, QPoint(0, 0));
    QVERIFY(field);
    // Measured while the field still has the font it was placed with, to compare once the size has
    // gone to 48 and back.
    const QSize normal = field->picture.size();

    f.editor().rgsizeSelectionChanged(1);
    QCOMPARE(attributesOf(*field).font, int(ARIAL_BOLD_48));
    f.editor().rgsizeSelectionChanged(0);
    QCOMPARE(attributesOf(*field).font, font);
    QCOMPARE(field->picture.size(), normal);
}

void TestItemCommands::borderNoneTakesLabelAndReverseAlong()
{
    EditorCore f;
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    QVERIFY(field);
    // Reverse is switched on first, so that removing the border has something to clear.
    f.editor().chkreverseClick(true);
    QCOMPARE(attributesOf(*field).reverse, 1);

    f.editor().rgborderSelectionChanged(0);

    const FieldAttributes a = attributesOf(*field);
    QCOMPARE(a.border, int(CORNICE_OFF));
    QCOMPARE(a.label, int(LAB_OFF));
    QCOMPARE(a.reverse, int(REVERSE_OFF));
    // Drawn without frame, then marked as the selected field.
    QImage expected = drawn(23, a);
    // Only the sizes are compared, because the selection mark changes the pixels of the item's own
    // picture.
    QCOMPARE(field->picture.size(), expected.size());
    // Without a border neither reverse nor label can be chosen. The border control itself stays
    // enabled, which is the way back.
    QVERIFY(!f.panel.shown.reverse.enabled);
    QVERIFY(!f.panel.shown.reverse.checked);
    QVERIFY(!f.panel.shown.label.enabled);
    QCOMPARE(f.panel.shown.label.index, 0);
    QVERIFY(f.panel.shown.border.enabled);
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
    EditorCore f;
    PageItem* field = f.placeAt(sample, QPoint(0, 0));
    QVERIFY(field);
    const FieldAttributes before = attributesOf(*field);

    // Going through no border first makes the second call a real change to a squared one, and
    // reverse and label must then be enabled according to the catalog.
    f.editor().rgborderSelectionChanged(0);
    f.editor().rgborderSelectionChanged(1);

    QCOMPARE(attributesOf(*field).border, int(CORNICE_SQR));
    QCOMPARE(f.panel.shown.reverse.enabled, reverse);
    QCOMPARE(f.panel.shown.label.enabled, label);
    // Whatever is offered, the panel shows the field's own digits.
    QCOMPARE(f.panel.shown.label.index, attributesOf(*field).label);
    // Taking the border away and putting it back must not alter the font.
    QCOMPARE(attributesOf(*field).font, before.font);
}

void TestItemCommands::reverseAndLabelRedrawTheField()
{
    EditorCore f;
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(30, 40));
    QVERIFY(field);

    f.editor().rglabelSelectionChanged(1);
    FieldAttributes a = attributesOf(*field);
    QCOMPARE(a.label, int(LAB_LEFT));
    // The picture must have been redrawn for the new label, not just the hint updated, so its size
    // is compared with a fresh drawing.
    QCOMPARE(field->picture.size(), drawn(23, a).size());

    f.editor().chkreverseClick(true);
    // The hint is read again, since the earlier copy of the attributes does not follow the item.
    a = attributesOf(*field);
    QCOMPARE(a.reverse, int(REVERSE_ON));
    QCOMPARE(field->pos(), QPoint(30, 40));
    QVERIFY(f.panel.shown.reverse.checked);
    QCOMPARE(f.document().undoStack().undoText(),
             QStringLiteral("Change reverse color of Variometer"));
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
    EditorCore f;
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(30, 40));
    QVERIFY(field);
    f.document().markSaved();
    // The answer is queued before the command, which asks while it runs.
    f.messages.confirmAnswers = {yes};

    f.editor().deleteSelected();

    // The question must appear for both answers. Only what follows it differs.
    QCOMPARE(f.messages.texts(RecordingMessages::Confirmation),
             QStringList(QStringLiteral("Delete Variometer (VF01)?")));
    QCOMPARE(f.page().items().empty(), yes);
    QCOMPARE(f.modified(), yes);
    QCOMPARE(f.page().selected() == nullptr, yes);
    QCOMPARE(f.panel.shown.name.isEmpty(), yes);
    QCOMPARE(f.panel.shown.x.enabled, !yes);
    // A kept field still occupies VF01, so the first free number is 2. Once it is deleted, 1 is
    // free again.
    QCOMPARE(f.page().VFFindFirstEmpty(), 1 + !yes);
}

void TestItemCommands::namesPeopleKnow()
{
    EditorCore f;
    PageItem* vario = f.placeAt(QStringLiteral("img23"), QPoint(10, 10));
    QVERIFY(vario);
    QCOMPARE(f.panel.shown.name, QStringLiteral("VF01 \u00b7 Variometer"));
    // Starts 3 pixels inside the field, so the drag takes hold of it and moves it 20 to the right.
    f.dragMouse(QPoint(13, 13), QPoint(33, 13));
    QCOMPARE(f.editor().undoAction()->text(), QStringLiteral("Undo Move Variometer"));

    f.messages.inputAnswers = {QStringLiteral("Hi")};
    PageItem* text = f.placeAt(QStringLiteral("txt000"), QPoint(100, 200));
    QVERIFY(text);
    QCOMPARE(f.panel.shown.name, QStringLiteral("VT01 \u00b7 Text \u201cHi\u201d"));

    // A second variometer is refused with the usual words, and the first one
    // is shown.
    QVERIFY(!f.placeAt(QStringLiteral("img23"), QPoint(100, 100)));
    QCOMPARE(f.messages.texts(RecordingMessages::Error), QStringList(oneItemPerType()));
    // The text was selected until now, so the refused placement has to move the selection back to
    // the existing variometer.
    QCOMPARE(f.page().selected(), vario);
}

void TestItemCommands::stackingIsAStepThatLeavesTheFileAlone()
{
    EditorCore f;
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(20, 20));
    PageItem* map = f.placeAt(QStringLiteral("gra150"), QPoint(0, 0));
    QVERIFY(map && field);
    // The map was placed last and is therefore the selected item. Sending it to the back gives a
    // starting order in which the field lies on top.
    f.editor().sendSelectedToBack();
    f.document().markSaved();
    const QByteArray saved = EncodePageFile(f.page());
    const QImage before = composePage(f.page());

    // A point covered by the map but away from the field at (20, 20).
    f.click(QPoint(150, 150));
    QCOMPARE(f.page().selected(), map);
    f.editor().bringSelectedToFront();
    // The last entry of items() is the topmost one, and the first lies at the bottom.
    QCOMPARE(f.page().items().back().get(), map);
    // The map now covers the field, so the composed picture differs although no item has moved.
    QVERIFY(composePage(f.page()) != before);
    QCOMPARE(f.editor().undoAction()->text(), QStringLiteral("Undo Bring Map to front"));
    // On top already: no step.
    const int steps = f.document().undoStack().count();
    f.editor().bringSelectedToFront();
    QCOMPARE(f.document().undoStack().count(), steps);
    // A step was pushed, yet the document still counts as saved, because the encoded file does not
    // depend on the stacking order.
    QVERIFY(!f.modified());
    QCOMPARE(EncodePageFile(f.page()), saved);

    // A move after it and undone: the file is as saved again.
    f.dragMouse(QPoint(150, 150), QPoint(160, 150));
    QVERIFY(f.modified());
    f.editor().undo();
    QVERIFY(!f.modified());
    // The first undo took back the move, this one takes back the new order, so the map is at the
    // bottom again and the picture matches the first one.
    f.editor().undo();
    QCOMPARE(f.page().items().front().get(), map);
    QCOMPARE(composePage(f.page()), before);
    QVERIFY(!f.modified());
    f.editor().redo();
    QCOMPARE(f.page().items().back().get(), map);
    QVERIFY(!f.modified());

    // A page marked without a step stays marked through a new stacking order.
    f.document().markModified();
    // A stacking step may not report the page as unmodified when something else has marked it.
    f.editor().sendSelectedToBack();
    QVERIFY(f.modified());
}

void TestItemCommands::keys_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("end");

    // A plain arrow key moves by 1 pixel and one with Shift by 10, as the next row shows.
    QTest::newRow("right") << "img23" << QPoint(50, 50) << int(Qt::Key_Right) << false
                           << QPoint(51, 50);
    QTest::newRow("shift up") << "img23" << QPoint(50, 50) << int(Qt::Key_Up) << true
                              << QPoint(50, 40);
    // From x 5 a step of 10 would end at -5, and the item stops at 0 instead of refusing the key.
    QTest::newRow("left stops at the edge")
        << "img23" << QPoint(5, 50) << int(Qt::Key_Left) << true << QPoint(0, 50);
    // This item cannot move sideways, so Shift with Right leaves it at x 0, while the next row
    // shows that it still moves vertically.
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
    EditorCore f;
    PageItem* item = f.placeAt(sample, start);
    QVERIFY(item);
    // The starting point must have been accepted as given, or the expected end would be measured
    // from the wrong place.
    QCOMPARE(item->pos(), start);
    f.document().markSaved();

    f.key(Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);

    QCOMPARE(item->pos(), end);
    // A key that moves nothing must not mark the document as modified, as with the HSI or the
    // compass on x.
    QCOMPARE(f.modified(), start != end);
    QCOMPARE(f.panel.shown.x.value, end.x());

    // Delete asks first, as the item menu does.
    f.messages.confirmAnswers = {true};
    f.key(Qt::Key_Delete);
    // The expected question is built from the item's title before the last check finds the page
    // empty, while the item pointer is still in use.
    QCOMPARE(f.messages.texts(RecordingMessages::Confirmation),
             QStringList(deleteConfirmation().arg(f.editor().title(*item))));
    QVERIFY(f.page().items().empty());
}

QTEST_MAIN(TestItemCommands)
#include "test_itemcommands.moc"
