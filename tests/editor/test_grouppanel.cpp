// SPDX-License-Identifier: GPL-3.0-or-later
// The property panel with several items selected: what they share is shown,
// a change goes to every item that takes it, as one step.
#include "editorcore.h"
#include "model/definitions.h"
#include "model/items.h"
#include "render/itemfactory.h"

using namespace vyx;
using namespace vyx::test;

// Drives the editor core with three items selected at once and checks what the property panel
// shows and how one control's change spreads over the selection. The tests other than the one for
// sizes start from Mixed, which leaves one step on the undo stack and a document marked as saved,
// so step counts and the modified state are measured from there. Qt Test runs a slot once per row
// of the slot of the same name ending in _data. Changes go straight to the editor's handlers, and
// results are read back from the items, the undo stack and the panel's recorded content.
class TestGroupPanel : public QObject
{
    Q_OBJECT
private slots:
    void showsWhatTheyShare();
    void changeGoesToEveryItemThatTakesIt_data();
    void changeGoesToEveryItemThatTakesIt();
    void positionMovesTheGroupsBox_data();
    void positionMovesTheGroupsBox();
    void sizeForTheMapAndTheThermalAssist();
};

namespace {

FieldAttributes attributes(int border, int label, int reverse)
{
    // Starts from the catalog defaults of instrument 23, so font and cells keep valid values and
    // only the three digits under test are forced.
    FieldAttributes a = defaultAttributes(findInstrument(23));
    a.border = border;
    a.label = label;
    a.reverse = reverse;
    return a;
}

// Two fields with a squared border, one labelled and reversed, and a free
// text; all three selected, the variometer the primary.
struct Mixed
{
    Mixed()
    {
        // Placing a text asks for its wording, so the answer has to be queued before placeAt runs.
        f.messages.inputAnswers = {QStringLiteral("HI")};
        // This placement is a step on the undo stack, while the two fields added directly to the
        // page leave none. The tests below therefore start from a count of 1.
        text = f.placeAt(QStringLiteral("txt100"), QPoint(150, 280));
        f.editor().select({altimeter, text, vario}, vario);
        f.document().markSaved();
    }

    // Must stay declared before the item pointers: members are initialised in order of
    // declaration, and the initialisers of vario and altimeter already use its page.
    EditorCore f;
    PageItem* vario = f.page().addItem(
        makeNumericItem(23, attributes(CORNICE_SQR, LAB_TOP, REVERSE_ON), QPoint(10, 20)));
    PageItem* altimeter = f.page().addItem(makeNumericItem(
        26,
        [] {
            // The attributes() helper would bring in the defaults of instrument 23, so instrument
            // 26 builds its own set here.
            FieldAttributes a = defaultAttributes(findInstrument(26));
            a.border = CORNICE_SQR;
            a.label = LAB_OFF;
            a.reverse = REVERSE_OFF;
            return a;
        }(),
        QPoint(40, 120)));
    PageItem* text = nullptr;
};

} // namespace

void TestGroupPanel::showsWhatTheyShare()
{
    Mixed m;
    const PanelContent& shown = m.f.panel.shown;
    QCOMPARE(shown.name, QStringLiteral("3 items"));
    // The group's position is the top left corner of the united rectangles, not the position of
    // the primary item.
    const QRect box = m.vario->rect() | m.altimeter->rect() | m.text->rect();
    QCOMPARE(QPoint(shown.x.value, shown.y.value), box.topLeft());
    QVERIFY(shown.x.enabled && shown.y.enabled);
    QVERIFY(!shown.width.enabled && !shown.height.enabled);
    QVERIFY(shown.width.blank && shown.height.blank);
    // Both fields have the squared border, so it shows as shared. The text is selected too but
    // does not stop that.
    QCOMPARE(shown.border.index, int(CORNICE_SQR));
    QVERIFY(shown.border.enabled);
    // The labels differ, LAB_TOP against LAB_OFF, so no entry is chosen. Reverse differs as well
    // and is reported through its mixed flag.
    QCOMPARE(shown.label.index, -1);
    QVERIFY(shown.reverse.mixed);
    // One item again: the panel is that item's.
    m.f.click(m.f.visiblePoint(*m.vario));
    QCOMPARE(m.f.panel.shown.name, itemTitle(*m.vario));
    QVERIFY(!m.f.panel.shown.reverse.mixed);
}

void TestGroupPanel::changeGoesToEveryItemThatTakesIt_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("step");
    // Expected strings are read by place: a filler, reverse, a filler, border, label. "?1?12" thus
    // means reversed, border 1, label 2.
    QTest::addColumn<QByteArray>("varioDigits");
    QTest::addColumn<QByteArray>("altimeterDigits");

    // The digits: font, cells, reverse, border, label.
    QTest::newRow("no border takes label and reverse along")
        << "border" << 0 << "Change border of 2 items" << QByteArray("?0?00")
        << QByteArray("?0?00");
    // Only the last place changes: the variometer stays reversed and the altimeter stays plain,
    // both keeping border 1.
    QTest::newRow("labels on the left")
        << "label" << 1 << "Change label of 2 items" << QByteArray("?1?11") << QByteArray("?0?11");
    // The variometer is reversed already: one field changes, a step of its own name.
    QTest::newRow("reverse where it is not yet")
        << "reverse" << 1 << "Change reverse color of Altimeter 1" << QByteArray("?1?12")
        << QByteArray("?1?10");
}

