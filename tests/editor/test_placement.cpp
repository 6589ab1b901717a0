// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorcore.h"
#include "model/itemnames.h"
#include "render/decor.h"
#include "render/itemfactory.h"
#include "render/pageloader.h"

using namespace vyx;
using namespace vyx::test;

// Drives an EditorCore the way a user would, by dropping samples, double-clicking them or dragging
// them over the page, and compares the resulting page with expected values. The checks cover
// position, hint, tag, name, selection, messages, the modified state and, for text edits, the undo
// stack. Table-driven tests take their inputs from the matching data slot. Each test function
// builds its own EditorCore, so no page or message carries over between rows. Messages are
// recorded instead of shown, and answers to the text prompt must be set in inputAnswers before the
// action that asks.
class TestPlacement : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs private slots as test functions and pairs a slot ending in _data with the one
    // of the same name, so the two must be renamed together. A column name in the table must also
    // match the variable name and type in QFETCH.
    void pageLimitsComeFirst_data();
    void pageLimitsComeFirst();
    void oneItemPerInstrument_data();
    void oneItemPerInstrument();
    void dropPosition_data();
    void dropPosition();
    void doubleClickPosition_data();
    void doubleClickPosition();
    void dragOverAcceptsOnlyBoxesInsideThePage_data();
    void dragOverAcceptsOnlyBoxesInsideThePage();
    void dropOverAPlacedItemCountsAsOnThePage();
    void freeText_data();
    void freeText();
    void freeTextDroppedAtTheCornerIsPulledBack();
    void editPlacedText_data();
    void editPlacedText();
};

namespace {

// The data table carries this as an int; freeText() casts it back.
enum class Via
{
    Drop,
    DoubleClick
};

// Adds straight to the page rather than through the editor, so no caption is asked for and the
// editor still counts as unmodified afterwards. pageLimitsComeFirst() relies on both.
void fillTexts(Page& page, int count)
{
    for (int i = 0; i < count; ++i)
        page.addItem(makeTextItem(0, 0, "T", QPoint(i, i)));
}

// Fields beyond the catalog's ids: the only way to reach 99 fields, since the
// catalog has one item per instrument.
void fillFields(Page& page, int count)
{
    for (int i = 0; i < count; ++i) {
        NewItem item;
        item.tag = 100 + i;
        item.hint = "0";
        item.picture = QImage(1, 1, QImage::Format_RGB32);
        page.addItem(std::move(item));
    }
}

// A double-click has no drop point, so hotSpot and at are used for Via::Drop only.
PageItem* placeBy(EditorCore& f, Via via, const QString& name, QPoint hotSpot, QPoint at)
{
    return via == Via::Drop ? f.drop(name, hotSpot, at) : f.doubleClick(name);
}

// A text of 1 .. 20 letters whose picture in `sizeClass` is exactly `width` wide.
QByteArray textOfWidth(int width, int sizeClass)
{
    const char letters[] = "WMmwAHil1. ";
    for (const char a : letters) {
        for (const char b : letters) {
            // Tries i copies of one letter followed by j of another, so i = 2 and j = 3 with W and
            // M gives WWMMM. Keeping i + j at 20 or less means a result cannot run into the length
            // limit, and only its width decides whether the editor takes it.
            for (int i = 0; i <= 20; ++i) {
                for (int j = 0; i + j <= 20; ++j) {
                    const QByteArray text = QByteArray(i, a) + QByteArray(j, b);
                    if (text.isEmpty())
                        continue;
                    QImage picture;
                    DrawTxt(picture, text, sizeClass, 0);
                    if (picture.width() == width)
                        return text;
                }
            }
        }
    }
    // No combination matched. The 240 pixel row then fails rather than passing unnoticed: its
    // expected hint is still non-empty, while an empty caption places nothing.
    return {};
}

} // namespace

void TestPlacement::pageLimitsComeFirst_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("texts");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("message");

    // The text limit blocks items that are not texts as well, and the 99 field row shows the same
    // the other way round. In the last row both limits are hit, which fixes the order in which
    // they are checked.
    QTest::newRow("20 texts refuse an instrument") << 0 << 20 << "img23" << textLimitReached();
    QTest::newRow("20 texts refuse a graphic") << 0 << 20 << "gra150" << textLimitReached();
    QTest::newRow("99 fields refuse a text") << 99 << 0 << "txt000" << fieldLimitReached();
    QTest::newRow("both full: the field limit first")
        << 99 << 20 << "txt100" << fieldLimitReached();
}

