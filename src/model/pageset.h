// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>
#include <array>

namespace vyx {

constexpr int SET_SLOTS = 12;

// A page set: the page file meant for each of the instrument's twelve slots.
// In memory the paths are absolute; the file holds them relative to the set
// file, so a folder of pages moved together with its set still opens.
struct PageSet
{
    QString name;
    std::array<QString, SET_SLOTS> pages; // index 0 is slot 1; empty: no page
    // Keys this program does not know, written back as they were read.
    QJsonObject otherKeys;

    bool operator==(const PageSet&) const = default;
};

// Reads a set file. On any fault `set` is left as it was and `error` names the
// file and what is wrong with it.
bool readPageSet(const QString& path, PageSet& set, QString* error);
// Writes the set through the safe writer; paths are made relative to the folder
// of `path`.
bool writePageSet(const QString& path, const PageSet& set, QString* error);

} // namespace vyx
