// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/itemcopy.h"
#include "editorcore.h"
#include "model/definitions.h"
#include "model/items.h"
#include "model/pagefile.h"
#include "render/itemfactory.h"
#include "support/testenv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace vyx;
using namespace vyx::test;

// Carries a copied item from one page file to another, and gives the paste command clipboard data
// it has to refuse. For the first, sourceItem() builds an item, pageFile() writes it out, and the
// editor opens that file, copies, opens a second file and pastes; the result is compared with a
// second build of the same item. For the second, raw bytes go on the clipboard and one error and
// an untouched page are expected. The clipboard belongs to the whole application, so each run
// fills it before pasting.
class TestCopyPaste : public QObject
{
    Q_OBJECT
private slots:
    void acrossAnOpen_data();
    void acrossAnOpen();
    void foreignDataIsRefused_data();
    void foreignDataIsRefused();
};

namespace {

// Passed through the test table as an int and cast back, which spares a metatype declaration.
enum Source
{
    RoundedBigVariometer,
    ResizedMap,
    GreyText
};

// Called twice for a row, once for the file and once for the comparison, so the same source must
// give the same item each time.
NewItem sourceItem(Source source)
{
    switch (source) {
    case RoundedBigVariometer: {
        // Starts from the defaults and changes three of them; a paste that fell back to the
        // defaults would show in the hint.
        FieldAttributes a = defaultAttributes(findInstrument(23));
        a.font = ARIAL_BOLD_48;
        a.border = CORNICE_RND;
        a.label = LAB_TOP;
        return makeNumericItem(23, a, QPoint(30, 40));
    }
    case ResizedMap:
        return makeGraphicItem(findInstrugraph(15, 0), QSize(150, 130), QPoint(60, 90));
    case GreyText:
        return makeTextItem(1, 3, "HELLO", QPoint(12, 250));
    }
    // Reached for a number outside the enum, which the cast from int would let through.
    return {};
}

// Takes the items by value because they are moved into the page. They keep their order, so the
// first one given is the front item once the file is opened.
QString pageFile(const QTemporaryDir& dir, const QString& name, std::vector<NewItem> items)
{
    Page page;
    for (NewItem& item : items)
        page.addItem(std::move(item));
    const QString path = dir.filePath(name);
    writeFileBytes(path, EncodePageFile(page));
    return path;
}

} // namespace

void TestCopyPaste::acrossAnOpen_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("targetHasIt"); // the open page already has that instrument
    // An empty name marks a row where the paste must be refused.
    QTest::addColumn<QString>("pastedName");
    QTest::addColumn<QString>("undoText");

    // The target page has one field and one text of its own, so the pasted item is the second of
    // its kind: VF02 for a field or a map, VT02 for a text.
    QTest::newRow("field with its attributes") << int(RoundedBigVariometer) << false << "VF02"
                                               << "Paste Variometer";
    QTest::newRow("map with its size") << int(ResizedMap) << false << "VF02"
                                       << "Paste Map";
    QTest::newRow("free text") << int(GreyText) << false << "VT02"
                               << "Paste Text \u201cHELLO\u201d";
    QTest::newRow("second variometer") << int(RoundedBigVariometer) << true << ""
                                       << "";
}

