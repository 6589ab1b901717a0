// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pagefile.h"

#include "model/definitions.h"
#include "model/hextext.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/savetarget.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <optional>

namespace vyx {

// Translates between a page and its binary file: fixed 28-byte records for fields and free texts,
// followed by a digest. Writing checks that every item fits its record, fills a blank stream,
// places each item at the offset given by its id or number, appends the digest and replaces the
// file. Reading is split into steps: readPageFile only fetches the bytes, the digest functions
// judge them, and readPageRecords turns them into records, leaving out with a message those it
// cannot use. Callers run the steps in that order themselves.
const QString PAGE_FILE_CORRUPTED =
    QStringLiteral(QT_TRANSLATE_NOOP("PageFile", "Error on page file load. Page file corrupted"));

namespace {

// Writes bytes one after the other from an offset, as into a stream.
class RecordWriter
{
public:
    // Keeps a reference to the caller's array and overwrites bytes in place, so the array must
    // outlive the writer and already be long enough.
    RecordWriter(QByteArray& data, int offset) : m_data(data), m_pos(offset) {}
    void byte(int value) { m_data[m_pos++] = char(quint8(value)); }
    // Low byte first: 300 is written as 44, then 1, and RawRecord puts it together again the same
    // way.
    void word(int value)
    {
        byte(value & 0xFF);
        byte((value >> 8) & 0xFF);
    }

private:
    QByteArray& m_data;
    int m_pos;
};

int digitValue(char c)
{
    return quint8(c) - '0';
}

void encodeField(QByteArray& page, const PageItem& item)
{
    // The tag picks the record, so one outside 0 to 99 has no place in the stream and is not
    // written.
    if (item.tag < 0 || item.tag >= FIELD_RECORDS)
        return;
    RecordWriter out(page, fieldRecordOffset(int(item.tag)));
    out.byte(item.left);
    out.word(item.top);
    // These two instruments can be resized, so their attribute bytes carry a 0, the height and the
    // width in place of digits. The size comes from the picture.
    if (item.tag == DIS_MAPPA || item.tag == DIS_THERMAL_ASSIST) {
        out.byte(0);
        out.byte(item.height());
        out.byte(item.width());
    } else {
        for (const char c : item.hint.left(5))
            out.byte(digitValue(c));
    }
    // Fills up short attribute strings with zeros: the one-digit "3" of a graphic becomes 3, 0, 0,
    // 0, 0. Bytes after these keep the 255 of the blank stream.
    for (qsizetype n = item.hint.size(); n < 5; ++n)
        out.byte(0);
}

void encodeText(QByteArray& page, const PageItem& item)
{
    const QByteArray& hint = item.hint;
    // The six leading characters are indexed below without further checks, and the number must
    // name one of the twenty text records.
    if (hint.size() < 6 || item.number < 1 || item.number > MAX_TEXT_ITEMS)
        return;
    // A reserved 0 is stored as 255, which RawRecord reads back as 0, so the value survives a save
    // and a load.
    const auto reserved = [](int value) { return value == 0 ? EMPTY_BYTE : value; };
    RecordWriter out(page, textRecordOffset(item.number));
    out.byte(item.left);
    out.word(item.top);
    out.byte(digitValue(hint[0]));
    out.byte(digitValue(hint[1]));
    out.byte(reserved(digitValue(hint[2])));
    // The length is two decimal digits in the string but one byte in the record: "03" becomes 3.
    out.byte(hint.mid(3, 2).toInt());
    out.byte(reserved(digitValue(hint[5])));
    // Eight bytes come before the text, so twenty more fill the 28-byte record exactly. Without
    // the cut, a longer text would run into the next record.
    for (const char c : hint.mid(6, MAX_TEXT_BYTES))
        out.byte(quint8(c));
}

// One 28-byte record as read: 255 in the attribute bytes reads as 0.
struct RawRecord
{
    int x = 0;
    int y = 0;
    int b[8] = {}; // b[3] .. b[7] used
    QByteArrayView bytes;

