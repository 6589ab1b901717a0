// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/layoutcases.h"

#include "model/definitions.h"
#include "model/items.h"
#include "model/page.h"
#include "render/itemfactory.h"

#include <QTest>

namespace vyx::test {

namespace {

// Holds a table of small test pages, each with the exact findings the layout checks should report
// for it. The helpers put one item on a page, and the build functions in the table call them in
// stacking order: a later item lies over an earlier one. That order also sets the numbers in the
// expected messages, where fields (VF) and texts (VT) are counted apart. Tests take the whole
// table, one case by name, or one data row per case.
constexpr int Variometer = 23;
constexpr int Altimeter1 = 26;
constexpr int InstantEfficiency = 36;

PageItem* field(Page& page, int id, QPoint at)
{
    return page.addItem(makeNumericItem(id, defaultAttributes(findInstrument(id)), at));
}

PageItem* thermalAssist(Page& page, QPoint at, int side = 84)
{
    return page.addItem(makeGraphicItem(findInstrugraph(60, 0), {side, side}, at));
}

PageItem* text(Page& page, const QByteArray& bytes, QPoint at)
{
    return page.addItem(makeTextItem(0, 0, bytes, at));
}

// The altimeter beside the variometer on one side (right, left, below, above):
// edges touching, or reaching `overlap` pixels over.
std::function<void(Page&)> besideVariometer(int side, int overlap)
{
    return [side, overlap](Page& page) {
        const QRect v = field(page, Variometer, {80, 100})->rect();
        // Measured on an item that is not put on the page, because the positions on the left and
        // above need the size beforehand.
        const QSize a =
            makeNumericItem(Altimeter1, defaultAttributes(findInstrument(Altimeter1)), {})
                .picture.size();
        // QRect::right() is the last column inside, hence the + 1. A variometer 50 wide at x = 80
        // ends at 129: overlap 0 puts the altimeter at 130, just touching, and overlap 1 at 129,
        // sharing one column. On the left, an altimeter 50 wide goes to 30 and ends at 79, or to
        // 31 and ends at 80.
        const QPoint at[] = {
            {v.right() + 1 - overlap, v.top()},         // right
            {v.left() - a.width() + overlap, v.top()},  // left
            {v.left(), v.bottom() + 1 - overlap},       // below
            {v.left(), v.top() - a.height() + overlap}, // above
        };
        field(page, Altimeter1, at[side]);
    };
}

// Serves all four sides, as the variometer is added first and so is VF01 on each.
const QString AltimeterOverVariometer = QStringLiteral("VF02 Altimeter 1 overlaps VF01 Variometer");

} // namespace

const std::vector<LayoutCase>& layoutCases()
{
    // Built on the first call and kept until the program ends, so references and pointers to the
    // cases stay valid. An empty last entry means that the findings are the same after reopening;
    // a page that loses its findings by reopening cannot be written this way.
    static const std::vector<LayoutCase> cases = {
        {"touching on the right", besideVariometer(0, 0), {}, {}},
        {"touching on the left", besideVariometer(1, 0), {}, {}},
        {"touching below", besideVariometer(2, 0), {}, {}},
        {"touching above", besideVariometer(3, 0), {}, {}},
        {"one pixel over on the right", besideVariometer(0, 1), {AltimeterOverVariometer}, {}},
        {"one pixel over on the left", besideVariometer(1, 1), {AltimeterOverVariometer}, {}},
        {"one pixel over below", besideVariometer(2, 1), {AltimeterOverVariometer}, {}},
        {"one pixel over above", besideVariometer(3, 1), {AltimeterOverVariometer}, {}},
        {"wholly under another, order kept",
         [](Page& page) {
             // The altimeter comes before the thermal assist after reopening too, so neither the
             // numbers nor the finding change.
             field(page, Altimeter1, {60, 60});
             thermalAssist(page, {50, 50}, 100);
         },
         {QStringLiteral("VF02 Thermal assist overlaps VF01 Altimeter 1")},
         {}},
        {"field over the thermal assist, order changes",
         [](Page& page) {
             // The reverse of the case above. Reopening puts the altimeter first, which swaps both
             // the stack and the numbers: VF02 over VF01 now names the thermal assist as the upper
             // one.
             thermalAssist(page, {50, 50});
             field(page, Altimeter1, {60, 60});
         },
         {QStringLiteral("VF02 Altimeter 1 overlaps VF01 Thermal assist, "
                         "but after reopening the page it lies under it")},
         {QStringLiteral("VF02 Thermal assist overlaps VF01 Altimeter 1")}},
        {"text over a field, order kept",
         [](Page& page) {
             field(page, Variometer, {10, 10});
             text(page, "Hi", {20, 20});
         },
         {QStringLiteral("VT01 Text \u201cHi\u201d overlaps VF01 Variometer")},
         {}},
        {"field over a text, order changes",
         [](Page& page) {
             // The field goes below the text on reopening, but both keep the number 01 because
             // texts and fields are counted separately.
             text(page, "Hi", {20, 20});
             field(page, Variometer, {10, 10});
         },
         {QStringLiteral("VF01 Variometer overlaps VT01 Text \u201cHi\u201d, "
                         "but after reopening the page it lies under it")},
         {QStringLiteral("VT01 Text \u201cHi\u201d overlaps VF01 Variometer")}},
        {"partly off the page",
         [](Page& page) {
             // Starts 20 pixels above MAXY, so that the field's lower part no longer fits.
             field(page, Variometer, {10, MAXY - 20});
         },
         {QStringLiteral("VF01 Variometer is partly off the page")},
         {}},
        {"wholly off the page",
         [](Page& page) {
             field(page, Variometer, {10, 1000});
         },
         {QStringLiteral("VF01 Variometer is off the page")},
         {}},
        {"text with a missing glyph",
         [](Page& page) {
             // The three escaped bytes are the UTF-8 form of U+2708, which the finding names
             // twice: within the text and in the list of characters that cannot be drawn.
             text(page, "Go \xe2\x9c\x88 now", {10, 10});
         },
         {QStringLiteral("VT01 Text \u201cGo \u2708 now\u201d has characters the page font "
                         "cannot draw: \u201c\u2708\u201d")},
         {}},
        // Four digit cells of the standard field right of a left caption: its
        // fixed width cuts the last one.
        {"clipped digits",
         [](Page& page) {
             FieldAttributes leftCaption = defaultAttributes(findInstrument(InstantEfficiency));
             leftCaption.cells = WIDTH_4CHR;
             leftCaption.label = LAB_LEFT;
             page.addItem(makeNumericItem(InstantEfficiency, leftCaption, {10, 10}));
         },
         {QStringLiteral("VF01 Instant efficiency has its digits clipped at the right")},
         {}},
        // The wind arrow's cell starts above a 72 px field without a top caption.
        {"wind at 72 px",
         [](Page& page) {
             FieldAttributes large = defaultAttributes(findInstrument(DIS_WIND));
             large.font = ARIAL_BOLD_72;
             large.label = LAB_OFF;
             page.addItem(makeNumericItem(DIS_WIND, large, {10, 10}));
         },
         {QStringLiteral("VF01 Wind has its digits clipped at the top")},
         {}},
        {"text the page font draws",
         [](Page& page) {
             // Characters outside ASCII that must give no finding: U+00C4 and U+00B0 in UTF-8. The
             // space after \x84 is needed, since a digit right behind it would be read as part of
             // the escape.
             text(page, "\xc3\x84 12,5 \xc2\xb0", {10, 10});
         },
         {},
         {}},
    };
    return cases;
}

const LayoutCase& layoutCase(const QString& name)
{
    for (const LayoutCase& c : layoutCases()) {
        if (name == QLatin1String(c.name))
            return c;
    }
    // Ends the test program, so no return value is needed after the loop.
    qFatal("no layout case %s", qPrintable(name));
}

void addLayoutCaseRows()
{
    QTest::addColumn<const LayoutCase*>("layoutCase");
    // Has to be a reference: the row stores the address, and that of a loop copy would be invalid
    // by the time the test fetches it.
    for (const LayoutCase& c : layoutCases())
        QTest::newRow(c.name) << &c;
}

} // namespace vyx::test
