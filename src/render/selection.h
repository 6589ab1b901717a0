// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vyx {

class Page;
struct PageItem;

// The drawing half of selecting an item: the previous selection is unmarked (a
// numeric field gets its plain frame back, a graphic or free text keeps a grey
// dotted outline), the item becomes the page's selection and is marked in red.
// Selection is not page content, so `Modified` is left alone.
void markSelection(Page& page, PageItem* item);

// Redraws the mark of an item after its picture was redrawn.
void markItem(PageItem& item, bool selected);

} // namespace vyx
