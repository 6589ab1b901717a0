// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vyx {

struct PageItem;

// The instrument's name as the palette shows it ("Altimeter 1") for a sample
// name ("img26", "gra600"); empty when the sample has none (a free text).
QString instrumentCaption(const QString& sampleName);
// The palette sample an item was placed from: "img" + id, "gra" + id + option.
// Empty for a free text.
QString sampleNameOf(const PageItem& item);
// What people call the item: the instrument's caption ("Variometer"), or a free
// text's own text in quotes; its name when neither is known.
QString itemCaption(const PageItem& item);
// Name and caption, as a message names an item: "VF26 Altimeter 1".
QString itemLabel(const PageItem& item);

} // namespace vyx
