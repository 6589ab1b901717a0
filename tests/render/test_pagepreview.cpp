// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/definitions.h"
#include "model/page.h"
#include "render/artwork.h"
#include "render/decor.h"
#include "render/fielddraw.h"
#include "render/itemfactory.h"
#include "render/pagepreview.h"
#include "render/selection.h"
#include "renderchecks.h"
#include "support/cliprocess.h"
#include "support/testenv.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace vyx;
using vyx::test::at;
using vyx::test::Black;
using vyx::test::CliRun;
using vyx::test::coloursIn;
using vyx::test::Grey;
using vyx::test::holdsCopy;
using vyx::test::Red;
using vyx::test::runCli;
using vyx::test::Silver;
using vyx::test::White;

namespace {

// Checks the pictures made from pages, both through direct calls and through the command line
// tool. The direct tests fill a Page with items, then compose, mark or save it and look at single
// pixels or copied areas. The command line tests write a JSON page, build it into page.dat, export
// that and compare the result with pictures drawn separately or with a second export. The build
// has to succeed first, as the later steps read its output. Each test works on its own pages and,
// where it needs files, its own temporary directory.
PageItem* addField(Page& page, int id, FieldAttributes attributes, QPoint pos)
{
    return page.addItem(makeNumericItem(id, attributes, pos));
}

// Bits per pixel from a BMP file's header.
int bmpBitsPerPixel(const QByteArray& file)
{
    // The value is stored low byte first, so 24 is read from the bytes 24 and 0. The quint8 casts
    // keep bytes above 127 from turning negative, and a file too short to hold both bytes gives
    // -1, which matches no real depth.
    return file.size() > 29 ? quint8(file[28]) | (quint8(file[29]) << 8) : -1;
}

// True when `text` at `textAt` shows its letters and outline, and through its
// white ground the picture `under` placed at `underAt`; and both occur.
bool showsTextOver(const QImage& page, const QImage& text, QPoint textAt, const QImage& under,
                   QPoint underAt)
{
    int ground = 0;
    int letters = 0;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            const QRgb own = at(text, x, y);
            const QPoint onPage = textAt + QPoint(x, y);
            const QPoint onUnder = onPage - underAt;
            // A white pixel of the text is looked up in the picture below. With the text at (30,
            // 30) and the other picture at (20, 20), text pixel (0, 0) is compared with pixel (10,
            // 10) there. The white parts of the text must therefore lie inside that picture, as no
            // range is checked here.
            const QRgb expected = own != White ? own : at(under, onUnder.x(), onUnder.y());
            if (at(page, onPage.x(), onPage.y()) != expected)
                return false;
            (own == White ? ground : letters)++;
        }
    }
    // Without both counts, a text that is all white or has no white at all would pass without
    // showing anything about see-through ground.
    return ground > 0 && letters > 0;
}

// A failed check in here returns only from this helper: the failure is recorded, but the calling
// test carries on. The file is closed on return, so its data is on disk before a tool is started
// to read it.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// A page with one of every kind: a numeric field, a reversed one with a free
// text over it, a fixed graphic, a map box and a stored icon.
const char* const ExportPage = R"({
  "fields": [
    {"id": 0, "option": 0},
    {"id": 10, "x": 200, "y": 300, "option": 0},
    {"id": 15, "x": 60, "y": 170, "option": 0, "width": 150, "height": 120},
    {"id": 23, "x": 60, "y": 10, "font": 6, "cells": 4, "reverse": 0, "border": 2, "label": 2},
    {"id": 26, "x": 140, "y": 60, "font": 7, "cells": 4, "reverse": 1, "border": 1, "label": 2}
  ],
  "texts": [
    {"number": 1, "x": 150, "y": 70, "size": 0, "color": 3, "text": "IIII"}
  ]
})";

// A frameless field (the designer's silver dotted outline) and a text read
// last, so that it stays selected (red dotted outline).
const char* const MarkedPage = R"({
  "fields": [
    {"id": 23, "x": 30, "y": 20, "font": 6, "cells": 4, "reverse": 0, "border": 0, "label": 2}
  ],
  "texts": [
    {"number": 1, "x": 40, "y": 120, "size": 1, "color": 0, "text": "Thermal"}
  ]
})";

// The places of the items that `vyxpages-cli info` lists ("at X,Y size WxH").
QList<QRect> itemPlaces(const QStringList& infoLines)
{
    // Accepts digits only, so a line with a negative position is skipped like any line without a
    // place. Callers should check how many places came back.
    static const QRegularExpression place(QStringLiteral(" at (\\d+),(\\d+) size (\\d+)x(\\d+)"));
    QList<QRect> places;
    for (const QString& line : infoLines) {
        const QRegularExpressionMatch m = place.match(line);
        if (m.hasMatch())
            places << QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                            m.captured(4).toInt());
    }
    return places;
}

