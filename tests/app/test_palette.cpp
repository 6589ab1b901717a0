// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/definitions.h"
#include "views/palette.h"
#include "views/rollout.h"
#include "windowfixture.h"

#include <QApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>

using namespace vyx;
using namespace vyx::test;

// Checks the palette of samples: its collapsible sections, the samples in them, the lazy drawing
// of their pictures and the drag data. Tests of the running window start their own WindowFixture
// and reach the palette through it, while the drawing test builds two bare palettes and compares
// them. A slot ending in _data fills the table of the slot it is named after, which Qt Test then
// runs once per row. Section heights are polled with QTRY macros, since a section need not have
// its new height as soon as it is told to open.
class TestPalette : public QObject
{
    Q_OBJECT
private slots:
    void sectionsInOrderAllCollapsed();
    void headerExpandsAndCollapsesMovingTheSectionsBelow();
    void openedSectionScrollsIntoView_data();
    void openedSectionScrollsIntoView();
    void samples_data();
    void samples();
    void everyCatalogRowHasOneSample();
    void samplesFitTheirOpenSection();
    void doubleClickIsReported();
    void picturesDrawnOnFirstOpeningLookTheSame_data();
    void picturesDrawnOnFirstOpeningLookTheSame();
    void dragDataRoundTrip();
};

