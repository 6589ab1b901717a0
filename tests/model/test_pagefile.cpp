// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/definitions.h"
#include "model/items.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "render/itemfactory.h"
#include "render/pageloader.h"
#include "support/recordingmessages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace vyx;
using vyx::test::RecordingMessages;

namespace {

// Goes through quint8 so that values from 128 to 255 can be written as plain numbers whether or
// not char is signed.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int v : values)
        result.append(char(quint8(v)));
    return result;
}

// FF is the empty byte, so this gives unused space of any length.
QByteArray filled(int count)
{
    return QByteArray(count, char(0xFF));
}

// A refused item marks the test as failed, but QVERIFY leaves only this helper and the caller goes
// on with the page it has.
void addNumeric(Page& page, int id, QPoint at, FieldAttributes a)
{
    QVERIFY(page.addItem(makeNumericItem(id, a, at)));
}

// Leaving the size out passes an invalid QSize, for items whose size the test does not choose.
void addGraphic(Page& page, int id, int option, QPoint at, QSize size = {})
{
    QVERIFY(page.addItem(makeGraphicItem(findInstrugraph(id, option), size, at)));
}

// A page file whose digest is right, whatever its page bytes say.
QByteArray withDigest(QByteArray page)
{
    return page + pageDigest(page);
}

// One line per item in stacking order, with all that is compared or counted after loading.
QStringList itemSummary(const Page& page)
{
    QStringList result;
    for (const auto& item : page.items()) {
        result << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                      .arg(item->name())
                      .arg(item->tag)
                      .arg(item->left)
                      .arg(item->top)
                      .arg(item->width())
                      .arg(item->height())
                      .arg(QString::fromUtf8(item->hint));
    }
    return result;
}

// A page with one item of every kind the file distinguishes.
void fillSamplePage(Page& page)
{
    addNumeric(page, DIS_VARIO, {10, 276}, {6, 4, 0, 2, 2});
    addNumeric(page, DIS_RTC, {0, 0}, {6, 8, 1, 1, 1});
    addNumeric(page, DIS_ALT1, {100, 50}, {3, 4, 0, 0, 0});
    addGraphic(page, DIS_BUSSOLA_RULLO, 1, {0, 120});
    addGraphic(page, DIS_HSI, 0, {0, 0});
    addGraphic(page, DIS_MAPPA, 0, {0, 100}, {168, 120});
    addGraphic(page, DIS_THERMAL_ASSIST, 0, {150, 200}, {84, 84});
    QVERIFY(page.addItem(makeTextItem(1, 3, "AB", {5, 7})));
    QVERIFY(page.addItem(makeTextItem(2, 0, "Vyx \xc3\xa9t\xc3\xa9", {30, 290})));
}

} // namespace

// Checks the page format in both directions: EncodePageFile and DecodePageFile work on bytes in
// memory, writePageFile and openPageFile add the file around them. A page is 4096 bytes cut into
// records of 28, followed by a 16-byte digest. The field with a given id sits at id x 28, text
// number n at 2800 + (n - 1) x 28, and unused bytes are FF. Expected records are written out byte
// by byte, so a change of layout made to writer and reader alike still fails.
class TestPageFile : public QObject
{
    Q_OBJECT
private slots:
    void emptyPage();
    void recordLayout_data();
    void recordLayout();
    void roundTrip();
    void textsMoveToTheLowestRecords();
    void anyChangedByteIsCorruption_data();
    void anyChangedByteIsCorruption();
    void refusedFiles_data();
    void refusedFiles();
    void unknownRecordsAreSkipped_data();
    void unknownRecordsAreSkipped();
    void readErrorLeavesPageAlone();
    void arbitraryBytesNeverCrash();
    void writeReplacesFileOrReportsError();
    void positionsAndSizesTheRecordCannotHold_data();
    void positionsAndSizesTheRecordCannotHold();
};

void TestPageFile::emptyPage()
{
    Page page;
    const QByteArray stream = EncodePageFile(page);
    QCOMPARE(stream.size(), PAGE_FILE_BYTES);
    QCOMPARE(stream.left(PAGE_BYTES), filled(PAGE_BYTES));
    // The digest is the MD5 of the page written as uppercase hex, not of the raw bytes: 4096 bytes
    // of FF become 8192 times the letter F.
    QCOMPARE(stream.right(DIGEST_BYTES),
             QCryptographicHash::hash(QByteArray(8192, 'F'), QCryptographicHash::Md5));
}

