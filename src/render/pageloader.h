// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/pagefile.h"

#include <QImage>

namespace vyx {

class Messages;
class Page;

// The drawing half of loading a page: the items of a page file's records, each
// made with its picture and selected in turn, as the designer shows them.

// Creates the items of `records` on `page` in file order, each selected as it
// comes. Text items get the first free number, or with `keepTextNumbers` their
// record's number (false when that number is outside 1..20 or taken).
bool addRecordsToPage(const PageRecords& records, Page& page, bool keepTextNumbers);

// Creates the items described by the first 4096 bytes of `stream` on `page`,
// which the caller has cleared. Records the catalog lacks, and records whose
// values cannot be represented, are skipped with a message; the rest loads.
void DecodePageFile(QByteArrayView stream, Page& page, Messages& messages);

// The page a page stream describes, drawn as the designer draws it with nothing
// selected: what an upload of the stream puts on the instrument.
QImage pictureOfStream(QByteArrayView stream);

// "Open" after its confirmation and dialog: read, check, clear, decode. A file
// that cannot be read or is corrupted leaves the page untouched (and empties
// `pageStream` when corrupted); its message names the file on a second line.
// After a load `Modified` is false.
LoadResult openPageFile(const QString& path, Page& page, QByteArray& pageStream,
                        Messages& messages);

} // namespace vyx
