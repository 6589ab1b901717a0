// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pagebuilder.h"

#include "model/definitions.h"
#include "model/hextext.h"
#include "model/items.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "model/pagejson.h"
#include "render/itemfactory.h"

#include <QJsonArray>
#include <QJsonValue>
#include <cmath>
#include <optional>

namespace vyx {

namespace {

// Reads one JSON item, remembering the first problem with the item's name in it.
class ItemReader
{
public:
    // Only the first problem is kept, and reading goes on after it with substitute values. Callers
    // must therefore look at error() before they use what they read.
    ItemReader(const QJsonObject& object, QString name) : m_object(object), m_name(std::move(name))
    {
    }

    void rejectUnknownKeys(const QStringList& allowedKeys)
    {
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            if (!allowedKeys.contains(it.key()))
                fail(QStringLiteral("unknown key \"%1\"").arg(it.key()));
        }
    }

    // An integer member; `fallback` when it is absent (nothing means required).
    int integer(const QString& key, std::optional<int> fallback = std::nullopt)
    {
        // An absent key reads as undefined, which a JSON null does not: null falls through to the
        // number test and is refused, even where a fallback exists.
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined()) {
            if (!fallback)
                fail(QStringLiteral("\"%1\" is missing").arg(key));
            return fallback.value_or(0);
        }
        const double number = value.toDouble(std::nan(""));
        // 3.0 passes and 3.5 does not. The limit of 1e6 either way also keeps the conversion to
        // int below in range.
        if (!value.isDouble() || number != std::floor(number) || std::abs(number) > 1e6) {
            fail(QStringLiteral("\"%1\" must be a whole number").arg(key));
            return 0;
        }
        return int(number);
    }

    void require(bool condition, const QString& problem)
    {
        if (!condition)
            fail(problem);
    }

    void fail(const QString& problem)
    {
        // The name is put in at the moment of failure, so a later rename leaves an error already
        // recorded as it was.
        if (m_error.isEmpty())
            m_error = m_name + QStringLiteral(": ") + problem;
    }

    void rename(const QString& name) { m_name = name; }
    const QJsonObject& object() const { return m_object; }
    const QString& error() const { return m_error; }

private:
    QJsonObject m_object;
    QString m_name;
    QString m_error;
};

// Position on an axis: a catalog-fixed axis takes the catalog's value, which a
// given position must repeat; a free one must at least start on the page.
int axis(ItemReader& reader, const QString& key, int fixed, int pageSize)
{
    // A free axis has no fallback, so the key is required. Only the starting edge can be tested
    // here: with a page size of 240, 239 passes and 240 fails. The far edge waits for
    // requireInsidePage, when the drawn size is known.
    if (fixed == FREE_POS) {
        const int value = reader.integer(key);
        reader.require(
            value >= 0 && value < pageSize,
            QStringLiteral("%1 %2 does not lie inside the page %3 %4")
                .arg(key)
                .arg(value)
                .arg(key == QLatin1String("x") ? QStringLiteral("width") : QStringLiteral("height"))
                .arg(pageSize));
        return value;
    }
    // Leaving the key out is the same as giving the fixed value. With a catalog value of 40, a
    // given 50 is an error rather than being silently replaced.
    const int value = reader.integer(key, fixed);
    reader.require(value == fixed,
                   QStringLiteral("\"%1\" is fixed at %2 by the catalog").arg(key).arg(fixed));
    return fixed;
}

// One digit of an attribute string: what a page file record holds for it.
int digit(ItemReader& reader, const QString& key, int fallback)
{
    const int value = reader.integer(key, fallback);
    // A value out of range is still returned; the recorded error is what keeps it from being
    // drawn.
    reader.require(value >= 0 && value <= 9, QStringLiteral("%1 must be a digit 0 .. 9").arg(key));
    return value;
}

// A text's bytes: "text" as UTF-8, or "hex" for bytes that are not UTF-8.
QByteArray textBytes(ItemReader& reader)
{
    const QJsonValue text = reader.object().value("text");
    const QJsonValue hex = reader.object().value("hex");
    if (text.isUndefined() && hex.isUndefined()) {
        reader.fail(QStringLiteral("\"text\" is missing"));
        return {};
    }
    // With both keys present the error is recorded here, and reading carries on with "text".
    reader.require(text.isUndefined() || hex.isUndefined(),
                   QStringLiteral("give either \"text\" or \"hex\", not both"));
    if (text.isUndefined()) {
        const QByteArray digits = hex.toString().toLatin1();
        QByteArray bytes;
        qsizetype pos = 0;
        // The order of the tests matters: the conversion runs only on a string that isHexText has
        // accepted. A value that is not a string gives empty digits and fails at the first test.
        reader.require(hex.isString() && isHexText(digits) && TextHexToStream(digits, bytes, pos),
                       QStringLiteral("\"hex\" must be uppercase hex text"));
        return bytes;
    }
    reader.require(text.isString(), QStringLiteral("\"text\" must be a string"));
    QByteArray bytes;
    // freeTextBytes writes its output only on success, so the bytes stay empty after a refusal.
    reader.require(freeTextBytes(text.toString(), bytes) == TextRefusal::None,
                   QStringLiteral("\"text\" holds half of a surrogate pair, which UTF-8 cannot "
                                  "carry; give the bytes as \"hex\""));
    return bytes;
}