void TestCopyPaste::acrossAnOpen()
{
    QFETCH(int, source);
    QFETCH(bool, targetHasIt);
    QFETCH(QString, pastedName);
    QFETCH(QString, undoText);
    QTemporaryDir dir;
    const NewItem original = sourceItem(Source(source));
    const QString a = pageFile(dir, "a.dat", {sourceItem(Source(source))});
    // The other page holds a field and a text of its own, and maybe the same
    // instrument elsewhere.
    std::vector<NewItem> others;
    // Added first, so that it is the front item, which the refused row looks for. Instrument 23 is
    // the one copied; 8 is a different one and leaves room for it.
    others.push_back(
        targetHasIt ? makeNumericItem(23, defaultAttributes(findInstrument(23)), QPoint(100, 280))
                    : makeNumericItem(8, defaultAttributes(findInstrument(8)), QPoint(100, 280)));
    others.push_back(makeTextItem(0, 0, "ON B", QPoint(0, 0)));
    const QString b = pageFile(dir, "b.dat", std::move(others));

    EditorCore f;
    f.open(a);
    PageItem* copied = f.page().items().front().get();
    // Copying works on the selection, so the item is clicked first, at a point where it is on top.
    f.click(f.visiblePoint(*copied));
    f.editor().copySelected();
    f.open(b);
    // The page now holds the two items of b.dat, so the pointer to the copied item is not used
    // from here on.
    QCOMPARE(f.page().items().size(), std::size_t(2));
    QVERIFY(!f.modified());
    // From here the list holds only what the paste itself says.
    f.messages.clear();

    f.editor().paste();

    if (pastedName.isEmpty()) {
        // Refused in the placing words, pointing at the item already there.
        QCOMPARE(f.messages.texts(RecordingMessages::Error), QStringList(oneItemPerType()));
        QCOMPARE(f.page().items().size(), std::size_t(2));
        // The front item is the one that already uses the instrument.
        QCOMPARE(f.page().selected(), f.page().items().front().get());
        QCOMPARE(f.document().undoStack().count(), 0);
        QVERIFY(!f.modified());
        return;
    }
    QCOMPARE(f.messages.texts(), QStringList());
    QCOMPARE(f.page().items().size(), std::size_t(3));
    // A pasted item goes to the back of the list, above the others.
    PageItem* pasted = f.page().items().back().get();
    QCOMPARE(pasted->name(), pastedName);
    QCOMPARE(pasted->tag, original.tag);
    // For a field the hint holds font, border and label, so this one comparison covers the
    // attributes.
    QCOMPARE(pasted->hint, original.hint);
    QCOMPARE(pasted->pos(), original.pos);
    // For the map this shows that 150 by 130 came along, not a default size.
    QCOMPARE(pasted->picture.size(), original.picture.size());
    QCOMPARE(f.page().selected(), pasted);
    QVERIFY(f.modified());
    // Opening b.dat began an empty history, so the paste is its single step.
    QCOMPARE(f.document().undoStack().count(), 1);
    QCOMPARE(f.document().undoStack().undoText(), undoText);

    f.editor().undo();
    QCOMPARE(f.page().items().size(), std::size_t(2));
    QVERIFY(!f.modified());
    // The copy stays on the clipboard: it pastes again.
    f.editor().paste();
    // The undo must have freed the instrument as well, or this second paste would be refused as
    // one too many.
    QCOMPARE(f.page().items().size(), std::size_t(3));
}

void TestCopyPaste::foreignDataIsRefused_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("data");
    // Left empty where just the beginning of the message is checked.
    QTest::addColumn<QString>("message");

    const QString item = ITEM_MIME_TYPE;
    // A foreign type gets a message of its own; the rows below have the right type and fail on
    // their content.
    QTest::newRow("plain text") << "text/plain" << QByteArray("VF01") << nothingToPaste();
    QTest::newRow("not JSON") << item << QByteArray("{\"fields\": [")
                              << pasteRefused().arg("it is not a page record");
    QTest::newRow("no item") << item << QByteArray(R"({"fields":[],"texts":[]})")
                             << pasteRefused().arg("it holds no item");
    // 239 + 69 = 308, past the page width of 240.
    QTest::newRow("off the page")
        << item << QByteArray(R"({"fields":[{"id":23,"x":239,"y":0}]})")
        << pasteRefused().arg("field 1 (id 23): x 239 with width 69 does not lie inside the page "
                              "width 240");
    QTest::newRow("unknown instrument") << item << QByteArray(R"({"fields":[{"id":99}]})") << "";
    // The letters A to U are 21 bytes, one more than allowed.
    QTest::newRow("text too long")
        << item << QByteArray(R"({"texts":[{"x":0,"y":0,"text":"ABCDEFGHIJKLMNOPQRSTU"}]})")
        << pasteRefused().arg("text 1: the text must be 1 to 20 bytes long");
}

void TestCopyPaste::foreignDataIsRefused()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    EditorCore f;
    // setMimeData() takes ownership, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setData(type, data);
    QGuiApplication::clipboard()->setMimeData(mime);

    f.editor().paste();

    const QStringList errors = f.messages.texts(RecordingMessages::Error);
    QCOMPARE(errors.size(), 1);
    // section() cuts the message at its first percent sign, leaving the fixed words before the
    // placeholder.
    if (message.isEmpty())
        QVERIFY2(errors.first().startsWith(pasteRefused().section('%', 0, 0)),
                 qPrintable(errors.first()));
    else
        QCOMPARE(errors.first(), message);
    // A refused record leaves no part of itself on the page.
    QVERIFY(f.page().items().empty());
    QVERIFY(!f.modified());
}

// The clipboard needs a GUI application, which this macro sets up; the guiless variant would not
// do.
QTEST_MAIN(TestCopyPaste)
#include "test_copypaste.moc"