    // The view must cover a whole record and is not copied, so the stream has to outlive this
    // object.
    explicit RawRecord(QByteArrayView record) : bytes(record)
    {
        x = quint8(record[0]);
        y = quint8(record[1]) | (quint8(record[2]) << 8);
        for (int i = 3; i <= 7; ++i) {
            const int value = quint8(record[i]);
            b[i] = value == EMPTY_BYTE ? 0 : value;
        }
    }
    // A left edge of 240 or more is off the page. This also covers blank records, whose first byte
    // is 255.
    bool empty() const { return x >= MAXX; }
};

QString skippedRecordText(int offset)
{
    return QCoreApplication::translate(
               "PageFile", "Page file record at offset %1 cannot be shown; it was skipped.")
        .arg(offset);
}

std::optional<FieldRecord> readField(int id, const RawRecord& r, Messages& messages)
{
    FieldRecord field;
    field.id = id;
    field.graphic = InstrumentIsGraphic(quint8(id));
    for (int i = 0; i < 5; ++i)
        field.attribute[i] = r.b[3 + i];
    if (field.graphic) {
        // Byte 3 of a graphic's record is its option digit, and id and option together choose the
        // catalog row.
        field.row = AScanFG(INSTRUGRAPH, id, QString::number(r.b[3]), messages);
        if (field.row < 0)
            return std::nullopt;
        const TInstrugraph& row = INSTRUGRAPH[std::size_t(field.row)];
        // An axis that the catalog fixes overrides the stored position; only a free axis takes the
        // value from the file.
        field.x = row.POSX != FREE_POS ? row.POSX : r.x;
        field.y = row.POSY != FREE_POS ? row.POSY : r.y;
        // Returns before the digit check below, since a resizable graphic keeps its height and
        // width in these bytes and they may well exceed 9.
        return field;
    }
    field.row = AScan(INSTRUMENTS, id, messages);
    if (field.row < 0)
        return std::nullopt;
    // Each attribute is one digit of the attribute string; a larger value could
    // not be saved back unchanged.
    for (const int value : field.attribute) {
        if (value > 9) {
            messages.information(skippedRecordText(fieldRecordOffset(id)));
            return std::nullopt;
        }
    }
    field.x = r.x;
    field.y = r.y;
    return field;
}

std::optional<TextRecord> readText(int offset, const RawRecord& r, Messages& messages)
{
    // The limit of 20 also keeps the slice below inside the record, as 8 + 20 is 28.
    const int length = r.b[6];
    const bool representable = r.b[3] <= 9 && r.b[4] <= 9 && r.b[5] <= 9 && r.b[7] <= 9 &&
                               length >= 1 && length <= MAX_TEXT_BYTES;
    if (!representable) {
        messages.information(skippedRecordText(offset));
        return std::nullopt;
    }
    TextRecord text;
    // Offset 2800 gives (2800 - 2772) / 28 = 1, the first text; 2856 gives 3.
    text.number = (offset - textRecordOffset(0)) / RECORD_BYTES;
    text.x = r.x;
    text.y = r.y;
    text.sizeClass = r.b[3];
    text.colour = r.b[4];
    text.reserved3 = r.b[5];
    text.reserved6 = r.b[7];
    // Copied out, so the text does not depend on the stream's lifetime.
    text.text = r.bytes.sliced(8, length).toByteArray();
    return text;
}

} // namespace

QByteArray pageDigest(QByteArrayView pageBytes)
{
    return QCryptographicHash::hash(StreamToTextHex(pageBytes), QCryptographicHash::Md5);
}

bool digestMatches(QByteArrayView file)
{
    // Without this the length passed to first() would be negative.
    if (file.size() < DIGEST_BYTES)
        return false;
    return pageDigest(file.first(file.size() - DIGEST_BYTES)) == file.last(DIGEST_BYTES);
}

bool isIntactPageFile(QByteArrayView file)
{
    // Longer files pass as well, as long as their last 16 bytes match everything before them.
    return file.size() >= PAGE_FILE_BYTES && digestMatches(file);
}

QString encodingFault(const Page& page)
{
    // Left has one byte in the record and Top has two, which sets the upper bound for Top.
    for (const auto& item : page.items()) {
        // Left 240 and above reads back as an empty record.
        if (item->left < 0 || item->left >= MAXX || item->top < 0 || item->top > 0xFFFF)
            return QStringLiteral("%1 at Left %2, Top %3 lies outside the page and cannot be "
                                  "written.")
                .arg(item->name())
                .arg(item->left)
                .arg(item->top);
        if (item->kind != ItemKind::Field ||
            (item->tag != DIS_MAPPA && item->tag != DIS_THERMAL_ASSIST))
            continue;
        const int row = findInstrugraph(int(item->tag), 0);
        // Height and width take one byte each, so 255 is the limit when the catalog has no row for
        // option 0.
        const int maxW = row < 0 ? 255 : INSTRUGRAPH[std::size_t(row)].MAXW;
        const int maxH = row < 0 ? 255 : INSTRUGRAPH[std::size_t(row)].MAXH;
        if (item->width() < 1 || item->width() > maxW || item->height() < 1 ||
            item->height() > maxH)
            return QStringLiteral("%1 is %2 x %3, outside its size limits, and cannot be "
                                  "written.")
                .arg(item->name())
                .arg(item->width())
                .arg(item->height());
    }
    return {};
}

QByteArray EncodePageFile(const Page& page)
{
    // Starting from 255 everywhere makes each record that no item writes read back as empty.
    QByteArray stream(PAGE_BYTES, char(EMPTY_BYTE));
    for (const auto& item : page.items()) {
        if (item->kind == ItemKind::Field)
            encodeField(stream, *item);
        else
            encodeText(stream, *item);
    }
    // The digest covers the 4096 page bytes and must come last, after all items are written.
    stream += pageDigest(stream);
    return stream;
}

PageRecords readPageRecords(QByteArrayView stream, Messages& messages)
{
    PageRecords records;
    // Cuts off the digest and anything after the page. A shorter stream is allowed and yields the
    // whole records it has.
    const QByteArrayView data = stream.first(qMin<qsizetype>(stream.size(), PAGE_BYTES));
    for (int id = 0; id < FIELD_RECORDS; ++id) {
        const int offset = fieldRecordOffset(id);
        if (offset + RECORD_BYTES > data.size())
            break;
        const RawRecord raw(data.sliced(offset, RECORD_BYTES));
        if (raw.empty())
            continue;
        if (auto field = readField(id, raw, messages))
            records.fields.push_back(*field);
    }
    // The filler reads as empty records; only whole records inside the page count.
    for (int offset = TEXT_AREA_OFFSET; offset + RECORD_BYTES <= data.size();
         offset += RECORD_BYTES) {
        const RawRecord raw(data.sliced(offset, RECORD_BYTES));
        if (raw.empty())
            continue;
        // Counts only texts that were accepted: empty or unusable records do not use up the twenty
        // places.
        if (int(records.texts.size()) == MAX_TEXT_ITEMS) {
            messages.information(QCoreApplication::translate(
                                     "PageFile", "The page file holds more than %1 free texts; "
                                                 "the others were skipped.")
                                     .arg(MAX_TEXT_ITEMS));
            break;
        }
        if (auto text = readText(offset, raw, messages))
            records.texts.push_back(*text);
    }
    return records;
}

LoadResult readPageFile(const QString& path, QByteArray& data, PageSource source)
{
    QFile file(path);
    if (source == PageSource::RegularFileOnly) {
        QString error;
        if (!openRegularFile(file, &error)) {
            // A line of its own, as the system's reasons are.
            if (!error.isEmpty())
                error[0] = error[0].toUpper();
            return {LoadStatus::ReadError, error};
        }
    } else if (!file.open(QIODevice::ReadOnly)) {
        return {LoadStatus::ReadError, file.errorString()};
    }
    if (file.size() > MAX_PAGE_FILE_BYTES)
        return {LoadStatus::Corrupted, {}};
    // Asks for one byte more than allowed. A pipe does not report its size beforehand, so only
    // that extra byte shows that the input is too long.
    data = file.read(MAX_PAGE_FILE_BYTES + 1);
    if (file.error() != QFileDevice::NoError)
        return {LoadStatus::ReadError, file.errorString()};
    if (data.size() > MAX_PAGE_FILE_BYTES)
        return {LoadStatus::Corrupted, {}};
    // Loaded here means only that the bytes were read; the digest has not been checked.
    return {};
}

bool writePageFile(const QString& path, const Page& page, QByteArray& pageStream, QString* error)
{
    // Must come before encoding. On a fault, `pageStream` keeps its former content and the file is
    // not touched.
    if (const QString fault = encodingFault(page); !fault.isEmpty()) {
        if (error)
            *error = fault;
        return false;
    }
    pageStream = EncodePageFile(page);
    // By now `pageStream` holds the new bytes even if replacing the file fails, so callers must go
    // by the return value.
    return replaceFile(path, pageStream, error);
}

} // namespace vyx
