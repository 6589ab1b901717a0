// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <array>

namespace vyx {

constexpr int SET_SLOTS = 12;
// A set names twelve files; anything near this size is not one.
constexpr qint64 MAX_SET_FILE_BYTES = 1024 * 1024;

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
// The same for the bytes of a set file already read from `path`.
bool pageSetFromBytes(const QByteArray& bytes, const QString& path, PageSet& set, QString* error);
// What writePageSet writes: paths relative to the folder of `path`.
QByteArray pageSetFileBytes(const QString& path, const PageSet& set);
// Writes the set through the safe writer; paths are made relative to the folder
// of `path`.
bool writePageSet(const QString& path, const PageSet& set, QString* error);

// The page file a set names for one slot, as it is on disk at the moment it is
// read: regular files only, read without waiting, and a page only when it holds
// an intact page stream of exactly PAGE_FILE_BYTES, the bytes an upload sends.
struct SlotFile
{
    enum class Kind
    {
        Empty,      // the set names no file
        Page,       // an intact page file
        Missing,    // the named file is not there
        Unreadable, // there, but reading it fails: a loop of links, no permission
        NotAPage    // read, or not a regular file, but not a page file that can be sent
    };
    Kind kind = Kind::Empty;
    QString path;
    QByteArray stream; // the page stream, for Kind::Page
    QString reason;    // why it is Missing, Unreadable or NotAPage, in the system's words
};

// Reads the page file a set names for a slot; an empty path is an empty slot.
SlotFile readSlotFile(const QString& path);
// "missing file", "cannot be read", "not a page file", "empty slot"; empty for a page.
QString slotFileProblem(SlotFile::Kind kind);
// "Slot 3: missing file (/home/p/compass.dat: No such file or directory)."
QString slotFileLine(int slot, const SlotFile& file);

} // namespace vyx