bool onEdge(const QList<QRect>& places, QPoint p)
{
    // QRect counts its last pixel as inside: left 30 and width 10 give right() 39. The contains()
    // test is needed because a pixel far below the item can still share its left or right column.
    return std::any_of(places.begin(), places.end(), [p](const QRect& r) {
        return r.contains(p) &&
               (p.x() == r.left() || p.x() == r.right() || p.y() == r.top() || p.y() == r.bottom());
    });
}

} // namespace

class TestPagePreview : public QObject
{
    Q_OBJECT
private slots:
    void emptyPage();
    void stackingOrder();
    void freeTextShowsWhatIsUnder();
    void selectedFieldIsRed();
    void saveToBmp();
    void saveToBmpFailure();
    void cliExport_data();
    void cliExport();
    void cliExportRefuses_data();
    void cliExportRefuses();
    void cliExportClean();

private:
    // Constructed with the test object, so it is in place before the first test runs and lasts
    // until after the last one.
    vyx::test::TestHome m_home;
};

void TestPagePreview::emptyPage()
{
    Page page;
    const QImage picture = pagePicture(page);
    // The 240 by 320 page area plus strips of 4 pixels at the right and the bottom.
    QCOMPARE(picture.size(), QSize(244, 324));
    QCOMPARE(coloursIn(picture, picture.rect()), QSet<QRgb>{White});
}

void TestPagePreview::stackingOrder()
{
    Page page;
    PageItem* white = addField(page, DIS_VARIO, {6, 4, 0, 1, 2}, {10, 10});
    PageItem* black = addField(page, DIS_ALT1, {7, 4, 1, 1, 2}, {30, 20});
    // (34, 50) is ground in both fields: black in the reversed one, white in the other.
    QCOMPARE(at(composePage(page), 34, 50), Black); // the later one covers
    // The list runs from bottom to top, so the white field, named last, now covers the black one.
    page.restack({black, white});
    const QImage composed = composePage(page);
    QCOMPARE(at(composed, 34, 50), White);
    QVERIFY(holdsCopy(composed, white->picture, white->picture.rect(), {10, 10}));
    // Only the part of the black field that the white one leaves free is compared: its column 50
    // lands at page x 30 + 50 = 80, right of the white field.
    QVERIFY(holdsCopy(composed, black->picture, QRect(50, 0, 23, 45), {80, 20}));
}

void TestPagePreview::freeTextShowsWhatIsUnder()
{
    Page page;
    PageItem* field = addField(page, DIS_ALT1, {7, 4, 1, 1, 2}, {20, 20});
    PageItem* text = page.addItem(makeTextItem(2, 3, "H H", {30, 30}));
    // Selected and deselected, the text carries a dotted outline in its corners;
    // its ground must stay see-through all the same.
    markSelection(page, text);
    markSelection(page, nullptr);
    // Makes sure that the outline really is in the text's picture, since otherwise the next check
    // would say nothing about it.
    QCOMPARE(at(text->picture, 0, text->height() - 1), Grey);
    QVERIFY(showsTextOver(composePage(page), text->picture, {30, 30}, field->picture, {20, 20}));
}

void TestPagePreview::selectedFieldIsRed()
{
    Page page;
    PageItem* field = addField(page, DIS_VARIO, {6, 4, 0, 2, 2}, {100, 100});
    markSelection(page, field);
    const QImage picture = pagePicture(page);
    // Three pixels along the top edge and, below, three pixels down the left edge, so both
    // directions of the outline are covered.
    QCOMPARE(at(picture, 103, 100), Red);
    QCOMPARE(at(picture, 100, 103), Red);
    // Adding the field, selecting it and drawing the page all leave the page unmodified.
    QVERIFY(!page.isModified());
}

