#include "render/pagebuilder.h"

#include "model/definitions.h"
#include "model/items.h"
#include "model/page.h"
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
        const QJsonValue value = m_object.value(key);
        if (value.isUndefined()) {
            if (!fallback)
                fail(QStringLiteral("\"%1\" is missing").arg(key));
            return fallback.value_or(0);
        }
        const double number = value.toDouble(std::nan(""));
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
// given position must repeat.
int axis(ItemReader& reader, const QString& key, int fixed)
{
    if (fixed == FREE_POS)
        return reader.integer(key);
    const int value = reader.integer(key, fixed);
    reader.require(value == fixed,
                   QStringLiteral("\"%1\" is fixed at %2 by the catalog").arg(key).arg(fixed));
    return fixed;
}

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

bool buildField(const QJsonValue& value, int index, Page& page, QString* error)
{
    ItemReader reader(value.toObject(), QStringLiteral("field %1").arg(index + 1));
    reader.require(value.isObject(), QStringLiteral("must be an object"));
    const int id = reader.integer("id");
    if (reader.error().isEmpty())
        reader.rename(QStringLiteral("field %1 (id %2)").arg(index + 1).arg(id));
    reader.rejectUnknownKeys({"id", "instrument", "x", "y", "option", "width", "height", "font",
                              "cells", "reverse", "border", "label"});
    reader.require(page.IsFirst(id), QStringLiteral("a second item of instrument id %1").arg(id));

    const bool graphic = id >= 0 && id <= 255 && InstrumentIsGraphic(quint8(id));
    int xFixed = FREE_POS, yFixed = FREE_POS;
    NewItem made;
    if (graphic) {
        const int option = reader.integer("option", 0);
        const int row = findInstrugraph(id, option);
        reader.require(row >= 0, QStringLiteral("option %1 is not in the catalog").arg(option));
        if (!reader.error().isEmpty())
            return *error = reader.error(), false;
        const TInstrugraph& r = INSTRUGRAPH[std::size_t(row)];
        xFixed = r.POSX;
        yFixed = r.POSY;
        const int x = axis(reader, "x", xFixed), y = axis(reader, "y", yFixed);
        int width = 0, height = 0;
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
        made = makeGraphicItem(row, QSize(width, height), QPoint(x, y));
    } else {
        const int row = findInstrument(id);
        reader.require(row >= 0, QStringLiteral("instrument id %1 is not in the catalog").arg(id));
        if (!reader.error().isEmpty())
            return *error = reader.error(), false;
        const FieldAttributes defaults = defaultAttributes(row);
        FieldAttributes a;
        a.font = reader.integer("font", defaults.font);
        a.cells = reader.integer("cells", defaults.cells);
        a.reverse = reader.integer("reverse", defaults.reverse);
        a.border = reader.integer("border", defaults.border);
        a.label = reader.integer("label", defaults.label);
        reader.require(a.font >= 0 && a.font <= 7, QStringLiteral("font must be 0 .. 7"));
        reader.require(a.cells == 3 || a.cells == 4 || a.cells == 8,
                       QStringLiteral("cells must be 3, 4 or 8"));
        reader.require(a.reverse == 0 || a.reverse == 1, QStringLiteral("reverse must be 0 or 1"));
        reader.require(a.border >= 0 && a.border <= 2, QStringLiteral("border must be 0, 1 or 2"));
        reader.require(a.label >= 0 && a.label <= 2, QStringLiteral("label must be 0, 1 or 2"));
        const TInstruments& r = INSTRUMENTS[std::size_t(row)];
        xFixed = r.POSX;
        yFixed = r.POSY;
        const int x = axis(reader, "x", xFixed), y = axis(reader, "y", yFixed);
        made = makeNumericItem(id, a, QPoint(x, y));
    }
    if (!reader.error().isEmpty())
        return *error = reader.error(), false;

    PageItem* item = page.addItem(std::move(made));
    requireInsidePage(reader, *item, xFixed == FREE_POS, yFixed == FREE_POS);
    if (!reader.error().isEmpty())
        return *error = reader.error(), false;
    return true;
}

bool buildText(const QJsonValue& value, int index, Page& page, QString* error)
{
    ItemReader reader(value.toObject(), QStringLiteral("text %1").arg(index + 1));
    reader.require(value.isObject(), QStringLiteral("must be an object"));
    const int number = reader.integer("number", page.VTFindFirstEmpty());
    if (reader.error().isEmpty() && reader.object().contains("number"))
        reader.rename(QStringLiteral("text %1 (number %2)").arg(index + 1).arg(number));
    reader.rejectUnknownKeys({"number", "x", "y", "size", "color", "text"});
    reader.require(number >= 1 && number <= MAX_TEXT_ITEMS,
                   QStringLiteral("number must be 1 .. %1").arg(MAX_TEXT_ITEMS));
    reader.require(!page.find(ItemKind::Text, number),
                   QStringLiteral("number %1 is used twice").arg(number));
    const int x = reader.integer("x"), y = reader.integer("y");
    const int size = reader.integer("size", 0);
    const int colour = reader.integer("color", 0);
    reader.require(size >= 0 && size <= 2, QStringLiteral("size must be 0, 1 or 2"));
    reader.require(colour == 0 || colour == 3, QStringLiteral("color must be 0 or 3"));
    const QJsonValue textValue = reader.object().value("text");
    reader.require(textValue.isString(), QStringLiteral("\"text\" must be a string"));
    const QByteArray text = textValue.toString().toUtf8();
    reader.require(!text.isEmpty() && text.size() <= MAX_TEXT_BYTES,
                   QStringLiteral("the text must be 1 to %1 bytes long").arg(MAX_TEXT_BYTES));
    if (!reader.error().isEmpty())
        return *error = reader.error(), false;

    PageItem* item = page.addItem(makeTextItem(size, colour, text, QPoint(x, y)), number);
    requireInsidePage(reader, *item, true, true);
    if (!reader.error().isEmpty())
        return *error = reader.error(), false;
    return true;
}

} // namespace

bool buildPageFromJson(const QJsonObject& json, Page& page, QString* error)
{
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
    if (texts.toArray().size() > MAX_TEXT_ITEMS)
        return *error = QStringLiteral("more than %1 texts").arg(MAX_TEXT_ITEMS), false;

    const QJsonArray fieldArray = fields.toArray();
    for (int i = 0; i < fieldArray.size(); ++i) {
        if (!buildField(fieldArray[i], i, page, error))
            return false;
    }
    const QJsonArray textArray = texts.toArray();
    for (int i = 0; i < textArray.size(); ++i) {
        if (!buildText(textArray[i], i, page, error))
            return false;
    }
    return true;
}

} // namespace vyx
