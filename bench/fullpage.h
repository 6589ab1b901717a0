// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/definitions.h"
#include "model/items.h"
#include "model/page.h"
#include "render/itemfactory.h"

namespace vyx::bench {

// A full page: every instrument once (62 fields) and 20 free texts, spread
// over the page so that many of them overlap.
inline void fillFullPage(Page& page)
{
    int x = 0;
    int y = 0;
    for (std::size_t row = 0; row < INSTRUGRAPH.size(); ++row) {
        if (page.IsFirst(INSTRUGRAPH[row].ID))
            page.addItem(makeGraphicItem(int(row), {INSTRUGRAPH[row].DEFW, INSTRUGRAPH[row].DEFH},
                                         {x % 200, y % 300}));
        x += 37;
        y += 23;
    }
    for (std::size_t row = 0; row < INSTRUMENTS.size(); ++row) {
        const TInstruments& r = INSTRUMENTS[row];
        if (!InstrumentIsGraphic(r.ID))
            page.addItem(makeNumericItem(r.ID, defaultAttributes(int(row)), {x % 170, y % 276}));
        x += 41;
        y += 29;
    }
    for (int i = 0; i < MAX_TEXT_ITEMS; ++i)
        page.addItem(makeTextItem(i % 3, i % 2 ? 3 : 0, QByteArray("Text ") + QByteArray::number(i),
                                  {(i * 31) % 180, (i * 17) % 290}));
}

} // namespace vyx::bench
