// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pageset.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vyx {

// One slot of a page set as read from disk.
struct SlotPage
{
    enum class Kind
    {
        Empty,     // the set names no file
        Page,      // an intact page file
        Missing,   // the named file is not there
        Unreadable // there but not a page file this program can send
    };
    Kind kind = Kind::Empty;
    QString path;
    QByteArray stream; // the page stream, for Kind::Page
    QImage picture;    // 240 x 320, for Kind::Page
};

// Reads the page file a set names for a slot; an empty path is an empty slot.
SlotPage readSlotPage(const QString& path);

// "missing file", "not a page file", "empty slot" for a slot without a picture.
QString slotPageProblem(SlotPage::Kind kind);

// The twelve pages of a set on one sheet, six by two, each under its slot's
// number and name, for printing or a briefing.
QImage setSheet(const PageSet& set);

} // namespace vyx
