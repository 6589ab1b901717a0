// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pageloader.h"

#include "model/definitions.h"
#include "model/messages.h"
#include "model/page.h"
#include "render/itemfactory.h"
#include "render/pagepreview.h"
#include "render/selection.h"

#include <QCoreApplication>
#include <QDir>

namespace vyx {

namespace {

NewItem itemOf(const FieldRecord& field)
{
    if (field.graphic) {
        // Map and thermal assist keep their size in bytes 5 (width) and 4 (height).
        return makeGraphicItem(field.row, QSize(field.attribute[2], field.attribute[1]),
                               QPoint(field.x, field.y));
    }
    const int* a = field.attribute;
    return makeNumericItem(field.id, {a[0], a[1], a[2], a[3], a[4]}, QPoint(field.x, field.y));
}

} // namespace

bool addRecordsToPage(const PageRecords& records, Page& page, bool keepTextNumbers)
{
    for (const FieldRecord& field : records.fields) {
        PageItem* item = page.addItem(itemOf(field));
        if (!item)
            return false;
        markSelection(page, item);
    }
    for (const TextRecord& text : records.texts) {
        NewItem made = makeTextItem(text.sizeClass, text.colour, text.text, QPoint(text.x, text.y),
                                    text.reserved3, text.reserved6);
        PageItem* item = page.addItem(std::move(made), keepTextNumbers ? text.number : 0);
        if (!item)
            return false;
        markSelection(page, item);
        // The rule marks the page while a load creates its texts, with no
        // command behind it; "Open" clears the mark when the load has ended.
        page.setModified(true);
    }
    return true;
}

void DecodePageFile(QByteArrayView stream, Page& page, Messages& messages)
{
    addRecordsToPage(readPageRecords(stream, messages), page, false);
}

QImage pictureOfStream(QByteArrayView stream)
{
    Page page;
    SilentMessages quiet;
    addRecordsToPage(readPageRecords(stream, quiet), page, true);
    markSelection(page, nullptr);
    return composePage(page);
}

LoadResult openPageFile(const QString& path, Page& page, QByteArray& pageStream, Messages& messages)
{
    // The second line names the file: the dialog that chose it has gone.
    const QString fileLine = QLatin1Char('\n') + QDir::toNativeSeparators(path);
    QByteArray data;
    LoadResult result = readPageFile(path, data, PageSource::RegularFileOnly);
    if (result.status == LoadStatus::ReadError) {
        messages.error(result.error + fileLine);
        return result;
    }
    // A bad file leaves the page on screen as it was: clearing it first would
    // lose the user's work for nothing.
    if (result.status == LoadStatus::Corrupted || !isIntactPageFile(data)) {
        messages.error(
            QCoreApplication::translate("PageFile", qUtf8Printable(PAGE_FILE_CORRUPTED)) +
            fileLine);
        pageStream.clear();
        return {LoadStatus::Corrupted, {}};
    }
    pageStream = data;
    page.ClearPage();
    DecodePageFile(pageStream, page, messages);
    page.setModified(false);
    return result;
}

} // namespace vyx
