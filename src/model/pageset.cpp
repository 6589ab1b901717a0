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
// More links in a row than the system follows (Linux: 40) make a loop.
constexpr int MaxLinkHops = 40;

QString faultText(const QString& path, const QString& fault)
{
    return QStringLiteral("The page set %1 cannot be used: %2")
        .arg(QDir::toNativeSeparators(path), fault);
}

} // namespace

namespace {

bool pageSetOf(const std::optional<QJsonObject>& object, const QString& fault, const QString& path,
               PageSet& set, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = faultText(path, why);
        return false;
    };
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

const JsonFileKind SetFileKind{QStringLiteral("a page set"), MAX_SET_FILE_BYTES};

// Why a named file could not be read: not there at all, there but not a regular
// file (a pipe, a folder), or there and unreadable. A loop of symbolic links is
// no missing file, though nothing can be found at its end.
SlotFile::Kind readFailure(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.isFile() ? SlotFile::Kind::Unreadable : SlotFile::Kind::NotAPage;
    if (!file.isSymLink())
        return SlotFile::Kind::Missing;
    // A link whose chain ends nowhere is missing its file; one whose chain
    // never ends cannot be read.
    QString target = path;
    for (int hop = 0; hop < MaxLinkHops && QFileInfo(target).isSymLink(); ++hop)
        target = QFileInfo(target).symLinkTarget();
    return QFileInfo(target).isSymLink() ? SlotFile::Kind::Unreadable : SlotFile::Kind::Missing;
}

} // namespace

bool readPageSet(const QString& path, PageSet& set, QString* error)
{
    QString fault;
    const std::optional<QJsonObject> object = readJsonObjectFile(path, SetFileKind, &fault);
    return pageSetOf(object, fault, path, set, error);
}

bool pageSetFromBytes(const QByteArray& bytes, const QString& path, PageSet& set, QString* error)
{
    QString fault;
    const std::optional<QJsonObject> object = jsonObjectOf(bytes, SetFileKind, &fault);
    return pageSetOf(object, fault, path, set, error);
}

QByteArray pageSetFileBytes(const QString& path, const PageSet& set)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    QJsonObject object = set.otherKeys;
    object.insert(NameKey, set.name);
    QJsonArray entries;
    for (const QString& page : set.pages)
        entries.append(page.isEmpty() ? QJsonValue() : QJsonValue(folder.relativeFilePath(page)));
    object.insert(SlotsKey, entries);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool writePageSet(const QString& path, const PageSet& set, QString* error)
{
    return replaceFile(path, pageSetFileBytes(path, set), error);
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
        slot.kind = readFailure(path);
        slot.reason = result.error;
        return slot;
    }
    // Only the page stream goes to the instrument: a longer file with a matching
    // digest would be written past the slot.
    if (result.status == LoadStatus::Corrupted || data.size() != PAGE_FILE_BYTES ||
        !isIntactPageFile(data)) {
        slot.kind = SlotFile::Kind::NotAPage;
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
        return QStringLiteral(QT_TRANSLATE_NOOP("SlotFile", "cannot be read"));
    case SlotFile::Kind::NotAPage:
        return QStringLiteral(QT_TRANSLATE_NOOP("SlotFile", "not a page file"));
    case SlotFile::Kind::Page:
        break;
    }
    return QString();
}

} // namespace vyx
