// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/definitions.h"
#include "model/page.h"
#include "render/itemfactory.h"

#include <QSignalSpy>
#include <QTest>

using namespace vyx;

namespace {

// Places the item at 0,0 with the default attributes of the catalog row found for the id. The
// result is what addItem gives back, null when the page refuses the item, so callers can test a
// refusal.
PageItem* addField(Page& page, int id)
{
    const int row = findInstrument(id);
    return page.addItem(makeNumericItem(id, defaultAttributes(row), QPoint(0, 0)));
}

PageItem* addText(Page& page, const QByteArray& text)
{
    return page.addItem(makeTextItem(0, 0, text, QPoint(0, 0)));
}

// The names follow the order of items(), which is the stacking order, bottom first. That lets one
// helper serve both the numbering and the stacking tests.
QStringList names(const Page& page)
{
    QStringList result;
    for (const auto& item : page.items())
        result << item->name();
    return result;
}

} // namespace

class TestPage : public QObject
{
    Q_OBJECT
private slots:
    void numbersAreFirstFree();
    void limits();
    void oneItemPerInstrument();
    void clearPage();
    void attributeStrings_data();
    void attributeStrings();
    void stackingOrder();
    void textAttributeString();
};

void TestPage::numbersAreFirstFree()
{
    Page page;
    // Numbers start at 1, which leaves 0 free to mean that no number is left, as limits() checks.
    QCOMPARE(page.VFFindFirstEmpty(), 1);
    QCOMPARE(page.VTFindFirstEmpty(), 1);

    addField(page, DIS_VARIO);
    PageItem* second = addField(page, DIS_ALT1);
    addField(page, DIS_GS);
    QCOMPARE(names(page), (QStringList{"VF01", "VF02", "VF03"}));
    page.removeItem(second);
    // With VF01 and VF03 left, the lowest gap is 2. Numbering on from the highest would give 4.
    QCOMPARE(page.VFFindFirstEmpty(), 2);
    QCOMPARE(addField(page, DIS_TRK)->name(), QStringLiteral("VF02"));

    // An explicit number is honoured only when it is free.
    QVERIFY(page.addItem(makeTextItem(0, 0, "x", {}), 4));
    QCOMPARE(page.find(ItemKind::Text, 4)->name(), QStringLiteral("VT04"));
    // Both are refused with null instead of getting another number: 4 is taken, and 21 lies past
    // the last text number, 20.
    QVERIFY(!page.addItem(makeTextItem(0, 0, "y", {}), 4));
    QVERIFY(!page.addItem(makeTextItem(0, 0, "y", {}), 21));
    // Number 4 being in use does not matter here, as the search starts from 1.
    QCOMPARE(page.VTFindFirstEmpty(), 1);
}

void TestPage::limits()
{
    Page page;
    for (int i = 0; i < MAX_TEXT_ITEMS; ++i)
        QVERIFY(addText(page, "t"));
    QCOMPARE(page.VTFindFirstEmpty(), 0);
    QVERIFY(!addText(page, "one too many"));
    QCOMPARE(page.count(ItemKind::Text), MAX_TEXT_ITEMS);
    // Texts and fields are numbered apart.
    QCOMPARE(page.VFFindFirstEmpty(), 1);
}

void TestPage::oneItemPerInstrument()
{
    Page page;
    for (int id = 0; id < 64; ++id)
        QVERIFY(page.IsFirst(id));
    addField(page, DIS_VARIO);
    addText(page, "free");
    // Starts at -1 to ask about an id outside the catalog too. The text on the page must not count
    // as an instrument, so DIS_VARIO alone may answer false.
    for (int id = -1; id < 64; ++id)
        QCOMPARE(page.IsFirst(id), id != DIS_VARIO);
    QVERIFY(!addField(page, DIS_VARIO));
    QCOMPARE(page.count(ItemKind::Field), 1);
}

void TestPage::clearPage()
{
    Page page;
    addField(page, DIS_VARIO);
    PageItem* text = addText(page, "hello");
    page.setSelected(text);
    // Set by hand so that the check below shows ClearPage itself resetting the flag.
    page.setModified(true);
    // Created after both items were added; one signal for the field and one for the text make the
    // 2 expected below.
    QSignalSpy removed(&page, &Page::itemAboutToBeRemoved);

    page.ClearPage();
    QVERIFY(page.items().empty());
    QCOMPARE(page.selected(), nullptr);
    QVERIFY(!page.isModified());
    QCOMPARE(removed.count(), 2);
    QCOMPARE(page.VFFindFirstEmpty(), 1);
    QCOMPARE(page.VTFindFirstEmpty(), 1);
}

void TestPage::attributeStrings_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("hint");
    // The five digits are font, cells, reverse, border and label: 64022 is font 6, 4 cells, not
    // reversed, border 2, label 2.
    QTest::newRow("wind") << int(DIS_WIND) << QByteArray("64022");
    QTest::newRow("variometer") << int(DIS_VARIO) << QByteArray("64022");
    QTest::newRow("altimeter 1") << int(DIS_ALT1) << QByteArray("74022");
    QTest::newRow("instant efficiency") << int(DIS_EFF_GND) << QByteArray("63022");
    QTest::newRow("real-time clock") << int(DIS_RTC) << QByteArray("68022");
}

void TestPage::attributeStrings()
{
    QFETCH(int, id);
    QFETCH(QByteArray, hint);
    Page page;
    PageItem* item = addField(page, id);
    QCOMPARE(item->hint, hint);
    QCOMPARE(item->tag, qint64(id));
    // Parsing the string must give the catalog defaults again, so writer and parser have to agree
    // on the order of the digits.
    QCOMPARE(parseFieldHint(item->hint), std::optional(defaultAttributes(findInstrument(id))));
}

void TestPage::stackingOrder()
{
    Page page;
    PageItem* a = addField(page, DIS_VARIO);
    PageItem* b = addField(page, DIS_ALT1);
    PageItem* c = addText(page, "top");
    // Cleared after the additions, so the last check speaks of restack alone.
    page.setModified(false);

    // The list runs from bottom to top: a, named last, ends up above the others.
    page.restack({b, c, a});
    QCOMPARE(names(page), (QStringList{"VF02", "VT01", "VF01"}));
    page.restack({c, b, a});
    QCOMPARE(names(page), (QStringList{"VT01", "VF02", "VF01"}));
    // Items the order leaves out stay below it.
    page.restack({c});
    // Only c was named, so it goes on top, while b and a keep the order they had between
    // themselves.
    QCOMPARE(names(page), (QStringList{"VF02", "VF01", "VT01"}));
    QVERIFY(!page.isModified());
}

void TestPage::textAttributeString()
{
    Page textPage;
    PageItem* twenty = addText(textPage, QByteArray(20, 'W'));
    // Six digits come before the text, so 20 characters give 26 bytes.
    QCOMPARE(twenty->hint.size(), 26);
    QCOMPARE(twenty->hint.mid(3, 2), QByteArray("20"));
    // Size 1, colour 3, a 0, the length in two digits as 05, another 0, then the text.
    QCOMPARE(textHint(1, 3, "Hello"), QByteArray("130050Hello"));
}

QTEST_MAIN(TestPage)
#include "test_page.moc"