void TestGroupPanel::changeGoesToEveryItemThatTakesIt()
{
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QString, step);
    QFETCH(QByteArray, varioDigits);
    QFETCH(QByteArray, altimeterDigits);
    Mixed m;
    // Kept to prove that the text, which takes none of these three changes, is left exactly as it
    // was.
    const QByteArray textHint = m.text->hint;
    const QByteArray varioBefore = m.vario->hint;
    if (control == "border")
        m.f.editor().rgborderSelectionChanged(value);
    else if (control == "label")
        m.f.editor().rglabelSelectionChanged(value);
    else
        m.f.editor().chkreverseClick(value != 0);

    // The digits that count: reverse (2), border (3), label (4).
    const auto digits = [](const PageItem& item) {
        // Font and cells are left out of the comparison. A hint with 0 at index 2 and "10" from
        // index 3 gives "?0?10".
        return QByteArray("?") + item.hint.mid(2, 1) + "?" + item.hint.mid(3, 2);
    };
    QCOMPARE(digits(*m.vario), varioDigits);
    QCOMPARE(digits(*m.altimeter), altimeterDigits);
    QCOMPARE(m.text->hint, textHint);
    // One step for the text's placement plus one for the change, even where two fields were
    // altered.
    QCOMPARE(m.f.document().undoStack().count(), 2);
    QCOMPARE(m.f.document().undoStack().undoText(), step);
    QCOMPARE(m.f.editor().selection().size(), std::size_t(3));
    // Applying the change must disturb neither the selection nor which item is primary.
    QCOMPARE(m.f.page().selected(), m.vario);
    // A single undo has to revert both fields and land on the step that was marked as saved, hence
    // the unmodified check after it.
    m.f.editor().undo();
    QCOMPARE(m.vario->hint, varioBefore);
    QVERIFY(!m.f.modified());
}

void TestGroupPanel::positionMovesTheGroupsBox_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("taken");
    // The box starts at the variometer's (10, 20), so x 30 shifts all three items by 20 to the
    // right, and y 0 in the next row shifts them up by 20.
    QTest::newRow("x") << true << 30 << true;
    QTest::newRow("y") << false << 0 << true;
    // The box would reach past the page's right edge.
    QTest::newRow("x too far") << true << 200 << false;
}

void TestGroupPanel::positionMovesTheGroupsBox()
{
    QFETCH(bool, horizontal);
    QFETCH(int, value);
    QFETCH(bool, taken);
    Mixed m;
    const QRect box = m.vario->rect() | m.altimeter->rect() | m.text->rect();
    const QPoint varioBefore = m.vario->pos();
    if (horizontal)
        m.f.editor().SEXPosChange(value);
    else
        m.f.editor().SEYPosChange(value);

    const QRect now = m.vario->rect() | m.altimeter->rect() | m.text->rect();
    // A refused value moves nothing, puts the old left edge back in the panel and pushes no step,
    // so only the text's placement is on the stack.
    if (!taken) {
        QCOMPARE(now, box);
        QCOMPARE(m.f.panel.shown.x.value, box.left());
        QCOMPARE(m.f.document().undoStack().count(), 1);
        return;
    }
    // The typed value is where the box should begin, so the shift is its distance from the old
    // edge, and the other axis stays at 0.
    const QPoint moved = horizontal ? QPoint(value - box.left(), 0) : QPoint(0, value - box.top());
    QCOMPARE(now, box.translated(moved));
    // Comparing the box alone would miss items that moved relative to each other, so the
    // variometer is checked for the same shift.
    QCOMPARE(m.vario->pos(), varioBefore + moved);
    QCOMPARE(m.f.document().undoStack().undoText(), QStringLiteral("Move 3 items"));
    QCOMPARE(QPoint(m.f.panel.shown.x.value, m.f.panel.shown.y.value), now.topLeft());
}

void TestGroupPanel::sizeForTheMapAndTheThermalAssist()
{
    EditorCore f;
    PageItem* map =
        f.page().addItem(makeGraphicItem(findInstrugraph(DIS_MAPPA, 0), QSize(168, 120), {0, 0}));
    PageItem* assist = f.page().addItem(
        makeGraphicItem(findInstrugraph(DIS_THERMAL_ASSIST, 0), QSize(84, 84), {100, 150}));
    PageItem* field = f.placeAt(QStringLiteral("img23"), QPoint(10, 250));
    QVERIFY(map && assist && field);
    f.editor().select({map, assist, field}, field);
    // The primary here is the numeric field, yet the width can be edited because the selection
    // also holds the map and the assist.
    QVERIFY(f.panel.shown.width.enabled);
    QVERIFY(f.panel.shown.width.blank);

    // Each takes a width within its own limits: 100 the assist alone (square),
    // 130 the map alone; two together would be one step "Resize 2 items".
    f.editor().SEwdtChange(100);
    QCOMPARE(map->picture.size(), QSize(168, 120));
    QCOMPARE(assist->picture.size(), QSize(100, 100));
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Resize ") + itemCaption(*assist));
    // 125 suits both graphics. The map goes from 168x120 to 125x120, keeping its height, while the
    // assist stays square and goes from 100 to 125.
    f.editor().SEwdtChange(125);
    QCOMPARE(map->picture.size(), QSize(125, 120));
    QCOMPARE(assist->picture.size(), QSize(125, 125));
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Resize 2 items"));
    QCOMPARE(f.editor().selection().size(), std::size_t(3));
}

QTEST_MAIN(TestGroupPanel)
#include "test_grouppanel.moc"