void TestPageFile::recordLayout_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("record");
    // 23 x 28 = 644. The y of 300 is stored low byte first, 1 x 256 + 44. Eight bytes are used and
    // 20 stay empty.
    QTest::newRow("variometer") << "vario" << 644 << bytes({10, 44, 1, 6, 4, 0, 2, 2}) + filled(20);
    // 15 x 28 = 420. The map was added as 168 wide and 120 high, and the record holds the height
    // first.
    QTest::newRow("map") << "map" << 420
                         << bytes({0, 100, 0, 0, 120, 168, 0, 0, 0, 0}) + filled(18);
    // 3 x 28 = 84. The fourth byte is the option, 1. The item is added at x 7, but the record
    // holds the catalog's 42.
    QTest::newRow("narrow compass")
        << "compass" << 84 << bytes({42, 120, 0, 1, 0, 0, 0, 0}) + filled(20);
    // Texts start at 2800. After x 5 and y 7 come size 1, colour 3 and the length 2 between two
    // bytes of 255; 65 and 66 are "AB".
    QTest::newRow("text") << "text" << 2800
                          << bytes({5, 7, 0, 1, 3, 255, 2, 255, 65, 66}) + filled(18);
}

void TestPageFile::recordLayout()
{
    QFETCH(QString, item);
    QFETCH(int, offset);
    QFETCH(QByteArray, record);
    Page page;
    if (item == "vario")
        addNumeric(page, DIS_VARIO, {10, 300}, {6, 4, 0, 2, 2});
    else if (item == "map")
        addGraphic(page, DIS_MAPPA, 0, {0, 100}, {168, 120});
    else if (item == "compass")
        addGraphic(page, DIS_BUSSOLA_RULLO, 1, {7, 120}); // x is fixed at 42
    else
        QVERIFY(page.addItem(makeTextItem(1, 3, "AB", {5, 7})));

    const QByteArray stream = EncodePageFile(page);
    QCOMPARE(stream.mid(offset, RECORD_BYTES), record);
    // Nothing else is written.
    QByteArray rest = stream.left(PAGE_BYTES);
    // Blanks the record already checked with as many empty bytes, so one comparison covers the
    // rest of the page.
    rest.replace(offset, RECORD_BYTES, filled(RECORD_BYTES));
    QCOMPARE(rest, filled(PAGE_BYTES));
}

void TestPageFile::roundTrip()
{
    Page page;
    fillSamplePage(page);
    const QByteArray saved = EncodePageFile(page);

    RecordingMessages messages;
    Page loaded;
    DecodePageFile(saved, loaded, messages);
    // A page this program wrote must load without a single message, not even about a skipped
    // record.
    QVERIFY2(messages.entries.isEmpty(), qPrintable(messages.texts().join('\n')));
    QCOMPARE(EncodePageFile(loaded), saved);

    // Items come back by ascending id, then texts, the last one selected.
    QCOMPARE(itemSummary(loaded).size(), 9);
    // The variometer was added first, but records are read in the order of their ids, so id 3
    // comes first and stacking order is not kept.
    QCOMPARE(loaded.items().front()->tag, qint64(DIS_BUSSOLA_RULLO));
    // Added at x 0; the catalog's fixed 42 was applied and has come back from the file.
    QCOMPARE(loaded.items().front()->left, 42);
    QCOMPARE(loaded.find("VF03")->hint, QByteArray("0"));
    // Fields are numbered as they are read: ids 3, 6 and 15 take VF01, VF02 and VF03.
    QCOMPARE(loaded.find("VF03")->tag, qint64(DIS_MAPPA));
    QCOMPARE(loaded.find("VF03")->picture.size(), QSize(168, 120));
    QCOMPARE(loaded.selected(), loaded.find("VT02"));
    QCOMPARE(loaded.find("VT02")->text(), QByteArray("Vyx \xc3\xa9t\xc3\xa9"));
    QVERIFY(loaded.isModified()); // "Open" clears it after decoding
}

