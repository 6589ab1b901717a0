// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pageset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vyx {

// One page of an upload: the slot it goes to and the bytes sent unchanged.
struct PageUpload
{
    int slot = -1;     // index into PAGES
    QByteArray stream; // the page file's bytes
    QString source;    // named in the log of a multi-page upload (the file name)
    QString path;      // the page file, kept in the instrument's record
    // What the instrument will show otherwise than the preview; logged before
    // the writing, never a reason to stop.
    QStringList warnings;
    // The page as the designer shows it, with changes `path` does not hold (or
    // no file at all): the record says so instead of naming the file.
    bool unsaved = false;
};

// Which pages of an upload are written.
enum class UploadChoice
{
    All,
    // Only those the instrument's record does not show there whole already.
    Changed
};

// What a page set sends, with every page file read from disk at the moment it
// is asked: the one rule of the Pages window and the command line.
struct SetUpload
{
    QList<PageUpload> pages; // in slot order
    QList<int> emptySlots;   // the set names no page there: left as they are
    // One line for every slot that cannot be sent, and one when the set names
    // no page at all. The upload may go only when there is none.
    QStringList problems;
};

// Stands in for the page file of a slot, or gives nothing to read the file: the
// page open in the designer with unsaved changes, when it is to go as shown.
using PageStandIn = std::function<std::optional<QByteArray>(int slot, const QString& path)>;

SetUpload planSetUpload(const PageSet& set, const PageStandIn& standIn = {});

// "Slot 3 cannot be written: missing file (/home/p/compass.dat: No such file
// or directory)."
QString slotProblemLine(int slot, const SlotFile& file);
// "Slot 10: empty in the set, left as it was."
QString leftAsItWasLine(int slotNumber);

} // namespace vyx
