// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/definitions.h"
#include "render/artwork.h"
#include "render/fielddraw.h"
#include "renderchecks.h"

#include <QTest>

using namespace vyx;
using vyx::test::Black;
using vyx::test::coloursIn;
using vyx::test::White;

namespace {

// Builds the palette name of a graphic: "gra", the id padded to two digits, then the option. Id 3
// with option 1 gives "gra031".
QString graphicName(int id, int option)
{
    return QStringLiteral("gra%1%2").arg(id, 2, 10, QLatin1Char('0')).arg(option);
}

// Numeric samples have no option digit: id 8 gives "img08".
QString numericName(int id)
{
    return QStringLiteral("img%1").arg(id, 2, 10, QLatin1Char('0'));
}

} // namespace

// Checks the glyph sheet itself, then the pictures that palettePicture() returns by name. Qt Test
// runs a slot once for each row that the slot of the same name ending in _data has added.
class TestArtwork : public QObject
{
    Q_OBJECT
private slots:
    void glyphSheetHasSixteenGreys();
    void glyphCells_data();
    void glyphCells();
    void graphicPictures_data();
    void graphicPictures();
    void everyCatalogGraphicHasAPicture();
    void numericSamplesAreDefaultFields();
    void unknownNames_data();
    void unknownNames();
};

void TestArtwork::glyphSheetHasSixteenGreys()
{
    const QImage& sheet = glyphSheet();
    QCOMPARE(sheet.size(), QSize(240, 320));
    // Sixteen grey levels from 0 to 255 lie 17 apart (15 * 17 = 255), so equal channels divisible
    // by 17 leave room for sixteen colours at most.
    for (const QRgb colour : coloursIn(sheet, sheet.rect())) {
        QCOMPARE(qRed(colour), qGreen(colour));
        QCOMPARE(qRed(colour), qBlue(colour));
        QCOMPARE(qRed(colour) % 17, 0);
    }
}

// Cells are in sheet coordinates. A reversed digit cell ends where its normal twin begins: 170 +
// 23 = 193 and 122 + 24 = 146.
void TestArtwork::glyphCells_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRgb>("ground");
    QTest::newRow("23-px figure 0") << QRect(106, 193, 10, 23) << White;
    QTest::newRow("23-px figure 0 reversed") << QRect(106, 170, 10, 23) << Black;
    QTest::newRow("24-px figure 0") << QRect(106, 146, 15, 24) << White;
    QTest::newRow("24-px figure 0 reversed") << QRect(106, 122, 15, 24) << Black;
    QTest::newRow("colon") << QRect(15, 294, 4, 15) << White;
    QTest::newRow("wind arrow") << QRect(177, 278, 21, 21) << White;
    QTest::newRow("instant efficiency") << QRect(89, 286, 18, 10) << White;
    QTest::newRow("efficiency to waypoint") << QRect(76, 286, 11, 11) << White;
    QTest::newRow("efficiency to goal") << QRect(145, 278, 11, 11) << White;
    QTest::newRow("glide") << QRect(89, 296, 18, 9) << White;
}

void TestArtwork::glyphCells()
{
    // Each cell brings its own ground and holds a glyph in the other colour.
    QFETCH(QRect, cell);
    QFETCH(QRgb, ground);
    const QImage& sheet = glyphSheet();
    // `ground` is one of two colours in the table, so the ink is simply the other one.
    const QRgb ink = ground == White ? Black : White;
    int groundPixels = 0;
    int inkPixels = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb colour = QColor(sheet.pixel(x, y)).rgb();
            // A comparison adds 0 or 1. A grey pixel matches neither colour and is left out of
            // both counts.
            groundPixels += colour == ground;
            inkPixels += colour == ink;
        }
    }
    // A cell rectangle that points at an empty part of the sheet fails here.
    QVERIFY(inkPixels > 0);
    // The ground has to outweigh the ink, so a row that mixes up a normal and a reversed cell is
    // noticed.
    QVERIFY(groundPixels > inkPixels);
    // Digits keep their last row as ground: a clipped bottom row loses no ink.
    if (cell.height() >= 23)
        QCOMPARE(coloursIn(sheet, QRect(cell.left(), cell.bottom(), cell.width(), 1)),
                 QSet<QRgb>{ground});
}

