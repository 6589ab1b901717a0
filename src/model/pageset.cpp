// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pageset.h"

#include "model/jsonfile.h"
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

} // namespace vyx
