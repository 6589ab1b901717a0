// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/instrumentrecord.h"

#include <QList>
#include <QString>
#include <optional>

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
    // The file of one serial number; characters a file name cannot hold are
    // escaped, so no serial number can point outside the folder.
    QString pathOf(const QString& serial) const;

    // The record of `serial`; an empty record for that serial number when there
    // is none yet. A record that cannot be read is reported in `error`.
    InstrumentRecord load(const QString& serial, QString* error = nullptr) const;
    bool save(const InstrumentRecord& record, QString* error) const;
    // Every readable record, the most recently connected first.
    QList<InstrumentRecord> all() const;
    std::optional<InstrumentRecord> lastConnected() const;

private:
    QString m_folder;
};

} // namespace vyx