void TestPlacement::pageLimitsComeFirst()
{
    QFETCH(int, fields);
    QFETCH(int, texts);
    QFETCH(QString, sample);
    QFETCH(QString, message);
    EditorCore f;
    fillFields(f.page(), fields);
    fillTexts(f.page(), texts);
    // Taken after filling, so the comparison at the end shows that neither refused attempt added
    // anything.
    const std::size_t before = f.page().items().size();

    // Both ways of placing are tried on the same full page, which is why the message is expected
    // twice below.
    QVERIFY(!f.doubleClick(sample));
    QVERIFY(!f.drop(sample, QPoint(0, 0), QPoint(100, 200)));

    QCOMPARE(f.messages.texts(RecordingMessages::Error), QStringList({message, message}));
    // The limits are checked before a free text asks for its caption.
    QVERIFY(f.messages.texts(RecordingMessages::TextInput).isEmpty());
    QCOMPARE(f.page().items().size(), before);
    QVERIFY(!f.modified());
}

void TestPlacement::oneItemPerInstrument_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The first two digits of a graphic sample select the instrument and the third its variant:
    // gra100 and gra101 are both instrument 10, so the second is refused although it looks
    // different.
    QTest::newRow("battery") << "gra100"
                             << "gra101";
    QTest::newRow("GPS") << "gra110"
                         << "gra111";
    QTest::newRow("recorder") << "gra120"
                              << "gra121";
    QTest::newRow("compass roller") << "gra030"
                                    << "gra031";
    QTest::newRow("variometer twice") << "img23"
                                      << "img23";
}

void TestPlacement::oneItemPerInstrument()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    EditorCore f;
    QVERIFY(f.placeAt(first, QPoint(0, 100)));
    // The second drop point is clear of the first item's corner: the refusal comes from the
    // instrument being taken, not from the place.
    QVERIFY(!f.placeAt(second, QPoint(100, 200)));
    QVERIFY(!f.doubleClick(second));
    QCOMPARE(f.messages.texts(RecordingMessages::Error),
             QStringList({oneItemPerType(), oneItemPerType()}));
    QCOMPARE(f.page().items().size(), std::size_t(1));
}

void TestPlacement::dropPosition_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("placed");

    // Graphics: a fixed axis takes the catalog's value, a free one the drop
    // point pulled inside the page with the item's final size.
    QTest::newRow("vario bar graph is fixed at 0, 0")
        << "gra000" << QPoint(5, 5) << QPoint(120, 60) << QRect(0, 0, 46, 183);
    // 130 - 120 would put x at 10, but the catalog fixes it at 0. The free y is 100 - 10 = 90.
    QTest::newRow("wide compass: x 0, y dropped")
        << "gra030" << QPoint(120, 10) << QPoint(130, 100) << QRect(0, 90, 240, 25);
    QTest::newRow("HSI is fixed on both axes")
        << "gra060" << QPoint(0, 0) << QPoint(0, 0) << QRect(47, 31, 142, 84);
    // x is 10 - 84 = -74 and is pulled to 0; y is 150 - 84 = 66 and already fits.
    QTest::newRow("map held in the middle, dropped 10 px from the left")
        << "gra150" << QPoint(84, 84) << QPoint(10, 150) << QRect(0, 66, 168, 168);
    // y would be 300 - 84 = 216, but a 168 high item on a 320 high page can start at 152 at the
    // lowest.
    QTest::newRow("map over the bottom edge")
        << "gra150" << QPoint(84, 84) << QPoint(120, 300) << QRect(36, 152, 168, 168);
    // The corner would be at 179, 279. Pulling in must use the final size of 84, which gives 240 -
    // 84 = 156 and 320 - 84 = 236; using a smaller sample size would leave the item hanging over
    // the edge.
    QTest::newRow("thermal assist grows to 84 and is pulled in")
        << "gra600" << QPoint(21, 21) << QPoint(200, 300) << QRect(156, 236, 84, 84);
    // Numeric fields: the drop point minus the hot spot, as it is.
    QTest::newRow("variometer") << "img23" << QPoint(3, 4) << QPoint(50, 60) << QRect(47, 56, 0, 0);
}