// The builder's words for the rule every free text passes.
QString textRefusalText(TextRefusal refusal, const NewItem& made)
{
    // The caller builds this text before it knows whether it is needed, so None must be accepted
    // and gives an empty string. NotStorable never comes from freeTextRefusal; textBytes reports
    // that case itself.
    switch (refusal) {
    case TextRefusal::None:
    case TextRefusal::NotStorable:
        break;
    case TextRefusal::Empty:
    case TextRefusal::TooLong:
        return QStringLiteral("the text must be 1 to %1 bytes long").arg(MAX_TEXT_BYTES);
    case TextRefusal::TooWide:
        return QStringLiteral("the text is %1 pixels wide, wider than the page (%2)")
            .arg(made.picture.width())
            .arg(MAXX);
    case TextRefusal::ShowsNothing:
        return QStringLiteral("the text has no character that can be shown");
    }
    return {};
}

// Tests the far edges, which depend on the size of the drawn picture. On a page 240 wide, x 200
// with width 40 just fits and width 41 does not. An axis fixed by the catalog is left out, as the
// JSON has no say in it.
void requireInsidePage(ItemReader& reader, const PageItem& item, bool xFree, bool yFree)
{
    if (xFree) {
        reader.require(item.left >= 0 && item.left + item.width() <= MAXX,
                       QStringLiteral("x %1 with width %2 does not lie inside the page width %3")
                           .arg(item.left)
                           .arg(item.width())
                           .arg(MAXX));
    }
    if (yFree) {
        reader.require(item.top >= 0 && item.top + item.height() <= MAXY,
                       QStringLiteral("y %1 with height %2 does not lie inside the page height %3")
                           .arg(item.top)
                           .arg(item.height())
                           .arg(MAXY));
    }
}

// The item a JSON field asks for, drawn only once every value has passed.
std::optional<NewItem> readField(ItemReader& reader, int id, bool& xFree, bool& yFree)
{
    // The range is tested before the cast, because quint8 would wrap: id 300 would be looked up as
    // 44.
    if (id >= 0 && id <= 255 && InstrumentIsGraphic(quint8(id))) {
        const int option = reader.integer("option", 0);
        const int row = findInstrugraph(id, option);
        reader.require(row >= 0, QStringLiteral("option %1 is not in the catalog").arg(option));
        // This return has to come before the table access below, since an option not found leaves
        // a negative row.
        if (!reader.error().isEmpty())
            return std::nullopt;
        const TInstrugraph& r = INSTRUGRAPH[std::size_t(row)];
        xFree = r.POSX == FREE_POS;
        yFree = r.POSY == FREE_POS;
        const int x = axis(reader, "x", r.POSX, MAXX), y = axis(reader, "y", r.POSY, MAXY);
        int width = 0, height = 0;
        // A default width other than 0 marks a resizable row: an absent size takes the catalog's
        // default, a given one must keep to its limits. For a row of fixed size the mere presence
        // of either key is an error, whatever its value.
        if (r.DEFW != 0) {
            width = reader.integer("width", r.DEFW);
            height = reader.integer("height", r.DEFH);
            reader.require(
                width >= r.MINW && width <= r.MAXW,
                QStringLiteral("width %1 is outside %2 .. %3").arg(width).arg(r.MINW).arg(r.MAXW));
            reader.require(height >= r.MINH && height <= r.MAXH,
                           QStringLiteral("height %1 is outside %2 .. %3")
                               .arg(height)
                               .arg(r.MINH)
                               .arg(r.MAXH));
        } else {
            reader.require(!reader.object().contains("width") &&
                               !reader.object().contains("height"),
                           QStringLiteral("this instrument has a fixed size"));
        }
        if (!reader.error().isEmpty())
            return std::nullopt;
        return makeGraphicItem(row, QSize(width, height), QPoint(x, y));
    }
    // Ids outside 0 .. 255 take this path too, and are refused when the catalog has no row for
    // them.
    const int row = findInstrument(id);
    reader.require(row >= 0, QStringLiteral("instrument id %1 is not in the catalog").arg(id));
    if (!reader.error().isEmpty())
        return std::nullopt;
    // Each attribute the JSON leaves out takes the catalog's default for this instrument, so an id
    // and the free axes are enough to describe a field.
    const FieldAttributes defaults = defaultAttributes(row);
    FieldAttributes a;
    a.font = digit(reader, "font", defaults.font);
    a.cells = digit(reader, "cells", defaults.cells);
    a.reverse = digit(reader, "reverse", defaults.reverse);
    a.border = digit(reader, "border", defaults.border);
    a.label = digit(reader, "label", defaults.label);
    const TInstruments& r = INSTRUMENTS[std::size_t(row)];
    xFree = r.POSX == FREE_POS;
    yFree = r.POSY == FREE_POS;
    const int x = axis(reader, "x", r.POSX, MAXX), y = axis(reader, "y", r.POSY, MAXY);
    if (!reader.error().isEmpty())
        return std::nullopt;
    return makeNumericItem(id, a, QPoint(x, y));
}

