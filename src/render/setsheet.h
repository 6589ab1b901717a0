// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pageset.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vyx {

// One slot of a page set as read from disk, with its page's picture.
struct SlotPage : SlotFile
{
    QImage picture; // 240 x 320, for Kind::Page
};

// Reads the page file a set names for a slot; an empty path is an empty slot.
SlotPage readSlotPage(const QString& path);

// The twelve pages of a set on one sheet, six by two, each under its slot's
// number and name, for printing or a briefing.
QImage setSheet(const PageSet& set);

} // namespace vyx
