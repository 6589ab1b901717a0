// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/page.h"

#include <QString>
#include <optional>

class QMimeData;

namespace vyx {

// A copied item on the clipboard: the JSON of its page record under a type of
// this program's own, so that a paste checks it with the page rules as the
// command line's JSON builder does.
extern const QString ITEM_MIME_TYPE;
extern const QString NOTHING_TO_PASTE;
extern const QString PASTE_REFUSED; // "%1": why

// The item as a copy carries it: a field with its attributes, a graphic with its
// size, a free text with its words, at its place. Nullptr, with `error`, for an
// item no page file could hold.
QMimeData* encodeItemCopy(const PageItem& item, QString* error);
// The item a copy describes, drawn anew; nothing, with `error` (one of the
// messages above), when the data is not one item the page rules accept.
std::optional<NewItem> decodeItemCopy(const QMimeData* data, QString* error);

} // namespace vyx