// Adds one field to the page, or sets `error` and returns false. The item goes onto the page
// before its far edges are tested, so after a failure the page may hold this item as well as
// earlier ones and is not to be used.
bool buildField(const QJsonValue& value, int index, Page& page, QString* error)
{
    ItemReader reader(value.toObject(), QStringLiteral("field %1").arg(index + 1));
    // A value that is not an object reads as an empty one. Because this test comes first, its
    // message wins over the missing "id" that would follow.
    reader.require(value.isObject(), QStringLiteral("must be an object"));
    const int id = reader.integer("id");
    // The id joins the name only once it has been read properly; otherwise the message would show
    // the substitute 0.
    if (reader.error().isEmpty())
        reader.rename(QStringLiteral("field %1 (id %2)").arg(index + 1).arg(id));
    reader.rejectUnknownKeys({"id", "instrument", "x", "y", "option", "width", "height", "font",
                              "cells", "reverse", "border", "label"});
    reader.require(page.IsFirst(id), QStringLiteral("a second item of instrument id %1").arg(id));
    // The comma expression stores the message and then returns false, so `error` must point to a
    // string. The same form is used throughout the builder.
    if (!reader.error().isEmpty())
        return *error = reader.error(), false;

    // readField sets both flags before it returns an item, so these starting values are never the
    // ones tested below.
    bool xFree = true, yFree = true;
    std::optional<NewItem> made = readField(reader, id, xFree, yFree);
    if (!made)
        return *error = reader.error(), false;
    PageItem* item = page.addItem(std::move(*made));
    // Has to follow the drawing, because the width and height come from the finished item.
    requireInsidePage(reader, *item, xFree, yFree);
    if (!reader.error().isEmpty())
        return *error = reader.error(), false;
    return true;
}

// Works like buildField, with two differences: the item's number may be left open, and the drawn
// text must pass freeTextRefusal before it goes onto the page.
bool buildText(const QJsonValue& value, int index, Page& page, QString* error)
{
    ItemReader reader(value.toObject(), QStringLiteral("text %1").arg(index + 1));
    reader.require(value.isObject(), QStringLiteral("must be an object"));
    // Without a number the text takes the first free one.
    const bool numbered = reader.object().contains("number");
    // The fallback 0 stands for "no number". A 0 written in the JSON is still refused, because the
    // range test goes by whether the key is present.
    const int number = reader.integer("number", 0);
    if (reader.error().isEmpty() && numbered)
        reader.rename(QStringLiteral("text %1 (number %2)").arg(index + 1).arg(number));
    reader.rejectUnknownKeys(
        {"number", "x", "y", "size", "color", "reserved3", "reserved6", "text", "hex"});
    if (numbered) {
        reader.require(number >= 1 && number <= MAX_TEXT_ITEMS,
                       QStringLiteral("number must be 1 .. %1").arg(MAX_TEXT_ITEMS));
        reader.require(!page.find(ItemKind::Text, number),
                       QStringLiteral("number %1 is used twice").arg(number));
    }
    // Passing FREE_POS makes both coordinates required, as no catalog row fixes a text's position.
    const int x = axis(reader, "x", FREE_POS, MAXX), y = axis(reader, "y", FREE_POS, MAXY);
    const int size = digit(reader, "size", 0);
    const int colour = digit(reader, "color", 0);
    const int reserved3 = digit(reader, "reserved3", 0);
    const int reserved6 = digit(reader, "reserved6", 0);
    const QByteArray text = textBytes(reader);
    // Stops before any drawing, because some of the values may be substitutes for what could not
    // be read.
    if (!reader.error().isEmpty())
        return *error = reader.error(), false;
    // The text is drawn before it is judged: freeTextRefusal needs the picture to tell whether it
    // is too wide or shows nothing.
    NewItem made = makeTextItem(size, colour, text, QPoint(x, y), reserved3, reserved6);
    const TextRefusal refusal = freeTextRefusal(text, made);
    reader.require(refusal == TextRefusal::None, textRefusalText(refusal, made));
    if (!reader.error().isEmpty())
        return *error = reader.error(), false;

    PageItem* item = page.addItem(std::move(made), numbered ? number : 0);
    // A null result means that the page had no number to give, so there is no item whose edges
    // could be tested.
    if (!item)
        reader.fail(QStringLiteral("no free text number"));
    else
        requireInsidePage(reader, *item, true, true);
    if (!reader.error().isEmpty())
        return *error = reader.error(), false;
    return true;
}

