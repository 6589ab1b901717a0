// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace vyx {

class Messages;
class Page;

// Page stream layout: 100 field records, 20 text records, filler, MD5 digest.
constexpr int RECORD_BYTES = 28;
constexpr int FIELD_RECORDS = 100;
constexpr int TEXT_AREA_OFFSET = 2800;
constexpr int FILLER_OFFSET = 3360;
constexpr int PAGE_BYTES = 4096;
constexpr int DIGEST_BYTES = 16;
constexpr int PAGE_FILE_BYTES = PAGE_BYTES + DIGEST_BYTES;
// Anything larger cannot be a page file; it is refused without reading it whole.
constexpr qint64 MAX_PAGE_FILE_BYTES = 64 * 1024;
constexpr quint8 EMPTY_BYTE = 255;

inline constexpr int fieldRecordOffset(int id)
{
    return RECORD_BYTES * id;
}
inline constexpr int textRecordOffset(int number)
{
    return 2772 + RECORD_BYTES * number;
}

// "Error on page file load. Page file corrupted", English; the designer shows it
// translated (context "PageFile").
extern const QString PAGE_FILE_CORRUPTED;

// The 4112-byte page stream of the page's items. Check encodingFault first: an
// item its record cannot hold would be written at another place.
QByteArray EncodePageFile(const Page& page);
// Why the page cannot be written as it stands: the first item whose position or
// size its record cannot hold (Left 0 .. 239, Top 0 .. 65535, a resizable
// instrument's size 1 .. its catalog maximum). Empty when every item fits.
QString encodingFault(const Page& page);
// MD5 of the uppercase hex text of `pageBytes`, 16 bytes.
QByteArray pageDigest(QByteArrayView pageBytes);
// True when the last 16 bytes are the digest of everything before them.
bool digestMatches(QByteArrayView file);
// True when `file` passes the digest check and holds a whole page stream.
bool isIntactPageFile(QByteArrayView file);

// A field record as the page will show it: catalog-fixed axes take the catalog's
// value. `row` indexes INSTRUGRAPH for a graphic and INSTRUMENTS otherwise.
struct FieldRecord
{
    int id = 0;
    bool graphic = false;
    int row = -1;
    int x = 0;
    int y = 0;
    int attribute[5] = {}; // bytes 3..7, 255 read as 0
};

struct TextRecord
{
    int number = 0; // the record's place in the text area: 1..20, more in the filler
    int x = 0;
    int y = 0;
    int sizeClass = 0;
    int colour = 0;
    int reserved3 = 0;
    int reserved6 = 0;
    QByteArray text;
};

struct PageRecords
{
    std::vector<FieldRecord> fields; // by ascending id
    std::vector<TextRecord> texts;   // by ascending record number
};

// The non-empty records of the first 4096 bytes of `stream`. Records the catalog
// lacks, records whose values cannot be represented on a page, and texts beyond
// the page's twenty, are left out with a message.
PageRecords readPageRecords(QByteArrayView stream, Messages& messages);

enum class LoadStatus
{
    Loaded,
    Corrupted,
    ReadError
};

struct LoadResult
{
    LoadStatus status = LoadStatus::Loaded;
    QString error; // platform message of a read error
};

// What a reader takes: the command line reads pipes as Unix tools do; the
// designer, whose thread must never wait for a pipe's writer, regular files only.
enum class PageSource
{
    AnyFile,
    RegularFileOnly
};

// Reads a page file into `data`; never reads more than MAX_PAGE_FILE_BYTES.
LoadResult readPageFile(const QString& path, QByteArray& data,
                        PageSource source = PageSource::AnyFile);

// Encodes the page into `pageStream` and replaces the file atomically. On
// failure, an encoding fault included, the old file stays and `error` says why.
bool writePageFile(const QString& path, const Page& page, QByteArray& pageStream, QString* error);

} // namespace vyx
