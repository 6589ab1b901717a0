// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/definitions.h"
#include "model/itemnames.h"
#include "model/page.h"
#include "support/recordingmessages.h"

#include <QTest>

using namespace vyx;
using vyx::test::RecordingMessages;

// The scans turn an instrument id into a row index of a constant table. A miss gives -1 and
// exactly one information message, a hit gives no message, and both halves are checked for every
// row of test data.
class TestCatalog : public QObject
{
    Q_OBJECT
private slots:
    void graphicIds_data();
    void graphicIds();
    void scan_data();
    void scan();
    void scanGraphic_data();
    void scanGraphic();
    void tablesHoldTheirRows();
    void sampleNames_data();
    void sampleNames();
    void sampleNamesOfEveryInstrumentParseBack();
};

void TestCatalog::graphicIds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("graphic");
    // Covers every value an id can take as quint8. The expected set is written out as ranges and
    // not taken from the tables, so a wrong table cannot confirm itself.
    for (int id = 0; id <= 255; ++id) {
        const bool graphic = (id <= 7) || (id >= 9 && id <= 15) || id == 18 || id == 60;
        QTest::addRow("%d", id) << id << graphic;
    }
}

void TestCatalog::graphicIds()
{
    QFETCH(int, id);
    QFETCH(bool, graphic);
    QCOMPARE(InstrumentIsGraphic(quint8(id)), graphic);
}

void TestCatalog::scan_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("row");
    QTest::newRow("wind is row 0") << 8 << 0;
    // Id 15 is graphic and still has a row in the numeric table, so having a row there does not
    // make an instrument numeric; InstrumentIsGraphic decides that.
    QTest::newRow("map has a numeric row") << 15 << 39;
    QTest::newRow("vario") << 23 << 5;
    QTest::newRow("last row") << 63 << 45;
    QTest::newRow("volt") << 16 << -1;
    QTest::newRow("lat lon") << 17 << -1;
    // The opposite case: id 60 is found in INSTRUGRAPH only, at row 20.
    QTest::newRow("thermal assist is graphic only") << 60 << -1;
    QTest::newRow("bar graph") << 0 << -1;
    QTest::newRow("negative") << -1 << -1;
    QTest::newRow("beyond 99") << 123 << -1;
}

void TestCatalog::scan()
{
    QFETCH(int, id);
    QFETCH(int, row);
    RecordingMessages messages;
    QCOMPARE(AScan(INSTRUMENTS, id, messages), row);
    if (row >= 0) {
        QVERIFY(messages.entries.isEmpty());
        // The returned number is used as an index, so the row found there must carry the id that
        // was asked for.
        QCOMPARE(int(INSTRUMENTS[std::size_t(row)].ID), id);
    } else {
        QCOMPARE(
            messages.texts(RecordingMessages::Information),
            QStringList{QStringLiteral("Definition: %1 not found in definition unit.").arg(id)});
    }
}

void TestCatalog::scanGraphic_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("row");
    // One id can have several rows, told apart by the option: id 3 with option 1 is row 4, with
    // option 0 row 3.
    QTest::newRow("narrow compass") << 3 << "1" << 4;
    QTest::newRow("wide compass") << 3 << "0" << 3;
    QTest::newRow("map") << 15 << "0" << 18;
    QTest::newRow("thermal assist") << 60 << "0" << 20;
    QTest::newRow("vertical recorder") << 12 << "1" << 15;
    QTest::newRow("no option 2") << 3 << "2" << -1;
    QTest::newRow("no option 1 for hsi") << 6 << "1" << -1;
    QTest::newRow("numeric id") << 23 << "0" << -1;
    // The option is compared as text. Read as a number, "01" would be 1 and would find row 4.
    QTest::newRow("two-digit option text") << 3 << "01" << -1;
}

void TestCatalog::scanGraphic()
{
    QFETCH(int, id);
    QFETCH(QString, option);
    QFETCH(int, row);
    RecordingMessages messages;
    QCOMPARE(AScanFG(INSTRUGRAPH, id, option, messages), row);
    if (row >= 0) {
        QVERIFY(messages.entries.isEmpty());
    } else {
        QCOMPARE(
            messages.texts(RecordingMessages::Information),
            QStringList{QStringLiteral("Definition: %1 option: %2 not found in definition unit.")
                            .arg(id)
                            .arg(option)});
    }
}