// Where a byte of the page image lies, for a reader of the page file.
QString placeOf(int offset)
{
    // The field records lie in order of id, so whole division finds the record: offset 5 *
    // RECORD_BYTES + 3 belongs to id 5.
    if (offset < TEXT_AREA_OFFSET)
        return QStringLiteral("the field record of id %1").arg(offset / RECORD_BYTES);
    // Text records are counted from where record 0 starts, not from the start of the image.
    if (offset < FILLER_OFFSET)
        return QStringLiteral("text record %1").arg((offset - textRecordOffset(0)) / RECORD_BYTES);
    return QStringLiteral("the filler");
}

} // namespace

bool buildPageFromJson(const QJsonObject& json, Page& page, QString* error)
{
    // The shape of the whole object is tested before the first item is built, so an error found up
    // to the array size test leaves the page untouched.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() != QLatin1String("fields") && it.key() != QLatin1String("texts"))
            return *error = QStringLiteral("unknown key \"%1\"").arg(it.key()), false;
    }
    const QJsonValue fields = json.value("fields");
    const QJsonValue texts = json.value("texts");
    if (!fields.isUndefined() && !fields.isArray())
        return *error = QStringLiteral("\"fields\" must be an array"), false;
    if (!texts.isUndefined() && !texts.isArray())
        return *error = QStringLiteral("\"texts\" must be an array"), false;
    // An absent list reads as an empty array, so both lists are optional and an empty object is
    // valid.
    if (texts.toArray().size() > MAX_TEXT_ITEMS)
        return *error = QStringLiteral("more than %1 texts").arg(MAX_TEXT_ITEMS), false;

    const QJsonArray fieldArray = fields.toArray();
    for (int i = 0; i < fieldArray.size(); ++i) {
        if (!buildField(fieldArray[i], i, page, error))
            return false;
    }
    // Numbered texts first: a text without a number takes a free one, never
    // the number a later text asks for.
    const QJsonArray textArray = texts.toArray();
    for (const bool numbered : {true, false}) {
        // Both passes run over the full array with the original index, so "text 2" in a message is
        // the second entry of the JSON whichever pass builds it.
        for (int i = 0; i < textArray.size(); ++i) {
            if (textArray[i].toObject().contains("number") == numbered &&
                !buildText(textArray[i], i, page, error))
                return false;
        }
    }
    return true;
}

// Sends a page file through its JSON records and the builder, and compares the bytes that come
// out. An empty result means that no difference was found; otherwise it names the first obstacle,
// be it the length, a record the builder refuses or a byte that differs.
QString dumpRebuildProblem(QByteArrayView file)
{
    // The length must be settled first, because the comparison below indexes `file` without a test
    // of its own.
    if (file.size() != PAGE_FILE_BYTES)
        return QStringLiteral("the file is %1 bytes long, not %2")
            .arg(file.size())
            .arg(PAGE_FILE_BYTES);
    // The decoder's messages are the caller's to show; here only the records count.
    SilentMessages unheard;
    Page page;
    QString error;
    // A refusal by the builder is itself the answer: such a file cannot be rebuilt from its dump.
    if (!buildPageFromJson(pageRecordsToJson(readPageRecords(file, unheard)), page, &error))
        return error;
    const QByteArray rebuilt = EncodePageFile(page);
    for (int offset = 0; offset < PAGE_BYTES; ++offset) {
        if (rebuilt[offset] != file[offset]) {
            // Only the first differing byte is told. The casts to quint8 make arg write numbers,
            // as it would put in a plain char as a character.
            return QStringLiteral("byte %1 (in %2) is %3 where build writes %4")
                .arg(offset)
                .arg(placeOf(offset))
                .arg(quint8(file[offset]))
                .arg(quint8(rebuilt[offset]));
        }
    }
    return {};
}

} // namespace vyx