void TestPageFile::textsMoveToTheLowestRecords()
{
    Page page;
    QVERIFY(page.addItem(makeTextItem(0, 0, "lone", {1, 2}), 4));
    const QByteArray saved = EncodePageFile(page);
    // The number chooses the record when saving: 2800 + 3 x 28 = 2884 for number 4.
    QCOMPARE(saved.mid(textRecordOffset(4), 2), bytes({1, 2}));

    RecordingMessages messages;
    Page loaded;
    DecodePageFile(saved, loaded, messages);
    QCOMPARE(itemSummary(loaded).size(), 1);
    // The record a text came from is not remembered; it gets the lowest free number, here 1.
    QCOMPARE(loaded.items().front()->name(), QStringLiteral("VT01"));
    const QByteArray again = EncodePageFile(loaded);
    // Content and position are unchanged and only the place in the file differs, so loading and
    // saving such a page does not give the same bytes again.
    QCOMPARE(again.mid(2800, RECORD_BYTES), saved.mid(textRecordOffset(4), RECORD_BYTES));
    QCOMPARE(again.mid(textRecordOffset(4), RECORD_BYTES), filled(RECORD_BYTES));
}

void TestPageFile::anyChangedByteIsCorruption_data()
{
    QTest::addColumn<int>("offset");
    // Taken from the first field records, a field and a text in use, the unused space at 3500 and
    // the last page byte, then the first, a middle and the last byte of the digest.
    for (const int offset : {0, 1, 644, 2800, 3500, 4095, 4096, 4103, 4111})
        QTest::addRow("byte %d", offset) << offset;
}

void TestPageFile::anyChangedByteIsCorruption()
{
    QFETCH(int, offset);
    Page page;
    fillSamplePage(page);
    QByteArray file = EncodePageFile(page);
    QVERIFY(isIntactPageFile(file));
    // Flips a single bit, the smallest change there is. In the page it alters the computed digest,
    // in the last 16 bytes the stored one.
    file[offset] = char(file[offset] ^ 0x01);
    QVERIFY(!isIntactPageFile(file));
}

void TestPageFile::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("digest only") << pageDigest(QByteArray());
    // This digest matches its content, so the size has to be checked as well. The same holds for
    // the rows with no page bytes, one byte too few and 70000 bytes.
    QTest::newRow("short with matching digest") << withDigest(filled(100));
    QTest::newRow("one byte short") << withDigest(filled(PAGE_BYTES - 1));
    QTest::newRow("text file") << QByteArray("not a page file\n");
    QTest::newRow("over 64 KiB") << withDigest(filled(70000));
}

void TestPageFile::refusedFiles()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.dat");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closed here so that the content has left the buffer before openPageFile reads the path.
    file.close();

    Page page;
    addNumeric(page, DIS_VARIO, {0, 0}, {6, 4, 0, 2, 2});
    page.setModified(true);
    // Starts with content so that the check at the end can show it being emptied. A file that
    // cannot be read at all leaves it as it was, see readErrorLeavesPageAlone().
    QByteArray stream("stale");
    RecordingMessages messages;
    const LoadResult result = openPageFile(path, page, stream, messages);
    QCOMPARE(result.status, LoadStatus::Corrupted);
    // The message names the file; the page on screen is kept as it was.
    QCOMPARE(messages.texts(RecordingMessages::Error),
             QStringList{PAGE_FILE_CORRUPTED + QLatin1Char('\n') + path});
    QCOMPARE(page.items().size(), std::size_t(1));
    QVERIFY(page.isModified());
    QVERIFY(stream.isEmpty());
}

