// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/instrumentrecords.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace vyx {

QString InstrumentRecords::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/VyxPages/instruments");
}

InstrumentRecords::InstrumentRecords(QString folder) : m_folder(std::move(folder)) {}

QString InstrumentRecords::pathOf(const QString& serial) const
{
    QString name;
    for (const char c : serial.toUtf8()) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || c == '-' || c == '_';
        name += plain ? QString(QLatin1Char(c))
                      : QStringLiteral("%%1").arg(quint8(c), 2, 16, QLatin1Char('0'));
    }
    return m_folder + QLatin1Char('/') + name + QStringLiteral(".json");
}

InstrumentRecord InstrumentRecords::load(const QString& serial, QString* error) const
{
    InstrumentRecord record;
    record.serial = serial;
    const QString path = pathOf(serial);
    if (QFileInfo::exists(path) && readInstrumentRecord(path, record, error))
        record.serial = serial;
    return record;
}

bool InstrumentRecords::save(const InstrumentRecord& record, QString* error) const
{
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("The folder %1 cannot be made.")
                         .arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    return writeInstrumentRecord(pathOf(record.serial), record, error);
}

QList<InstrumentRecord> InstrumentRecords::all() const
{
    QList<InstrumentRecord> records;
    const QDir folder(m_folder);
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        InstrumentRecord record;
        if (readInstrumentRecord(folder.filePath(name), record, nullptr))
            records << record;
    }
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

} // namespace vyx
