// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pageset.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace vyx {

// What the last write into one slot left there. Nothing can be read back from
// the instrument, so this is all that is known about the slot.
struct SlotRecord
{
    QString digest;    // of the page stream written, see streamDigest()
    QDateTime written; // UTC
    // The page file it came from, absolute; otherwise what it came from, never
    // an absolute path: "standard input", or unsavedPageSource().
    QString source;
    int bytes = 0; // acknowledged
    int total = 0; // the stream's size
    bool complete() const { return total > 0 && bytes == total; }

    bool operator==(const SlotRecord&) const = default;
};

// What one instrument holds, as far as this program wrote it.
struct InstrumentRecord
{
    QByteArray serial; // as the instrument sent it, every byte
    // The serial number as shown; bytes that are not UTF-8 shown as such.
    QString serialText() const { return QString::fromUtf8(serial); }
    QString model;
    QString version;
    QDateTime lastConnected; // UTC
    QString port;            // where it was last connected: a COM name or a device path
    std::array<std::optional<SlotRecord>, SET_SLOTS> held;

    bool operator==(const InstrumentRecord&) const = default;
};

// A slot's page compared with what the record says the instrument holds.
enum class SlotState
{
    Unknown,       // never written by this program
    OnInstrument,  // the same page stream, written whole
    Differs,       // another page was written whole
    WrittenInPart, // the last write stopped before its end
};

// The name the tiles and the command line show: "on the instrument", "differs",
// "written in part", "unknown".
QString slotStateText(SlotState state);
// What a slot's record names as the source of a page that no file holds as
// written: "unsaved page" for a page never saved, "unsaved changes to
// /home/p/thermal.dat" for one changed since it was opened or saved.
QString unsavedPageSource(const QString& file);
// Hex MD5 of the whole page stream as it goes out.
QString streamDigest(QByteArrayView stream);
// `slot` counts from 0; `stream` is the page stream the set would write there.
SlotState slotState(const InstrumentRecord& record, int slot, QByteArrayView stream);

bool readInstrumentRecord(const QString& path, InstrumentRecord& record, QString* error);
// Through the safe writer, so a record is either the old one or the new one
// whole, whenever the program stops.
bool writeInstrumentRecord(const QString& path, const InstrumentRecord& record, QString* error);

} // namespace vyx