void TestPlacement::dropPosition()
{
    QFETCH(QString, sample);
    QFETCH(QPoint, hotSpot);
    QFETCH(QPoint, at);
    QFETCH(QRect, placed);
    EditorCore f;

    PageItem* item = f.drop(sample, hotSpot, at);
    QVERIFY(item);
    QCOMPARE(item->pos(), placed.topLeft());
    // A row with a 0 by 0 size, such as the variometer, leaves the picture size unchecked.
    if (!placed.size().isEmpty())
        QCOMPARE(item->picture.size(), placed.size());
    // Characters 3 and 4 of the sample name are the tag: gra030 gives 3, gra600 gives 60 and img23
    // gives 23.
    QCOMPARE(item->tag, qint64(sample.mid(3, 2).toInt()));
    QCOMPARE(f.page().selected(), item);
    QCOMPARE(f.panel.shown.name, item->name() + QStringLiteral(" \u00b7 ") + itemCaption(*item));
    QVERIFY(f.modified());
    QVERIFY(f.messages.entries.isEmpty());
}

void TestPlacement::doubleClickPosition_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<QByteArray>("hint");
    // No row may use img23, because the test places one first and a second would be refused.
    QTest::newRow("numeric field at 0, 0") << "img43" << QPoint(0, 0) << QByteArray("68022");
    QTest::newRow("free axes at 0") << "gra150" << QPoint(0, 0) << QByteArray("0");
    QTest::newRow("wide compass: catalog x, y 0") << "gra030" << QPoint(0, 0) << QByteArray("0");
    QTest::newRow("HSI at its catalog place") << "gra060" << QPoint(47, 31) << QByteArray("0");
    QTest::newRow("vertical battery") << "gra101" << QPoint(0, 0) << QByteArray("1");
}

void TestPlacement::doubleClickPosition()
{
    QFETCH(QString, sample);
    QFETCH(QPoint, placed);
    QFETCH(QByteArray, hint);
    EditorCore f;
    // Something is there already: a double-click places on top of it.
    QVERIFY(f.placeAt(QStringLiteral("img23"), QPoint(0, 0)));

    PageItem* item = f.doubleClick(sample);
    QVERIFY(item);
    QCOMPARE(item->pos(), placed);
    QCOMPARE(item->hint, hint);
    // The img23 placed first holds the first number. Graphics share the VF numbering with numeric
    // fields, so the graphic rows get VF02 too.
    QCOMPARE(item->name(), QStringLiteral("VF02"));
    QCOMPARE(f.page().selected(), item);
    // Items are kept in stacking order, so the last one lies on top.
    QCOMPARE(f.page().items().back().get(), item);
    QVERIFY(f.modified());
}

void TestPlacement::dragOverAcceptsOnlyBoxesInsideThePage_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("accepted");

    // Asking for the sample size keeps the edge rows exact whatever the font or picture measures.
    // With a width of 30, x = 210 ends exactly at 240 and is accepted, while x = 211 is refused.
    const QSize vario = EditorCore::sampleSize(QStringLiteral("img23"));
    QTest::newRow("numeric inside") << "img23" << QPoint(2, 2) << QPoint(50, 50) << true;
    QTest::newRow("numeric touching the right and bottom edges")
        << "img23" << QPoint(0, 0) << QPoint(240 - vario.width(), 320 - vario.height()) << true;
    QTest::newRow("numeric one pixel over the right edge")
        << "img23" << QPoint(0, 0) << QPoint(241 - vario.width(), 10) << false;
    QTest::newRow("numeric left of the page") << "img23" << QPoint(10, 5) << QPoint(4, 50) << false;
    QTest::newRow("numeric above the page") << "img23" << QPoint(5, 10) << QPoint(50, 4) << false;
    QTest::newRow("text sample over the bottom edge")
        << "txt200" << QPoint(0, 0) << QPoint(10, 310) << false;
    // The corner would be at -83, 235, yet the drag is accepted: a graphic is pulled inside the
    // page when dropped, whereas a numeric field or text sample must already fit.
    QTest::newRow("graphic anywhere over the page")
        << "gra150" << QPoint(84, 84) << QPoint(1, 319) << true;
    QTest::newRow("small graphic over the corner")
        << "gra090" << QPoint(0, 0) << QPoint(239, 319) << true;
}

