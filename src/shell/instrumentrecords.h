// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/instrumentrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QLockFile;

namespace vyx {

// Where the records of what each instrument holds live: one JSON file per
// serial number under the program's data folder (XDG data home).
class InstrumentRecords
{
public:
    // The program's data folder + "/VyxPages/instruments".
    static QString defaultFolder();
    explicit InstrumentRecords(QString folder = defaultFolder());

    QString folder() const { return m_folder; }
    // The file of one serial number. Every byte but letters, digits, "-" and
    // "_" is escaped, so no serial number can point outside the folder and two
    // serial numbers never share a file. A name too long for the file system
    // (with the suffixes of the lock beside it) keeps its start and ends in
    // "~" and the SHA-256 digest of the serial number, which no escaped name
    // holds.
    QString pathOf(const QByteArray& serial) const;

    // The record of `serial`; an empty record for that serial number when there
    // is none yet. A record that cannot be read is reported in `error`.
    InstrumentRecord load(const QByteArray& serial, QString* error = nullptr) const;
    // False with "<file>: <reason>" in `error` when the record could not be
    // written whole; the file on disk is then the one before.
    bool save(const InstrumentRecord& record, QString* error) const;
    // Every readable record, the most recently connected first.
    QList<InstrumentRecord> all() const;
    std::optional<InstrumentRecord> lastConnected() const;
    // The instrument last connected on `port` (a COM name or a device path).
    std::optional<InstrumentRecord> lastConnectedOn(const QString& port) const;

    // The lock that one upload at a time holds on a record, not yet taken (see
    // takeLockFile). The records folder is made for it.
    std::unique_ptr<QLockFile> lockFor(const QByteArray& serial) const;

private:
    bool makeFolder(QString* error) const;

    QString m_folder;
};

} // namespace vyx