void TestPagePreview::saveToBmp()
{
    QTemporaryDir dir;
    Page page;
    addField(page, DIS_VARIO, {6, 4, 0, 2, 2}, {0, 0});
    // Written under exactly the name given, no extension added.
    const QString path = dir.filePath(QStringLiteral("page.export"));
    QString error;
    // The name ends in .export, so the BMP format cannot be derived from it and has to be set by
    // SaveToBmp itself.
    QVERIFY(SaveToBmp(page, path, &error));
    QVERIFY(!QFile::exists(path + QStringLiteral(".bmp")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.startsWith("BM"));
    QCOMPARE(bmpBitsPerPixel(data), 24);
    const QImage back = QImage::fromData(data, "BMP");
    // Converted because the decoded file may come back in another pixel format, and images of
    // different formats do not compare equal.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), pagePicture(page));

    // A page of two colours only is still written 24-bit.
    Page empty;
    // Saves over the file written above, so replacing an existing picture is covered as well.
    QVERIFY(SaveToBmp(empty, path, &error));
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(bmpBitsPerPixel(again.readAll()), 24);
}

void TestPagePreview::saveToBmpFailure()
{
    QTemporaryDir dir;
    Page page;
    QString error;
    // The directory "missing" is not created, so the file cannot be opened for writing.
    const QString path = dir.filePath(QStringLiteral("missing/page.bmp"));
    QVERIFY(!SaveToBmp(page, path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));

    // An unknown picture format fails with the writer's reason; the old file stays.
    const QString existing = dir.filePath(QStringLiteral("kept.bmp"));
    writeFile(existing, "old");
    QVERIFY(!savePagePicture(page, existing, "NOSUCHFORMAT", &error));
    QVERIFY2(error.contains(QLatin1String("picture")), qPrintable(error));
    QFile kept(existing);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
}

void TestPagePreview::cliExport_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("magic");
    // The first bytes of the output prove which format was written, independently of the file's
    // name.
    QTest::newRow("bmp") << "page.bmp" << QByteArray("BM");
    QTest::newRow("png") << "page.png" << QByteArray("\x89PNG");
    QTest::newRow("extension in capitals") << "PAGE.BMP" << QByteArray("BM");
}

void TestPagePreview::cliExport()
{
    QFETCH(QString, output);
    QFETCH(QByteArray, magic);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("page.json")), ExportPage);
    // File names are relative to the temporary directory, which is passed along with each run.
    QCOMPARE(runCli({"build", "page.json", "-o", "page.dat"}, dir.path()).status, 0);
    const CliRun result = runCli({"export", "page.dat", "-o", output}, dir.path());
    QVERIFY2(result.status == 0, qPrintable(result.err));

    QFile file(dir.filePath(output));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.startsWith(magic));
    if (magic == "BM")
        QCOMPARE(bmpBitsPerPixel(data), 24);
    const QImage picture = QImage::fromData(data).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(244, 324));

    // Loading selects each item in turn: fields keep their plain frames,
    // graphics a grey dotted outline, the text (read last) stays selected.
    QImage vario;
    // These values repeat field 23 of ExportPage: font 6, cells 4, reverse 0, border 2, label 2. A
    // change to the JSON has to be made here too, and likewise for the other items below.
    Draw(vario, DIS_VARIO, 6, 4, 0, 2, 2);
    QVERIFY(holdsCopy(picture, vario, vario.rect(), {60, 10}));
    QImage altimeter;
    Draw(altimeter, DIS_ALT1, 7, 4, 1, 1, 2);
    // The text at (150, 70) covers part of this field at (140, 60), so only free parts are
    // compared: the first ten rows, which are page rows 60 to 69, and then the columns from 40 on,
    // which start at page x 180.
    QVERIFY(holdsCopy(picture, altimeter, QRect(0, 0, 73, 10), {140, 60}));
    QVERIFY(holdsCopy(picture, altimeter, QRect(40, 0, 33, 45), {180, 60}));

    QImage bar = palettePicture(QStringLiteral("gra000"));
    drawDottedEdge(bar, Grey);
    // Field 0 has no position in the JSON and is expected at the page's origin.
    QVERIFY(holdsCopy(picture, bar, bar.rect(), {0, 0}));
    QImage battery = palettePicture(QStringLiteral("gra100"));
    drawDottedEdge(battery, Grey);
    QVERIFY(holdsCopy(picture, battery, battery.rect(), {200, 300}));
    QImage map;
    DrawGra(map, 150, 120, QStringLiteral("Map"));
    drawDottedEdge(map, Grey);
    QVERIFY(holdsCopy(picture, map, map.rect(), {60, 170}));

    // The grey text lies on the reversed field, its ground showing the field.
    QImage text;
    DrawTxt(text, "IIII", 0, 3);
    drawDottedEdge(text, Red);
    // The text starts 10 pixels right of and below the field's corner, so its pixel (0, 0) is
    // checked against pixel (10, 10) of the altimeter.
    QVERIFY(showsTextOver(picture, text, {150, 70}, altimeter, {140, 60}));

    // Bare page background around the items and in the strips.
    QCOMPARE(at(picture, 50, 100), White);
    // Columns 240 to 243 over the full height, then rows 320 to 323 over the full width. Both
    // areas include the bottom right corner.
    QCOMPARE(coloursIn(picture, QRect(240, 0, 4, 324)), QSet<QRgb>{White});
    QCOMPARE(coloursIn(picture, QRect(0, 320, 244, 4)), QSet<QRgb>{White});
}