void TestPlacement::dragOverAcceptsOnlyBoxesInsideThePage()
{
    QFETCH(QString, sample);
    QFETCH(QPoint, hotSpot);
    QFETCH(QPoint, at);
    QFETCH(bool, accepted);
    EditorCore f;

    QCOMPARE(f.dragOver(sample, hotSpot, at), accepted);
    // The labels show where the item's corner would be, negative left of or
    // above the page.
    QCOMPARE(f.cursorLabels(), at - hotSpot);
    // The drop must agree with what the drag announced, so a refused position yields no item and
    // an accepted one does.
    QCOMPARE(f.drop(sample, hotSpot, at) != nullptr, accepted);
}

void TestPlacement::dropOverAPlacedItemCountsAsOnThePage()
{
    EditorCore f;
    // The map covers 168 by 168 pixels from the corner, so both drop points below, 20, 20 and 60,
    // 60, lie on it.
    PageItem* map = f.placeAt(QStringLiteral("gra150"), QPoint(0, 0));
    QVERIFY(map);
    QVERIFY(f.dragOver(QStringLiteral("img23"), QPoint(0, 0), QPoint(20, 20)));
    QCOMPARE(f.cursorLabels(), QPoint(20, 20));
    PageItem* field = f.drop(QStringLiteral("img23"), QPoint(0, 0), QPoint(20, 20));
    QVERIFY(field);
    QCOMPARE(field->pos(), QPoint(20, 20));
    QCOMPARE(f.page().items().back().get(), field);
    // The rules of the page still hold over an item: a second variometer is refused.
    QVERIFY(!f.drop(QStringLiteral("img23"), QPoint(0, 0), QPoint(60, 60)));
    QCOMPARE(f.messages.texts(RecordingMessages::Error), QStringList(oneItemPerType()));
    QCOMPARE(f.page().items().size(), std::size_t(2));
}

void TestPlacement::freeText_data()
{
    QTest::addColumn<int>("via");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<std::optional<QString>>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("hint");

    // Turns one case into two rows, one per way of placing. The messages are separate parameters
    // because the too-wide message differs between a drop and a double-click.
    const auto rows = [](const char* name, const QString& sample, std::optional<QString> input,
                         const QString& dropMessage, const QString& doubleClickMessage,
                         const QByteArray& hint) {
        QTest::addRow("%s, dropped", name)
            << int(Via::Drop) << sample << input << dropMessage << hint;
        QTest::addRow("%s, double-clicked", name)
            << int(Via::DoubleClick) << sample << input << doubleClickMessage << hint;
    };
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    // A nullopt answer is a cancelled prompt, while an empty QString is a confirmed but empty one.
    // Both place nothing and raise no error.
    rows("cancelled", "txt000", std::nullopt, {}, {}, {});
    rows("empty", "txt000", QString(), {}, {}, {});
    rows("20 characters", "txt000", twenty, {}, {},
         "00020"
         "0" +
             twenty.toLatin1());
    rows("21 characters", "txt000", twenty + 'U', textTooLong(), textTooLong(), {});
    // The expected hint is the three sample digits, the byte count in two digits, a 0 and the
    // text: 130, 05, 0, HELLO.
    rows("grey HELLO", "txt130", QStringLiteral("HELLO"), {}, {}, "130050HELLO");
    // Lengths count bytes: what the page file holds.
    const QString tenAccents = QString(10, QChar(0xE9));
    // Ten accented letters take 20 bytes in UTF-8 and just fit. Eleven take 22 and are refused,
    // although that is far fewer than 20 characters.
    rows("10 two-byte characters", "txt100", tenAccents, {}, {}, "100200" + tenAccents.toUtf8());
    rows("11 two-byte characters", "txt100", tenAccents + QChar(0xE9), textTooLong(), textTooLong(),
         {});
    rows("a character the font lacks", "txt000", QStringLiteral("A\u4E2DB"), {}, {},
         "000050A" + QStringLiteral("\u4E2D").toUtf8() + "B");
    rows("zero-width only", "txt000", QStringLiteral("\u200B"), textShowsNothing(),
         textShowsNothing(), {});
    // UTF-8 cannot carry it; it would be stored as "?".
    rows("half of a surrogate pair", "txt000", QStringLiteral("A") + QChar(0xD800) + 'B',
         textNotStorable(), textNotStorable(), {});

    const QByteArray wide240 = textOfWidth(240, 2);
    const QByteArray wide241 = textOfWidth(241, 2);
    rows("240 pixels wide", "txt200", QString::fromLatin1(wide240), {}, {},
         "200" + QByteArray::number(wide240.size()).rightJustified(2, '0') + "0" + wide240);
    rows("241 pixels wide", "txt200", QString::fromLatin1(wide241), textTooWideOnDrop(),
         textTooWideOnDoubleClick(), {});
}

