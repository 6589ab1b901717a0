// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pagejson.h"

#include "model/definitions.h"
#include "model/hextext.h"
#include "model/page.h"
#include "model/pagefile.h"

#include <QJsonArray>
#include <QJsonValue>

namespace vyx {

namespace {

QJsonObject textToJson(const TextRecord& t)
{
    QJsonObject text;
    // A record in the filler has no place among the page's text numbers; it
    // takes the first free one when built.
    if (t.number <= MAX_TEXT_ITEMS)
        text["number"] = t.number;
    text["x"] = t.x;
    text["y"] = t.y;
    text["size"] = t.sizeClass;
    text["color"] = t.colour;
    if (t.reserved3 != 0)
        text["reserved3"] = t.reserved3;
    if (t.reserved6 != 0)
        text["reserved6"] = t.reserved6;
    // JSON strings are Unicode: bytes that are not UTF-8 go as hex text.
    const QString unicode = QString::fromUtf8(t.text);
    if (unicode.toUtf8() == t.text)
        text["text"] = unicode;
    else
        text["hex"] = QString::fromLatin1(StreamToTextHex(t.text));
    return text;
}

} // namespace

QJsonObject pageRecordsToJson(const PageRecords& records)
{
    QJsonArray fields;
    for (const FieldRecord& f : records.fields) {
        QJsonObject field{
            {"id", f.id}, {"instrument", instrumentName(f.id)}, {"x", f.x}, {"y", f.y}};
        if (f.graphic) {
            field["option"] = f.attribute[0];
            if (INSTRUGRAPH[std::size_t(f.row)].DEFW != 0) {
                field["width"] = f.attribute[2];
                field["height"] = f.attribute[1];
            }
        } else {
            field["font"] = f.attribute[0];
            field["cells"] = f.attribute[1];
            field["reverse"] = f.attribute[2];
            field["border"] = f.attribute[3];
            field["label"] = f.attribute[4];
        }
        fields.append(field);
    }
    QJsonArray texts;
    for (const TextRecord& t : records.texts)
        texts.append(textToJson(t));
    return {{"fields", fields}, {"texts", texts}};
}

} // namespace vyx
