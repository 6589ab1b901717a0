// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pageset.h"

#include "model/jsonfile.h"
#include "model/pagefile.h"

#include "model/savetarget.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace vyx {

namespace {

const QString NameKey = QStringLiteral("name");
const QString SlotsKey = QStringLiteral("slots");
// A set names twelve files; anything near this size is not one.
constexpr qint64 MaxSetFileBytes = 1024 * 1024;

QString faultText(const QString& path, const QString& fault)
{
    return QStringLiteral("The page set %1 cannot be used: %2")
        .arg(QDir::toNativeSeparators(path), fault);
}

} // namespace

bool readPageSet(const QString& path, PageSet& set, QString* error)
{
    const auto fail = [&](const QString& fault) {
        if (error)
            *error = faultText(path, fault);
        return false;
    };
    QString fault;
    const std::optional<QJsonObject> object =
        readJsonObjectFile(path, {QStringLiteral("a page set"), MaxSetFileBytes}, &fault);
    if (!object)
        return fail(fault);

    PageSet read;
    read.otherKeys = *object;
    const QJsonValue name = read.otherKeys.take(NameKey);
    if (!name.isUndefined() && !name.isString())
        return fail(QStringLiteral("\"name\" must be a text."));
    read.name = name.toString();
    const QJsonValue slotList = read.otherKeys.take(SlotsKey);
    if (!slotList.isArray() || slotList.toArray().size() != SET_SLOTS)
        return fail(QStringLiteral("\"slots\" must be a list of %1 entries, each null or a page "
                                   "file.")
                        .arg(SET_SLOTS));
    const QDir folder = QFileInfo(path).absoluteDir();
    const QJsonArray entries = slotList.toArray();
    for (int i = 0; i < SET_SLOTS; ++i) {
        const QJsonValue entry = entries[i];
        if (entry.isNull())
            continue;
        if (!entry.isString() || entry.toString().isEmpty())
            return fail(QStringLiteral("slot %1 must be null or a page file name.").arg(i + 1));
        // The system reads a name only up to a NUL: it would be another file.
        if (entry.toString().contains(QChar(0)))
            return fail(
                QStringLiteral("the file name of slot %1 holds a NUL character.").arg(i + 1));
        read.pages[i] = QDir::cleanPath(folder.absoluteFilePath(entry.toString()));
    }
    set = read;
    return true;
}

bool writePageSet(const QString& path, const PageSet& set, QString* error)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    QJsonObject object = set.otherKeys;
    object.insert(NameKey, set.name);
    QJsonArray entries;
    for (const QString& page : set.pages)
        entries.append(page.isEmpty() ? QJsonValue() : QJsonValue(folder.relativeFilePath(page)));
    object.insert(SlotsKey, entries);
    return replaceFile(path, QJsonDocument(object).toJson(QJsonDocument::Indented), error);
}

SlotFile readSlotFile(const QString& path)
{
    SlotFile slot;
    slot.path = path;
    if (path.isEmpty())
        return slot;
    QByteArray data;
    // Never a pipe or a device: the reader's thread must not wait for a writer.
    const LoadResult result = readPageFile(path, data, PageSource::RegularFileOnly);
    if (result.status == LoadStatus::ReadError) {
        slot.kind = QFileInfo::exists(path) ? SlotFile::Kind::Unreadable : SlotFile::Kind::Missing;
        slot.reason = result.error;
        return slot;
    }
    // Only the page stream goes to the instrument: a longer file with a matching
    // digest would be written past the slot.
    if (result.status == LoadStatus::Corrupted || data.size() != PAGE_FILE_BYTES ||
        !isIntactPageFile(data)) {
        slot.kind = SlotFile::Kind::Unreadable;
        slot.reason = PAGE_FILE_CORRUPTED;
        return slot;
    }
    slot.kind = SlotFile::Kind::Page;
    slot.stream = data;
    return slot;
}

QString slotFileLine(int slot, const SlotFile& file)
{
    return QStringLiteral("Slot %1: %2 (%3: %4).")
        .arg(slot + 1)
        .arg(slotFileProblem(file.kind), QDir::toNativeSeparators(file.path), file.reason);
}

QString slotFileProblem(SlotFile::Kind kind)
{
    switch (kind) {
    case SlotFile::Kind::Empty:
        return QStringLiteral(QT_TRANSLATE_NOOP("SlotFile", "empty slot"));
    case SlotFile::Kind::Missing:
        return QStringLiteral(QT_TRANSLATE_NOOP("SlotFile", "missing file"));
    case SlotFile::Kind::Unreadable:
        return QStringLiteral(QT_TRANSLATE_NOOP("SlotFile", "not a page file"));
    case SlotFile::Kind::Page:
        break;
    }
    return QString();
}

} // namespace vyx
