#include "model/pagejson.h"

#include "model/definitions.h"
#include "model/pagefile.h"

#include <QJsonArray>
#include <QJsonValue>

namespace vyx {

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
    for (const TextRecord& t : records.texts) {
        texts.append(QJsonObject{{"number", t.number},
                                 {"x", t.x},
                                 {"y", t.y},
                                 {"size", t.sizeClass},
                                 {"color", t.colour},
                                 {"text", QString::fromUtf8(t.text)}});
    }
    return {{"fields", fields}, {"texts", texts}};
}

} // namespace vyx