void TestCatalog::tablesHoldTheirRows()
{
    // A few rows that the rest of the program leans on.
    const TInstrugraph& map = INSTRUGRAPH[18];
    // Rows 18 and 20 are the same ones scanGraphic expects for the map and the thermal assist.
    // Inserting a row ahead of them shifts the indexes and fails both tests.
    QCOMPARE(map.MINW, 120);
    QCOMPARE(map.MAXW, 240);
    QCOMPARE(map.DEFW, 168);
    QCOMPARE(map.LOCK, false);
    QCOMPARE(QString::fromLatin1(map.TXT), QStringLiteral("Map"));
    const TInstrugraph& assist = INSTRUGRAPH[20];
    QCOMPARE(assist.DEFW, 84);
    QCOMPARE(assist.LOCK, true);
    QCOMPARE(QString::fromLatin1(assist.TXT), QStringLiteral("ThAs"));
    QCOMPARE(INSTRUGRAPH[7].POSX, 47);
    QCOMPARE(INSTRUGRAPH[7].POSY, 31);

    const TInstruments& clock = INSTRUMENTS[25];
    QCOMPARE(int(clock.ID), 43);
    QCOMPARE(int(clock.WID), 8);
    QCOMPARE(int(clock.REVEN), 0);
    // These columns hold the same value in every row, so a new row has to carry them too.
    for (const TInstruments& row : INSTRUMENTS) {
        QCOMPARE(int(row.REV), 0);
        QCOMPARE(int(row.BOR), 2);
        QCOMPARE(int(row.LBL), 2);
        QCOMPARE(row.POSX, 999);
        QCOMPARE(row.POSY, 999);
    }

    QCOMPARE(PAGES.size(), std::size_t(12));
    QCOMPARE(QString::fromLatin1(PAGES[0].NAME), QStringLiteral("Page 1 Ravolux flight thermal"));
    // Addresses do not rise with the slot: slot 3 is at 209 and slot 11 at 199. An address must be
    // looked up in PAGES, never worked out from the slot number.
    QCOMPARE(int(PAGES[3].ADDR), 209);
    QCOMPARE(int(PAGES[11].ADDR), 199);
    QCOMPARE(instrumentName(23), QStringLiteral("DIS_VARIO"));
    QCOMPARE(instrumentName(60), QStringLiteral("DIS_THERMAL_ASSIST"));
}

void TestCatalog::sampleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("parts"); // id, option, size, colour

    // A name is a three-letter prefix and a fixed number of digits: two for img, three for gra and
    // txt. Every digit missing or left over makes the whole name invalid.
    QTest::newRow("numeric") << "img23" << true << int(SampleName::Numeric)
                             << QList<int>{23, 0, 0, 0};
    // The first two digits are the id and the third is the option, so this is id 10 with option 1,
    // not id 101.
    QTest::newRow("graphic option 1")
        << "gra101" << true << int(SampleName::Graphic) << QList<int>{10, 1, 0, 0};
    QTest::newRow("text") << "txt130" << true << int(SampleName::Text) << QList<int>{-1, 0, 1, 3};
    QTest::newRow("numeric with a third digit") << "img230" << false << 0 << QList<int>{};
    QTest::newRow("graphic without its option") << "gra10" << false << 0 << QList<int>{};
    QTest::newRow("text with a letter") << "txt1a0" << false << 0 << QList<int>{};
    // Qt's number conversion would accept "+3" as 3, so the characters themselves have to be
    // checked as digits.
    QTest::newRow("sign in the digits") << "img+3" << false << 0 << QList<int>{};
    QTest::newRow("unknown prefix") << "abc123" << false << 0 << QList<int>{};
    QTest::newRow("empty") << "" << false << 0 << QList<int>{};
}

void TestCatalog::sampleNames()
{
    QFETCH(QString, name);
    QFETCH(bool, parsed);
    QFETCH(int, kind);
    QFETCH(QList<int>, parts);
    const std::optional<SampleName> sample = parseSampleName(name);
    QCOMPARE(sample.has_value(), parsed);
    // For names that must not parse, kind and parts are only fillers and are not compared.
    if (!sample)
        return;
    QCOMPARE(int(sample->kind), kind);
    QCOMPARE((QList<int>{sample->id, sample->option, sample->size, sample->colour}), parts);
}

void TestCatalog::sampleNamesOfEveryInstrumentParseBack()
{
    std::vector<PageItem> items;
    for (const TInstruments& row : INSTRUMENTS) {
        // Graphic ids are left out because some, such as 15, stand in both tables; they are added
        // from INSTRUGRAPH below, once for each option.
        if (!InstrumentIsGraphic(row.ID))
            items.push_back(PageItem{ItemKind::Field, 1, row.ID, 0, 0, "60222", {}});
    }
    // For a graphic item the hint is the option as decimal text, which sampleNameOf must carry
    // into the name: id 10 with hint "1" has to come back as id 10, option 1.
    for (const TInstrugraph& row : INSTRUGRAPH)
        items.push_back(PageItem{ItemKind::Field, 1, row.ID, 0, 0, QByteArray::number(row.OP), {}});
    for (const PageItem& item : items) {
        const QString name = sampleNameOf(item);
        const std::optional<SampleName> sample = parseSampleName(name);
        QVERIFY2(sample, qPrintable(name));
        QCOMPARE(int(sample->kind),
                 int(item.isGraphic() ? SampleName::Graphic : SampleName::Numeric));
        QCOMPARE(sample->id, int(item.tag));
        // A numeric name has no room for an option, so the hint "60222" is not carried over and 0
        // comes back.
        QCOMPARE(sample->option, item.isGraphic() ? item.hint.toInt() : 0);
    }
}

QTEST_GUILESS_MAIN(TestCatalog)
#include "test_catalog.moc"
