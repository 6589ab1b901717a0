// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/items.h"
#include "model/page.h"

#include <QPoint>
#include <QSize>

namespace vyx {

// Every way of making an item goes through these three, so the editor, the
// loader and the command line create identical items. They draw the picture;
// Page::addItem places the result.
NewItem makeNumericItem(int id, const FieldAttributes& attributes, QPoint pos);
// `graphicRow` indexes INSTRUGRAPH; `size` is used by the resizable rows only.
// An axis that the catalog fixes takes the catalog's value.
NewItem makeGraphicItem(int graphicRow, QSize size, QPoint pos);
NewItem makeTextItem(int sizeClass, int colour, const QByteArray& text, QPoint pos,
                     int reserved3 = 0, int reserved6 = 0);

// The one rule for a free text, whoever makes it: the editor and the JSON
// builder each say it in their own words.
enum class TextRefusal
{
    None,
    Empty,
    TooLong,     // more than MAX_TEXT_BYTES: it would not load again
    NotStorable, // half of a surrogate pair, which UTF-8 cannot carry
    TooWide,     // wider than the page
    ShowsNothing // only characters without a glyph: an item nobody can see or click
};

// The page bytes of a typed text, UTF-8. Qt would write "?" for half of a
// surrogate pair; such a text is refused instead (NotStorable).
TextRefusal freeTextBytes(const QString& text, QByteArray& bytes);
// Checks a text's bytes and the item drawn from them (makeTextItem).
TextRefusal freeTextRefusal(const QByteArray& text, const NewItem& made);

// The item's picture without the designer's marks (the selection outline, the
// dotted outline of a graphic, a free text or a field without a frame), drawn
// anew from its attributes: what the instrument shows of it.
QImage unmarkedPicture(const PageItem& item);

} // namespace vyx