void TestPagePreview::cliExportRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("unwritten");
    // Status 2 stands for a command line that is refused, status 1 for a page file that cannot be
    // read or an output that cannot be written. The last column names the file that must not
    // appear.
    QTest::newRow("no output") << QStringList{"export", "page.dat"} << 2 << "";
    QTest::newRow("unknown picture type")
        << QStringList{"export", "page.dat", "-o", "page.gif"} << 2 << "page.gif";
    QTest::newRow("no extension") << QStringList{"export", "page.dat", "-o", "page"} << 2 << "page";
    // The second file is damaged too, yet the expected status is 2 and not 1: the number of pages
    // decides before the damage does.
    QTest::newRow("two pages") << QStringList{"export", "page.dat", "bad.dat", "-o", "x.bmp"} << 2
                               << "x.bmp";
    QTest::newRow("corrupted page file")
        << QStringList{"export", "bad.dat", "-o", "bad.bmp"} << 1 << "bad.bmp";
    QTest::newRow("missing page file")
        << QStringList{"export", "none.dat", "-o", "none.bmp"} << 1 << "none.bmp";
    QTest::newRow("unwritable output")
        << QStringList{"export", "page.dat", "-o", "no/dir.bmp"} << 1 << "no/dir.bmp";
}

void TestPagePreview::cliExportRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, unwritten);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("page.json")), ExportPage);
    QCOMPARE(runCli({"build", "page.json", "-o", "page.dat"}, dir.path()).status, 0);
    QFile page(dir.filePath(QStringLiteral("page.dat")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QByteArray damaged = page.readAll();
    // Flips a single bit and keeps the length, so the file can only be refused for its content.
    // The index needs a page file of more than 100 bytes.
    damaged[100] = char(damaged[100] ^ 0x01);
    writeFile(dir.filePath(QStringLiteral("bad.dat")), damaged);

    const CliRun result = runCli(arguments, dir.path());
    QCOMPARE(result.status, status);
    // Trimmed so that a bare line break does not count as an error message.
    QVERIFY(!result.err.trimmed().isEmpty());
    // An empty name would resolve to the temporary directory itself, which does exist, so the
    // check is made only for rows that name a file.
    if (!unwritten.isEmpty())
        QVERIFY(!QFile::exists(dir.filePath(unwritten)));
}

void TestPagePreview::cliExportClean()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("page.json")), MarkedPage);
    QCOMPARE(runCli({"build", "page.json", "-o", "page.dat"}, dir.path()).status, 0);
    const QList<QRect> places = itemPlaces(runCli({"info", "page.dat"}, dir.path()).outLines());
    // One place for the field and one for the text. With an empty list the corner checks below
    // would pass without testing anything.
    QCOMPARE(places.size(), 2);
    const CliRun marked = runCli({"export", "page.dat", "-o", "marked.png"}, dir.path());
    // Both exports read the same page.dat and differ only in --clean, so any difference between
    // the pictures comes from that option.
    const CliRun clean = runCli({"export", "page.dat", "-o", "clean.png", "--clean"}, dir.path());
    QVERIFY2(marked.status == 0 && clean.status == 0, qPrintable(marked.err + clean.err));

    const QImage withMarks =
        QImage(dir.filePath("marked.png")).convertToFormat(QImage::Format_RGB32);
    const QImage screen = QImage(dir.filePath("clean.png")).convertToFormat(QImage::Format_RGB32);
    // The clean picture has no strips at the right and bottom. Its origin is unchanged, so the
    // same coordinates mean the same page pixel in both pictures.
    QCOMPARE(screen.size(), QSize(240, 320));
    // No selection outline: the text read last is selected, in red.
    QVERIFY(coloursIn(withMarks, withMarks.rect()).contains(Red));
    QVERIFY(!coloursIn(screen, screen.rect()).contains(Red));
    // No dotted outline, which starts in every item's top-left corner.
    for (const QRect& place : places) {
        // The marked export has to show something in the corner first, or a white corner in the
        // clean one would prove nothing.
        QVERIFY(at(withMarks, place.left(), place.top()) != White);
        QCOMPARE(at(screen, place.left(), place.top()), White);
    }
    // Pixel for pixel the normal export but for the marks on the items' edges.
    for (int y = 0; y < screen.height(); ++y) {
        // Runs over the smaller clean picture, so the strips of the marked one stay out of the
        // comparison.
        for (int x = 0; x < screen.width(); ++x) {
            if (at(screen, x, y) == at(withMarks, x, y))
                continue;
            // The message gives the position of the first pixel that differs away from an item's
            // edge.
            QVERIFY2(onEdge(places, {x, y}), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            // Red belongs to the selected text and silver to the frameless field. Another item
            // kind in MarkedPage could bring a further outline colour, which would have to be
            // allowed here.
            QVERIFY(at(withMarks, x, y) == Red || at(withMarks, x, y) == Silver);
        }
    }
}

QTEST_MAIN(TestPagePreview)
#include "test_pagepreview.moc"