void TestPlacement::freeText()
{
    QFETCH(int, via);
    QFETCH(QString, sample);
    QFETCH(std::optional<QString>, input);
    QFETCH(QString, message);
    QFETCH(QByteArray, hint);
    EditorCore f;
    f.messages.inputAnswers = {input};

    PageItem* item = placeBy(f, Via(via), sample, QPoint(0, 0), QPoint(0, 0));

    // The prompt must appear exactly once, also in the rows that are refused afterwards.
    QCOMPARE(f.messages.texts(RecordingMessages::TextInput),
             QStringList(freeTextCaption() + '|' + freeTextPrompt()));
    QCOMPARE(f.messages.texts(RecordingMessages::Error),
             message.isEmpty() ? QStringList() : QStringList(message));
    // An empty expected hint means that no item may be created, and the page must then stay
    // unmodified.
    QCOMPARE(bool(item), !hint.isEmpty());
    QCOMPARE(f.modified(), bool(item));
    if (!item)
        return;
    QCOMPARE(item->hint, hint);
    QCOMPARE(item->name(), QStringLiteral("VT01"));
    // Texts are not instruments: they carry tag -1 and have their own VT numbering.
    QCOMPARE(item->tag, qint64(-1));
    QCOMPARE(item->pos(), QPoint(0, 0));
    QVERIFY(item->width() <= MAXX);
    QCOMPARE(f.page().selected(), item);

    // Whatever was typed, the page file opens again with the same text.
    const QByteArray file = EncodePageFile(f.page());
    Page reopened;
    // A second recorder keeps anything reported while loading apart from the messages of the
    // placement.
    RecordingMessages quiet;
    DecodePageFile(file, reopened, quiet);
    QVERIFY(quiet.entries.isEmpty());
    QCOMPARE(reopened.items().size(), std::size_t(1));
    QCOMPARE(reopened.items().front()->hint, hint);
}

void TestPlacement::freeTextDroppedAtTheCornerIsPulledBack()
{
    EditorCore f;
    f.messages.inputAnswers = {QStringLiteral("WIDE WORDS")};
    // The sample's box just fits at the corner; the text it makes is larger.
    const QSize sample = EditorCore::sampleSize(QStringLiteral("txt200"));
    PageItem* item = f.drop(QStringLiteral("txt200"), QPoint(0, 0),
                            QPoint(240 - sample.width(), 320 - sample.height()));
    QVERIFY(item);
    QVERIFY(item->width() > sample.width());
    // QRect::right() is left + width - 1, so 1 is added to get the page edge.
    QCOMPARE(item->rect().right() + 1, 240);
    // The item keeps its dropped top unless it is taller than the sample. With a sample 20 high,
    // an item 24 high is pulled up to end at 320, while one 16 high ends at 316.
    QCOMPARE(item->rect().bottom() + 1, qMin(320, 320 - sample.height() + item->height()));
}