void TestPageFile::unknownRecordsAreSkipped_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("message");
    // A gap among the catalog's ids, while 64 in the next row lies above those in use. Both
    // records are read and reported, not passed over in silence.
    QTest::newRow("id 16") << fieldRecordOffset(16) << bytes({0, 0, 0, 6, 4, 0, 2, 2})
                           << "Definition: 16 not found in definition unit.";
    QTest::newRow("id 64") << fieldRecordOffset(64) << bytes({0, 0, 0, 6, 4, 0, 2, 2})
                           << "Definition: 64 not found in definition unit.";
    // The fourth byte holds the option, so this asks for compass 3 with option 2.
    QTest::newRow("compass option 2") << fieldRecordOffset(3) << bytes({0, 0, 0, 2, 0, 0, 0, 0})
                                      << "Definition: 3 option: 2 not found in definition unit.";
    // 12 does not fit the single digit an attribute has. The id itself is known, so the message
    // gives the offset 23 x 28 = 644.
    QTest::newRow("attribute not a digit")
        << fieldRecordOffset(23) << bytes({0, 0, 0, 12, 4, 0, 2, 2})
        << "Page file record at offset 644 cannot be shown; it was skipped.";
    // 2828 is the second text record. A record has 28 - 8 = 20 bytes for text, so a length of 21
    // would run into the next one.
    QTest::newRow("text of 21 bytes")
        << 2828 << bytes({0, 0, 0, 0, 0, 255, 21, 255}) + QByteArray(20, 'A')
        << "Page file record at offset 2828 cannot be shown; it was skipped.";
    QTest::newRow("text of 0 bytes")
        << 2828 << bytes({0, 0, 0, 0, 0, 255, 0, 255})
        << "Page file record at offset 2828 cannot be shown; it was skipped.";
}

void TestPageFile::unknownRecordsAreSkipped()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, record);
    QFETCH(QString, message);
    Page page;
    addNumeric(page, DIS_GS, {10, 10}, {6, 4, 0, 2, 2});
    QVERIFY(page.addItem(makeTextItem(0, 0, "kept", {0, 300})));
    // The old digest is cut off here and a new one made after the change, so the file is intact
    // and only the record is odd.
    QByteArray stream = EncodePageFile(page).left(PAGE_BYTES);
    stream.replace(offset, record.size(), record);

    RecordingMessages messages;
    Page loaded;
    DecodePageFile(withDigest(stream), loaded, messages);
    // One message for one bad record. The good field and text must load regardless, so skipping
    // may not end the reading.
    QCOMPARE(messages.texts(), QStringList{message});
    QVERIFY(loaded.find("VF01"));
    QCOMPARE(loaded.find("VF01")->tag, qint64(DIS_GS));
    QCOMPARE(loaded.find("VT01")->text(), QByteArray("kept"));
    QCOMPARE(loaded.items().size(), std::size_t(2));
}

void TestPageFile::readErrorLeavesPageAlone()
{
    Page page;
    addNumeric(page, DIS_VARIO, {0, 0}, {6, 4, 0, 2, 2});
    page.setModified(true);
    QByteArray stream("previous");
    RecordingMessages messages;
    const LoadResult result = openPageFile("/nonexistent/page.dat", page, stream, messages);
    QCOMPARE(result.status, LoadStatus::ReadError);
    QCOMPARE(messages.texts(RecordingMessages::Error).size(), 1);
    // The first part of the message depends on the system, so only the path after the line break
    // is compared.
    QVERIFY(messages.texts(RecordingMessages::Error).first().endsWith("\n/nonexistent/page.dat"));
    QCOMPARE(page.items().size(), std::size_t(1));
    QVERIFY(page.isModified());
    // With nothing read, the caller keeps the bytes of the page still on screen.
    QCOMPARE(stream, QByteArray("previous"));
}

void TestPageFile::arbitraryBytesNeverCrash()
{
    // Random records behind a correct digest: every load ends cleanly within
    // the page's limits and what loads saves back without complaint.
    QRandomGenerator random(20261215);
    for (int round = 0; round < 300; ++round) {
        QByteArray page = filled(PAGE_BYTES);
        const int records = int(random.bounded(1, 60));
        for (int i = 0; i < records; ++i) {
            // 4096 / 28 gives 146 whole records, so offsets run from 0 to 145 x 28 = 4060. The
            // last 8 bytes of the page belong to no whole record.
            const int offset = int(random.bounded(PAGE_BYTES / RECORD_BYTES)) * RECORD_BYTES;
            for (int b = 0; b < RECORD_BYTES && offset + b < PAGE_BYTES; ++b)
                page[offset + b] = char(random.bounded(256));
            page[offset] = char(random.bounded(240)); // mostly non-empty
        }
        RecordingMessages messages;
        Page loaded;
        DecodePageFile(withDigest(page), loaded, messages);
        QVERIFY(loaded.count(ItemKind::Text) <= MAX_TEXT_ITEMS);
        QVERIFY(loaded.count(ItemKind::Field) <= 62);
        // Saving must work for whatever was accepted, so loading may not let in an item the record
        // cannot hold.
        QCOMPARE(EncodePageFile(loaded).size(), PAGE_FILE_BYTES);
    }
}

