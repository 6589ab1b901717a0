// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/instrumentrecord.h"

#include "model/jsonfile.h"
#include "model/savetarget.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vyx {

namespace {

// Keeps what was last written to each slot of one instrument in a JSON file, and compares page
// streams with it. Writing goes through timeText() and slotObject(), reading through their
// counterparts timeFrom() and slotFrom(), so the key names on both sides must agree. slotState()
// then judges a slot by completeness first and by digest second. A damaged slot entry is dropped
// alone, while a file without a serial number is refused whole.
constexpr qint64 MaxRecordFileBytes = 1024 * 1024;

// To the millisecond: two instruments connected within one second must still
// tell which came last.
QString timeText(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime timeFrom(const QJsonValue& value)
{
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODate);
    // A missing or malformed time becomes an invalid QDateTime and does not make the record
    // unreadable.
    return time.isValid() ? time.toUTC() : QDateTime();
}

QJsonObject slotObject(const SlotRecord& slot)
{
    return QJsonObject{{QStringLiteral("digest"), slot.digest},
                       {QStringLiteral("written"), timeText(slot.written)},
                       {QStringLiteral("source"), slot.source},
                       {QStringLiteral("bytes"), slot.bytes},
                       {QStringLiteral("total"), slot.total}};
}

std::optional<SlotRecord> slotFrom(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    SlotRecord slot;
    slot.digest = object.value(QStringLiteral("digest")).toString();
    slot.written = timeFrom(object.value(QStringLiteral("written")));
    slot.source = object.value(QStringLiteral("source")).toString();
    // The default of -1 lets the check below tell a missing count from a real 0.
    slot.bytes = object.value(QStringLiteral("bytes")).toInt(-1);
    slot.total = object.value(QStringLiteral("total")).toInt(-1);
    // 0 of 500 bytes is accepted and later shows as written in part; 500 of 400 is refused. A
    // refused slot is left empty, so slotState() reports it as Unknown.
    if (slot.digest.isEmpty() || slot.bytes < 0 || slot.total <= 0 || slot.bytes > slot.total)
        return std::nullopt;
    return slot;
}

} // namespace

// Returns the English text, as QT_TRANSLATE_NOOP only marks it for translation.
QString slotStateText(SlotState state)
{
    switch (state) {
    case SlotState::OnInstrument:
        return QStringLiteral(QT_TRANSLATE_NOOP("SlotState", "on the instrument"));
    case SlotState::Differs:
        return QStringLiteral(QT_TRANSLATE_NOOP("SlotState", "differs"));
    case SlotState::WrittenInPart:
        return QStringLiteral(QT_TRANSLATE_NOOP("SlotState", "written in part"));
    case SlotState::Unknown:
        break;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("SlotState", "unknown"));
}

QString unsavedPageSource(const QString& file)
{
    return file.isEmpty() ? QStringLiteral("unsaved page")
                          : QStringLiteral("unsaved changes to %1").arg(file);
}

QString streamDigest(QByteArrayView stream)
{
    // toHex() gives lowercase digits, and digests are compared as text. Changing the case or the
    // algorithm would make pages already on record show as differing.
    return QString::fromLatin1(QCryptographicHash::hash(stream, QCryptographicHash::Md5).toHex());
}

SlotState slotState(const InstrumentRecord& record, int slot, QByteArrayView stream)
{
    // The range is tested first so that a slot outside the set never indexes the array.
    if (slot < 0 || slot >= SET_SLOTS || !record.held[slot])
        return SlotState::Unknown;
    const SlotRecord& held = *record.held[slot];
    // This must come before the digest comparison: with 300 of 500 bytes acknowledged, a matching
    // digest would otherwise report the page as on the instrument.
    if (!held.complete())
        return SlotState::WrittenInPart;
    return held.digest == streamDigest(stream) ? SlotState::OnInstrument : SlotState::Differs;
}

bool readInstrumentRecord(const QString& path, InstrumentRecord& record, QString* error)
{
    const auto fail = [&](const QString& fault) {
        if (error)
            *error = QStringLiteral("The instrument record %1 cannot be used: %2")
                         .arg(QDir::toNativeSeparators(path), fault);
        return false;
    };
    QString fault;
    const std::optional<QJsonObject> json = readJsonObjectFile(
        path, {QStringLiteral("an instrument record"), MaxRecordFileBytes}, &fault);
    if (!json)
        return fail(fault);
    const QJsonObject& object = *json;
    // Filled separately and copied at the end, so a failed read leaves the caller's record
    // unchanged.
    InstrumentRecord read;
    // A serial number that is not UTF-8 is kept as hex beside its shown form.
    const QString serialHex = object.value(QStringLiteral("serialHex")).toString();
    read.serial = serialHex.isEmpty() ? object.value(QStringLiteral("serial")).toString().toUtf8()
                                      : QByteArray::fromHex(serialHex.toLatin1());
    read.model = object.value(QStringLiteral("model")).toString();
    read.version = object.value(QStringLiteral("version")).toString();
    read.lastConnected = timeFrom(object.value(QStringLiteral("lastConnected")));
    read.port = object.value(QStringLiteral("port")).toString();
    const QJsonArray slotList = object.value(QStringLiteral("slots")).toArray();
    // A shorter list leaves the remaining slots empty, and entries beyond SET_SLOTS are ignored.
    for (int i = 0; i < SET_SLOTS && i < slotList.size(); ++i) {
        if (!slotList[i].isNull())
            read.held[i] = slotFrom(slotList[i]);
    }
    if (read.serial.isEmpty())
        return fail(QStringLiteral("it names no serial number."));
    record = read;
    return true;
}

bool writeInstrumentRecord(const QString& path, const InstrumentRecord& record, QString* error)
{
    QJsonArray slotList;
    // An empty slot is written as null, because the position in the array is the slot number on
    // reading.
    for (const std::optional<SlotRecord>& slot : record.held)
        slotList.append(slot ? QJsonValue(slotObject(*slot)) : QJsonValue());
    QJsonObject object{{QStringLiteral("serial"), record.serialText()},
                       {QStringLiteral("model"), record.model},
                       {QStringLiteral("version"), record.version},
                       {QStringLiteral("lastConnected"), timeText(record.lastConnected)},
                       {QStringLiteral("port"), record.port},
                       {QStringLiteral("slots"), slotList}};
    // The shown form replaces bytes that are not UTF-8, so they could not be recovered from it:
    // 0xFF would come back as the three bytes EF BF BD. readInstrumentRecord() prefers this key
    // when it is present.
    if (!record.serial.isValidUtf8())
        object.insert(QStringLiteral("serialHex"), QString::fromLatin1(record.serial.toHex()));
    return replaceFile(path, QJsonDocument(object).toJson(QJsonDocument::Indented), error,
                       TargetName::OwnedByProgram);
}

} // namespace vyx
