// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/itemcopy.h"

#include "model/messages.h"
#include "model/pagefile.h"
#include "model/pagejson.h"
#include "render/itemfactory.h"
#include "render/pagebuilder.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>

namespace vyx {

// Turns page items into clipboard data and back, with a temporary Page on either side. Copying
// encodes that page as a page file and turns the records read from it into JSON; pasting builds a
// page from the JSON and lists its items. Both report failure through an empty result and a reason
// in `error`, which must point to a string.
const QString ITEM_MIME_TYPE = QStringLiteral("application/x-vyxpages-item+json");
QString nothingToPaste()
{
    return QCoreApplication::translate("vyx::ItemCopy",
                                       "The clipboard holds no page item to paste.");
}

QString pasteRefused()
{
    return QCoreApplication::translate("vyx::ItemCopy",
                                       "The item on the clipboard cannot be pasted: %1.");
}

QMimeData* encodeItemCopy(const std::vector<const PageItem*>& items, QString* error)
{
    Page alone;
    for (const PageItem* item : items)
        alone.addItem(
            NewItem{item->kind, item->tag, item->hint, unmarkedPicture(*item), item->pos()});
    // Checked before the encoding, so items that no file can hold end here with the reason and no
    // QMimeData is created.
    if (const QString fault = encodingFault(alone); !fault.isEmpty()) {
        *error = fault;
        return nullptr;
    }
    SilentMessages unheard;
    const QJsonObject json = pageRecordsToJson(readPageRecords(EncodePageFile(alone), unheard));
    auto* data = new QMimeData;
    data->setData(ITEM_MIME_TYPE, QJsonDocument(json).toJson(QJsonDocument::Compact));
    // The caller owns the object until it hands it on, for instance to the clipboard.
    return data;
}

std::optional<std::vector<NewItem>> decodeItemCopy(const QMimeData* data, QString* error)
{
    if (!data || !data->hasFormat(ITEM_MIME_TYPE)) {
        *error = nothingToPaste();
        return std::nullopt;
    }
    QJsonParseError parsing;
    const QJsonDocument document = QJsonDocument::fromJson(data->data(ITEM_MIME_TYPE), &parsing);
    // Valid JSON need not be an object: `[1]` parses without error and is refused by the second
    // test.
    if (parsing.error != QJsonParseError::NoError || !document.isObject()) {
        *error = pasteRefused().arg(
            QCoreApplication::translate("vyx::ItemCopy", "it is not a page record"));
        return std::nullopt;
    }
    const QJsonObject json = document.object();
    // toArray() gives an empty array for a missing key or a value of another type, so `{}` is
    // refused here. One filled array of the two is enough to go on.
    if (json.value("fields").toArray().isEmpty() && json.value("texts").toArray().isEmpty()) {
        *error =
            pasteRefused().arg(QCoreApplication::translate("vyx::ItemCopy", "it holds no item"));
        return std::nullopt;
    }
    Page copied;
    QString problem;
    if (!buildPageFromJson(json, copied, &problem)) {
        *error = pasteRefused().arg(problem);
        return std::nullopt;
    }
    std::vector<NewItem> items;
    // The temporary page ends with this function, so the result is made of NewItem values and not
    // of pointers into it.
    for (const auto& item : copied.items())
        items.push_back(NewItem{item->kind, item->tag, item->hint, item->picture, item->pos()});
    return items;
}

} // namespace vyx
