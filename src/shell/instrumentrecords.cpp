// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/instrumentrecords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>

namespace vyx {

namespace {

// A lock is given up only by its process; one whose process has died is taken
// over at once, however young it is.
constexpr int NeverStale = 0;

// A file name holds at most 255 bytes on the usual file systems; the longest
// one made from a record's name is the guard QLockFile takes to remove a stale
// lock beside it.
constexpr int LongestName = 255 - int(sizeof(".json.lock.rmlock") - 1);

} // namespace

QString InstrumentRecords::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/VyxPages/instruments");
}

InstrumentRecords::InstrumentRecords(QString folder) : m_folder(std::move(folder)) {}

// Builds the name from one character for each plain byte and three for each other byte, so the
// serial "A/1" gives "A%2f1.json".
QString InstrumentRecords::pathOf(const QByteArray& serial) const
{
    QString name;
    for (const char c : serial) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || c == '-' || c == '_';
        // The cast keeps a byte above 0x7f from counting as negative where char is signed. The
        // padding to two digits keeps escapes of equal length, so that no two serials run
        // together.
        name += plain ? QString(QLatin1Char(c))
                      : QStringLiteral("%%1").arg(quint8(c), 2, 16, QLatin1Char('0'));
    }
    // The name is pure ASCII here, so its size in characters is its size in bytes.
    if (name.size() > LongestName) {
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(serial, QCryptographicHash::Sha256).toHex());
        // With a limit of 238 and a digest of 64 hex digits, 173 characters of the start remain.
        // The cut may split an escape, which does no harm since the digest tells the names apart.
        name = name.left(LongestName - 1 - digest.size()) + QLatin1Char('~') + digest;
    }
    return m_folder + QLatin1Char('/') + name + QStringLiteral(".json");
}

InstrumentRecord InstrumentRecords::load(const QByteArray& serial, QString* error) const
{
    InstrumentRecord record;
    record.serial = serial;
    const QString path = pathOf(serial);
    // A missing file is no error and leaves `error` untouched. After a read, the serial asked for
    // replaces whatever the file holds.
    if (QFileInfo::exists(path) && readInstrumentRecord(path, record, error))
        record.serial = serial;
    return record;
}

bool InstrumentRecords::makeFolder(QString* error) const
{
    // mkpath also succeeds when the folder is already there.
    if (QDir().mkpath(m_folder))
        return true;
    if (error)
        *error =
            QStringLiteral("%1: the folder cannot be made").arg(QDir::toNativeSeparators(m_folder));
    return false;
}

bool InstrumentRecords::save(const InstrumentRecord& record, QString* error) const
{
    if (!makeFolder(error))
        return false;
    const QString path = pathOf(record.serial);
    QString reason;
    if (writeInstrumentRecord(path, record, &reason))
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

QList<InstrumentRecord> InstrumentRecords::all() const
{
    QList<InstrumentRecord> records;
    const QDir folder(m_folder);
    // The pattern passes over the ".json.lock" files that lie in the same folder.
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        InstrumentRecord record;
        if (readInstrumentRecord(folder.filePath(name), record, nullptr))
            records << record;
    }
    // Records with equal times keep the name order of entryList.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a.lastConnected > b.lastConnected;
    });
    return records;
}

std::optional<InstrumentRecord> InstrumentRecords::lastConnected() const
{
    const QList<InstrumentRecord> records = all();
    if (records.isEmpty())
        return std::nullopt;
    return records.first();
}

std::optional<InstrumentRecord> InstrumentRecords::lastConnectedOn(const QString& port) const
{
    // The newest come first, so the first match is the latest on this port. Each call reads the
    // whole folder again.
    for (const InstrumentRecord& record : all()) {
        if (record.port == port)
            return record;
    }
    return std::nullopt;
}

std::unique_ptr<QLockFile> InstrumentRecords::lockFor(const QByteArray& serial) const
{
    // A failure is not reported here; it shows when the caller tries to take the lock.
    makeFolder(nullptr);
    auto lock = std::make_unique<QLockFile>(pathOf(serial) + QStringLiteral(".lock"));
    // With QLockFile's default of 30 seconds, a long upload could lose its lock to another
    // process.
    lock->setStaleLockTime(NeverStale);
    return lock;
}

} // namespace vyx