void TestPlacement::editPlacedText_data()
{
    QTest::addColumn<std::optional<QString>>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("hint"); // empty: nothing recorded

    QTest::newRow("new words") << std::optional<QString>(QStringLiteral("WORLD")) << QString()
                               << QByteArray("230050WORLD");
    // Wider than the page allows at its place: pulled back at the right edge.
    QTest::newRow("wider") << std::optional<QString>(QStringLiteral("MMMMMMMMM")) << QString()
                           << QByteArray("230090MMMMMMMMM");
    QTest::newRow("cancelled") << std::optional<QString>() << QString() << QByteArray();
    QTest::newRow("unchanged") << std::optional<QString>(QStringLiteral("HELLO")) << QString()
                               << QByteArray();
    QTest::newRow("emptied") << std::optional<QString>(QString()) << QString() << QByteArray();
    QTest::newRow("21 characters")
        << std::optional<QString>(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU")) << textTooLong()
        << QByteArray();
    QTest::newRow("241 pixels wide")
        << std::optional<QString>(QString::fromLatin1(textOfWidth(241, 2)))
        << textTooWideOnDoubleClick() << QByteArray();
    QTest::newRow("zero-width only")
        << std::optional<QString>(QStringLiteral("\u200B")) << textShowsNothing() << QByteArray();
    QTest::newRow("half of a surrogate pair")
        << std::optional<QString>(QStringLiteral("A") + QChar(0xD800)) << textNotStorable()
        << QByteArray();
}

void TestPlacement::editPlacedText()
{
    QFETCH(std::optional<QString>, input);
    QFETCH(QString, message);
    QFETCH(QByteArray, hint);
    EditorCore f;
    f.messages.inputAnswers = {QStringLiteral("Hi")};
    QVERIFY(f.placeAt(QStringLiteral("img23"), QPoint(0, 0)));
    f.messages.inputAnswers = {QStringLiteral("HELLO")};
    PageItem* text = f.placeAt(QStringLiteral("txt230"), QPoint(100, 200));
    QVERIFY(text);
    // Read back from the item, since placing may have moved it from the requested point.
    const QPoint placedAt = text->pos();
    const QImage placedPicture = text->picture;
    // Another item selected: the double-click selects the text it edits.
    f.click(f.visiblePoint(*f.page().items().front()));
    // Counted after the two placements, so the comparison below sees only what the edit adds.
    const int steps = f.document().undoStack().count();
    // Placing HELLO has already recorded a prompt, which would otherwise show up in the list
    // checked below.
    f.messages.clear();
    f.messages.inputAnswers = {input};

    f.doubleClickAt(text->pos());

    // An edit offers the current text as the starting value, recorded as a third part after the
    // prompt.
    QCOMPARE(f.messages.texts(RecordingMessages::TextInput),
             QStringList(freeTextCaption() + '|' + freeTextPrompt() + "|HELLO"));
    QCOMPARE(f.messages.texts(RecordingMessages::Error),
             message.isEmpty() ? QStringList() : QStringList(message));
    // The edit changes the existing item in place: the pointer, the name and the number of items
    // stay the same, even when the new text is refused.
    QCOMPARE(f.page().selected(), text);
    QCOMPARE(f.page().find(QStringLiteral("VT01")), text);
    QCOMPARE(f.page().items().size(), std::size_t(2));
    if (hint.isEmpty()) {
        QCOMPARE(f.document().undoStack().count(), steps);
        QCOMPARE(text->hint, QByteArray("230050HELLO"));
        QCOMPARE(text->pos(), placedAt);
        return;
    }
    QCOMPARE(f.document().undoStack().count(), steps + 1);
    // The step is named after the text before the edit, not the new one.
    QCOMPARE(f.document().undoStack().undoText(), QStringLiteral("Edit Text \u201cHELLO\u201d"));
    QCOMPARE(text->hint, hint);
    QVERIFY(text->picture != placedPicture);
    QCOMPARE(text->top, placedAt.y());
    // The left edge moves only as far as the new width demands: at x = 100, a text 120 wide stays,
    // and one 150 wide moves to 90.
    QCOMPARE(text->left, qMin(placedAt.x(), 240 - text->width()));

    // One undo must bring back hint, position and picture together on the same item, since the
    // pointer is still used afterwards.
    f.editor().undo();
    QCOMPARE(f.page().find(QStringLiteral("VT01")), text);
    QCOMPARE(text->hint, QByteArray("230050HELLO"));
    QCOMPARE(text->pos(), placedAt);
    QCOMPARE(text->picture, placedPicture);
    f.editor().redo();
    QCOMPARE(text->hint, hint);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