// The sizes are written out because an upright variant is not always the flat one turned: the
// battery goes from 38 x 10 to 10 x 38, but the recorder from 30 x 10 to 10 x 34.
void TestArtwork::graphicPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("vario bar graph") << "gra000" << QSize(46, 183);
    QTest::newRow("graphic altimeter") << "gra010" << QSize(72, 177);
    QTest::newRow("speed bar graph") << "gra020" << QSize(50, 183);
    QTest::newRow("wide compass") << "gra030" << QSize(240, 25);
    QTest::newRow("narrow compass") << "gra031" << QSize(160, 25);
    QTest::newRow("compass") << "gra040" << QSize(151, 137);
    QTest::newRow("g-meter") << "gra050" << QSize(6, 82);
    QTest::newRow("hsi") << "gra060" << QSize(142, 84);
    QTest::newRow("plotter") << "gra070" << QSize(213, 149);
    QTest::newRow("follow me") << "gra090" << QSize(21, 21);
    QTest::newRow("battery") << "gra100" << QSize(38, 10);
    QTest::newRow("battery upright") << "gra101" << QSize(10, 38);
    QTest::newRow("gps") << "gra110" << QSize(23, 9);
    QTest::newRow("gps upright") << "gra111" << QSize(9, 23);
    QTest::newRow("recorder") << "gra120" << QSize(30, 10);
    QTest::newRow("recorder upright") << "gra121" << QSize(10, 34);
    QTest::newRow("volume") << "gra130" << QSize(15, 17);
    QTest::newRow("bluetooth") << "gra140" << QSize(8, 15);
    QTest::newRow("waypoint info") << "gra180" << QSize(69, 15);
    QTest::newRow("map") << "gra150" << QSize(168, 168);
    QTest::newRow("thermal assist") << "gra600" << QSize(42, 42);
}

void TestArtwork::graphicPictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage picture = palettePicture(name);
    QCOMPARE(picture.size(), size);
    // Takes the name apart again, so both lookups must agree: "gra031" gives id 3 from position 3
    // and option 1 from position 5.
    QCOMPARE(graphicPictureSize(name.mid(3, 2).toInt(), name.mid(5, 1).toInt()), size);
    // A monochrome likeness: black ink on white, nothing else.
    QCOMPARE(coloursIn(picture, picture.rect()), (QSet<QRgb>{White, Black}));
    // Asked again, the same picture.
    QCOMPARE(palettePicture(name), picture);
}

void TestArtwork::everyCatalogGraphicHasAPicture()
{
    // Ties the catalogue to the artwork: a new row in INSTRUGRAPH needs a picture under its name.
    // The name is the failure message, and the first one missing ends the test.
    for (const TInstrugraph& row : INSTRUGRAPH) {
        const QString name = graphicName(row.ID, row.OP);
        QVERIFY2(!palettePicture(name).isNull(), qPrintable(name));
    }
}

void TestArtwork::numericSamplesAreDefaultFields()
{
    for (const TInstruments& row : INSTRUMENTS) {
        // Graphic instruments share the table but have no numeric sample; the unknown names below
        // count on that.
        if (InstrumentIsGraphic(row.ID))
            continue;
        QImage expected;
        // The sample must equal what Draw() makes from the defaults in the catalogue row, pixel
        // for pixel. Changing a default therefore changes the expected sample too.
        Draw(expected, row.ID, row.FON, row.WID, row.REV, row.BOR, row.LBL);
        const QImage sample = palettePicture(numericName(row.ID));
        QCOMPARE(sample, expected);
        // The sizes are fixed separately, since the comparison above would still hold if sample
        // and field changed together. The first condition that matches decides, so the clock is
        // settled before the font and the id range are looked at.
        const QSize size = row.ID == DIS_RTC              ? QSize(89, 44)
                           : row.FON == 7                 ? QSize(73, 45)
                           : row.ID >= 36 && row.ID <= 38 ? QSize(46, 44)
                                                          : QSize(69, 44);
        QCOMPARE(sample.size(), size);
    }
}

// Near misses: names of the right form whose id belongs to the other kind, an option that does not
// exist, and names with the wrong length, letters or prefix.
void TestArtwork::unknownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("wind is numeric") << "gra080";
    QTest::newRow("no option 2") << "gra032";
    QTest::newRow("bar graph is graphic") << "img00";
    QTest::newRow("map is graphic") << "img15";
    QTest::newRow("volt has no row") << "img16";
    QTest::newRow("one digit") << "img8";
    QTest::newRow("letters for digits") << "gra0a0";
    QTest::newRow("free text sample") << "txt000";
    QTest::newRow("empty") << "";
}

void TestArtwork::unknownNames()
{
    QFETCH(QString, name);
    // A null picture is the answer for an unknown name, and callers can test for it.
    QVERIFY(palettePicture(name).isNull());
}

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