void TestPalette::sectionsInOrderAllCollapsed()
{
    WindowFixture f;
    QVERIFY(f.start());
    const std::vector<RollOut*>& sections = f.window->samplePalette()->sections();

    // Captions in display order, with each section's full open height, header included. Other
    // tests here address sections by their position in this list, such as 2 for Free text and 8
    // for Navigation, so reordering sections means changing those indexes too.
    const QList<QPair<QString, int>> expected = {
        {"Time", 360},
        {"AHRS", 237},
        {"Free text", 120},
        {"Altimeters", 495},
        {"Distance", 236},
        {"Efficiency", 283},
        {"Variometer", 241},
        {"Speed", 246},
        {"Navigation", 232},
        {"Graphical navigation", 469},
        {"Status, info and map", 460},
    };
    // A failed QCOMPARE leaves the test, so the loop below never indexes past the end of the
    // sections.
    QCOMPARE(int(sections.size()), expected.size());
    // Starting at -1 lets the first section sit at y 0. QRect::bottom() is y + height - 1, so a
    // closed section at 0 has its bottom at 26 and the next one may start right below it at 27.
    int previousBottom = -1;
    for (int i = 0; i < expected.size(); ++i) {
        RollOut* section = sections[std::size_t(i)];
        QCOMPARE(section->caption(), expected[i].first);
        QCOMPARE(section->expandedHeight(), expected[i].second);
        QVERIFY(!section->isExpanded());
        QCOMPARE(section->height(), 27);
        QVERIFY(section->y() > previousBottom);
        previousBottom = section->geometry().bottom();
    }
    QCOMPARE(f.window->samplePalette()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestPalette::headerExpandsAndCollapsesMovingTheSectionsBelow()
{
    WindowFixture f;
    QVERIFY(f.start());
    const std::vector<RollOut*>& sections = f.window->samplePalette()->sections();
    RollOut* time = sections[0];
    RollOut* next = sections[1];
    // Taken while all sections are closed, as the reference for both the move down and the return.
    const int nextTop = next->y();

    QTest::mouseClick(time->header(), Qt::LeftButton);
    // The expanded state flips at once with the click, whereas the height and the positions below
    // are waited for.
    QVERIFY(time->isExpanded());
    QTRY_COMPARE(time->height(), 360);
    // The section below moves by exactly the height gained: 360 - 27 = 333 pixels.
    QTRY_COMPARE(next->y(), nextTop + 360 - 27);
    QVERIFY(f.window->samplePalette()->sample(QStringLiteral("img43"))->isVisible());

    QTest::mouseClick(time->header(), Qt::LeftButton);
    QVERIFY(!time->isExpanded());
    QTRY_COMPARE(time->height(), 27);
    // Closing must restore the exact starting position, with no offset left over from the opening.
    QTRY_COMPARE(next->y(), nextTop);
}

void TestPalette::openedSectionScrollsIntoView_data()
{
    // The rows take the last sections because these lie furthest down, where opening one needs
    // scrolling to show it. The numbers are positions in the palette's section list.
    QTest::addColumn<int>("index");
    QTest::newRow("Navigation") << 8;
    QTest::newRow("Graphical navigation, taller than the pane") << 9;
    QTest::newRow("Status, info and map, the last") << 10;
}

void TestPalette::openedSectionScrollsIntoView()
{
    QFETCH(int, index);
    WindowFixture f;
    QVERIFY(f.start());
    Palette* palette = f.window->samplePalette();
    RollOut* section = palette->sections()[std::size_t(index)];

    QTest::mouseClick(section->header(), Qt::LeftButton);
    // Wait for the full height first: a half-open section could already lie within the pane and
    // pass too early.
    QTRY_COMPARE(section->height(), section->expandedHeight());
    // Whole when it fits, from its header when it is taller than the pane.
    const auto shown = [&] {
        // Both values are read again on every poll, because the scroll position and its range can
        // still change while the section opens. For example, a section at y 300 that is 232 high,
        // in a pane 460 high, counts as shown for scroll values from 72 to 300.
        const int top = palette->verticalScrollBar()->value();
        const int height = palette->viewport()->height();
        if (section->height() > height)
            return section->y() == top;
        return section->y() >= top && section->y() + section->height() <= top + height;
    };
    QTRY_VERIFY2(shown(),
                 qPrintable(QStringLiteral("section %1+%2, shown from %3, %4 high, range %5")
                                .arg(section->y())
                                .arg(section->height())
                                .arg(palette->verticalScrollBar()->value())
                                .arg(palette->viewport()->height())
                                .arg(palette->verticalScrollBar()->maximum())));
}

void TestPalette::samples_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("tag");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QSize>("size");
    // Numeric samples: the field drawn with its catalog defaults.
    QTest::newRow("img23 standard field") << "img23" << qint64(23) << "" << QSize(69, 44);
    QTest::newRow("img08 wind") << "img08" << qint64(8) << "" << QSize(69, 44);
    QTest::newRow("img36 three cells") << "img36" << qint64(36) << "" << QSize(46, 44);
    QTest::newRow("img43 clock") << "img43" << qint64(43) << "" << QSize(89, 44);
    // Graphic samples keep the size a placed graphic takes.
    const struct
    {
        const char* name;
        int w;
        int h;
    } graphics[] = {
        {"gra050", 6, 82},    {"gra010", 72, 177}, {"gra060", 142, 84},  {"gra000", 46, 183},
        {"gra020", 50, 183},  {"gra090", 21, 21},  {"gra070", 213, 149}, {"gra030", 240, 25},
        {"gra040", 151, 137}, {"gra031", 160, 25}, {"gra100", 38, 10},   {"gra101", 10, 38},
        {"gra110", 23, 9},    {"gra111", 9, 23},   {"gra120", 30, 10},   {"gra121", 10, 34},
        {"gra130", 15, 17},   {"gra140", 8, 15},   {"gra180", 69, 15},   {"gra600", 42, 42},
        {"gra150", 168, 168},
    };
    for (const auto& g : graphics) {
        // A graphic's name carries its identity: two digits of tag, then one of hint. So gra101
        // gives tag 10 and hint 1, and gra060 gives tag 6 and hint 0, toInt() reading decimal in
        // spite of the leading zero.
        const QString name = QLatin1String(g.name);
        QTest::newRow(g.name) << name << qint64(name.mid(3, 2).toInt()) << name.right(1)
                              << QSize(g.w, g.h);
    }
    // Text samples share the tag -1 and have an empty hint. Their size column is left invalid
    // because the test returns before it compares sizes.
    for (const char* name : {"txt000", "txt100", "txt200", "txt030", "txt130", "txt230"})
        QTest::newRow(name) << QString::fromLatin1(name) << qint64(-1) << "" << QSize();
}

void TestPalette::samples()
{
    QFETCH(QString, name);
    QFETCH(qint64, tag);
    QFETCH(QString, hint);
    QFETCH(QSize, size);
    WindowFixture f;
    QVERIFY(f.start());

    PaletteSample* sample = f.window->samplePalette()->sample(name);
    QVERIFY(sample);
    QCOMPARE(sample->objectName(), name);
    QCOMPARE(sample->tag(), tag);
    QCOMPARE(sample->hint(), hint);
    // A text sample shows its letters directly and must have no picture, so the size checks below
    // do not apply to it.
    if (sample->isText()) {
        QCOMPARE(sample->text(), QStringLiteral("Abcd"));
        QVERIFY(sample->picture().isNull());
        return;
    }
    QCOMPARE(sample->picture().size(), size);
    // The widget is exactly as large as its picture, with no margin around it.
    QCOMPARE(sample->size(), size);
}

void TestPalette::everyCatalogRowHasOneSample()
{
    WindowFixture f;
    QVERIFY(f.start());
    // Names are gathered in a list rather than a set, so a sample present twice makes the final
    // comparison fail just as a missing one does.
    QStringList names;
    for (const PaletteSample* sample : f.window->samplePalette()->samples())
        names << sample->name();

    QStringList expected;
    for (const TInstruments& row : INSTRUMENTS) {
        // Catalog rows marked as graphic are skipped here; the graphic samples are expected from
        // INSTRUGRAPH instead, one for each ID and OP pair.
        if (!InstrumentIsGraphic(row.ID))
            expected << QStringLiteral("img%1").arg(row.ID, 2, 10, QLatin1Char('0'));
    }
    for (const TInstrugraph& row : INSTRUGRAPH)
        expected << QStringLiteral("gra%1%2").arg(row.ID, 2, 10, QLatin1Char('0')).arg(row.OP);
    expected << QStringLiteral("txt000") << QStringLiteral("txt100") << QStringLiteral("txt200")
             << QStringLiteral("txt030") << QStringLiteral("txt130") << QStringLiteral("txt230");

    // Both lists are sorted because only their contents matter here, not the order in which
    // palette and catalog list them.
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
}

void TestPalette::samplesFitTheirOpenSection()
{
    WindowFixture f;
    QVERIFY(f.start());
    for (RollOut* section : f.window->samplePalette()->sections()) {
        // The area the body has when open: the expanded height counts the header, which lies
        // outside the body and is taken off. The sections can stay closed, since the rectangle is
        // computed rather than read from the body.
        const QRect open(0, 0, 244, section->expandedHeight() - RollOut::HEADER_HEIGHT);
        for (const QWidget* child : section->body()->findChildren<QWidget*>()) {
            // The failure message names the section and the child, plus the text for labels, as a
            // plain label may have no object name.
            QVERIFY2(open.contains(child->geometry()),
                     qPrintable(section->caption() + QLatin1Char('/') + child->objectName() +
                                QLatin1Char(' ') +
                                (qobject_cast<const QLabel*>(child)
                                     ? qobject_cast<const QLabel*>(child)->text()
                                     : QString())));
        }
    }
}

void TestPalette::doubleClickIsReported()
{
    WindowFixture f;
    QVERIFY(f.start());
    Palette* palette = f.window->samplePalette();
    // Section 2, Free text, holds txt130. It has to be open and the sample visible before the
    // double click is sent.
    palette->sections()[2]->setExpanded(true);
    PaletteSample* sample = palette->sample(QStringLiteral("txt130"));
    QTRY_VERIFY(sample->isVisible());
    // The spy records only what is emitted after its creation, so it must exist before the click.
    QSignalSpy spy(palette, &Palette::sampleDoubleClicked);

    QTest::mouseDClick(sample, Qt::LeftButton);

    QCOMPARE(spy.size(), 1);
    // The signal must carry the very sample that was clicked, not merely one of the same name.
    QCOMPARE(spy.first().first().value<PaletteSample*>(), sample);
}

void TestPalette::picturesDrawnOnFirstOpeningLookTheSame_data()
{
    QTest::addColumn<int>("index");
    // The sections' captions name the rows.
    Palette palette;
    for (std::size_t i = 0; i < palette.sections().size(); ++i)
        QTest::newRow(qPrintable(palette.sections()[i]->caption())) << int(i);
}

void TestPalette::picturesDrawnOnFirstOpeningLookTheSame()
{
    QFETCH(int, index);
    // One palette has every picture drawn at once, the other as the window has
    // it; one sample of the section is dimmed in both.
    Palette atOnce;
    Palette onOpening;
    // Forces the drawing while all sections are still closed, which makes this palette the
    // reference for the other.
    for (PaletteSample* sample : atOnce.samples())
        sample->showPicture();
    RollOut* drawn = atOnce.sections()[std::size_t(index)];
    RollOut* opened = onOpening.sections()[std::size_t(index)];
    // These belong to onOpening; their counterparts in atOnce are found by name.
    const QList<PaletteSample*> samples = opened->body()->findChildren<PaletteSample*>();
    QVERIFY(!samples.isEmpty());
    for (Palette* palette : {&atOnce, &onOpening}) {
        palette->resize(260, 471);
        // Dimmed before its picture is drawn in onOpening but after it in atOnce, so the two
        // orders must give the same result.
        palette->sample(samples.first()->name())->setDimmed(true);
        palette->show();
        QVERIFY(QTest::qWaitForWindowExposed(palette));
    }
    // A focused header draws its focus frame: only one window can have it.
    const auto unfocus = [] {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    };
    unfocus();
    // Closed, nothing is drawn and nothing looks or sits otherwise.
    for (const PaletteSample* sample : samples)
        QVERIFY2(sample->isText() || !sample->pictureShown(), qPrintable(sample->name()));
    QCOMPARE(opened->geometry(), drawn->geometry());
    QCOMPARE(onOpening.widget()->size(), atOnce.widget()->size());
    QCOMPARE(opened->grab().toImage(), drawn->grab().toImage());

    drawn->setExpanded(true);
    opened->setExpanded(true);
    // The pictures have to be there as soon as setExpanded() returns, not only once the full
    // height is reached.
    for (const PaletteSample* sample : samples)
        QVERIFY2(sample->isText() || sample->pictureShown(), qPrintable(sample->name()));
    QTRY_COMPARE(drawn->height(), drawn->expandedHeight());
    QTRY_COMPARE(opened->height(), opened->expandedHeight());
    QCOMPARE(opened->geometry(), drawn->geometry());
    // Cleared again before the grabs, in case focus has moved since the first time.
    unfocus();
    for (PaletteSample* sample : samples) {
        PaletteSample* twin = atOnce.sample(sample->name());
        QCOMPARE(sample->geometry(), twin->geometry());
        QCOMPARE(sample->picture(), twin->picture());
        QCOMPARE(sample->grab().toImage(), twin->grab().toImage());
    }
    QCOMPARE(opened->grab().toImage(), drawn->grab().toImage());
}

void TestPalette::dragDataRoundTrip()
{
    // The caller owns the returned data, hence the unique_ptr.
    std::unique_ptr<QMimeData> mime(encodeSampleDrag({QStringLiteral("gra101"), QPoint(3, 17)}));
    const std::optional<SampleDrag> drag = decodeSampleDrag(mime.get());
    QVERIFY(drag);
    QCOMPARE(drag->name, QStringLiteral("gra101"));
    QCOMPARE(drag->hotSpot, QPoint(3, 17));

    // A valid sample name as plain text is still refused: the data must come under
    // SAMPLE_MIME_TYPE.
    QMimeData text;
    text.setText(QStringLiteral("gra101"));
    QVERIFY(!decodeSampleDrag(&text));
    QMimeData junk;
    // The right type with a single byte as content, too little for a name and a hot spot, must
    // give no result rather than a partly filled one.
    junk.setData(SAMPLE_MIME_TYPE, "\x01");
    QVERIFY(!decodeSampleDrag(&junk));
    QVERIFY(!decodeSampleDrag(nullptr));
}

// The class is declared in this source file, so its moc output has to be included below for
// Q_OBJECT to link.
QTEST_MAIN(TestPalette)
#include "test_palette.moc"