void TestPageFile::writeReplacesFileOrReportsError()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.dat");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();

    Page page;
    fillSamplePage(page);
    QByteArray stream;
    QString error;
    QVERIFY(writePageFile(path, page, stream, &error));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), EncodePageFile(page));
    // The caller gets the bytes that went into the file.
    QCOMPARE(stream, EncodePageFile(page));

    // The directory does not exist, so no file can be created there; the reason has to come back
    // in error.
    QVERIFY(!writePageFile(dir.filePath("missing/page.dat"), page, stream, &error));
    QVERIFY(!error.isEmpty());
}

void TestPageFile::positionsAndSizesTheRecordCannotHold_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("writable");

    QTest::newRow("Left 0, Top 0") << int(DIS_VARIO) << QPoint(0, 0) << QSize() << true;
    // The largest values a record can hold: an x from 240 up marks it as empty, and y has two
    // bytes.
    QTest::newRow("Left 239, Top 65535") << int(DIS_VARIO) << QPoint(239, 65535) << QSize() << true;
    // Stored in one byte, -20 would become 256 - 20 = 236, a valid x, and the item would move
    // without any sign of it.
    QTest::newRow("Left -20 would wrap to 236")
        << int(DIS_VARIO) << QPoint(-20, 10) << QSize() << false;
    QTest::newRow("Left 240 would read back as empty")
        << int(DIS_VARIO) << QPoint(240, 10) << QSize() << false;
    QTest::newRow("Left 300") << int(DIS_VARIO) << QPoint(300, 10) << QSize() << false;
    QTest::newRow("Top -1") << int(DIS_VARIO) << QPoint(10, -1) << QSize() << false;
    // One past what two bytes hold; it would be stored as 0.
    QTest::newRow("Top 65536") << int(DIS_VARIO) << QPoint(10, 65536) << QSize() << false;
    QTest::newRow("map at its maximum")
        << int(DIS_MAPPA) << QPoint(0, 0) << QSize(240, 240) << true;
    // A size has one byte as well: 300 would come back as 300 - 256 = 44.
    QTest::newRow("map wider than its maximum")
        << int(DIS_MAPPA) << QPoint(0, 0) << QSize(300, 168) << false;
    QTest::newRow("thermal assist higher than its maximum")
        << int(DIS_THERMAL_ASSIST) << QPoint(0, 0) << QSize(84, 129) << false;
}

void TestPageFile::positionsAndSizesTheRecordCannotHold()
{
    QFETCH(int, id);
    QFETCH(QPoint, at);
    QFETCH(QSize, size);
    QFETCH(bool, writable);
    Page page;
    // Rows without a size carry an invalid QSize, which selects a numeric item here.
    PageItem* item =
        size.isValid()
            ? page.addItem(makeGraphicItem(findInstrugraph(id, 0), size, {0, 0}))
            : page.addItem(makeNumericItem(id, defaultAttributes(findInstrument(id)), {0, 0}));
    QVERIFY(item);
    // Where an edit would leave it, past what placing and loading allow.
    item->left = at.x();
    item->top = at.y();

    QTemporaryDir dir;
    const QString path = dir.filePath("page.dat");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    QByteArray stream;
    QString error;

    QCOMPARE(writePageFile(path, page, stream, &error), writable);
    // The check on the page and the actual write must agree: no fault exactly when the page can be
    // written.
    QCOMPARE(encodingFault(page).isEmpty(), writable);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (!writable) {
        QVERIFY2(error.startsWith(item->name()), qPrintable(error));
        // The old file is intact, so the page has to be checked before the file is touched.
        QCOMPARE(file.readAll(), QByteArray("old content"));
        return;
    }
    // What is written is the place shown.
    const QByteArray written = file.readAll();
    const int offset = fieldRecordOffset(id);
    QCOMPARE(quint8(written[offset]), quint8(at.x()));
    // Puts y together from its low and high byte: 255 and 255 give 255 + 255 x 256 = 65535.
    QCOMPARE(quint8(written[offset + 1]) | (quint8(written[offset + 2]) << 8), at.y());
}

QTEST_MAIN(TestPageFile)
#include "test_pagefile.moc"
