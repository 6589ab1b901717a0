// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/page.h"

#include <QString>
#include <optional>
#include <vector>

class QMimeData;

namespace vyx {

// Copied items on the clipboard: the JSON of their page records under a type
// of this program's own, so that a paste checks them with the page rules as
// the command line's JSON builder does.
extern const QString ITEM_MIME_TYPE;
QString nothingToPaste();
QString pasteRefused(); // "%1": why

// The items as a copy carries them: a field with its attributes, a graphic
// with its size, a free text with its words, each at its place. Nullptr, with
// `error`, for items no page file could hold.
QMimeData* encodeItemCopy(const std::vector<const PageItem*>& items, QString* error);
// The items a copy describes, drawn anew, fields first; nothing, with `error`
// (one of the messages above), when the data holds no item or one the page
// rules refuse.
std::optional<std::vector<NewItem>> decodeItemCopy(const QMimeData* data, QString* error);

} // namespace vyx
