// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace vyx {

struct PageItem;

// A palette sample's name taken apart: "img" + id (a numeric field), "gra" + id
// + option (a graphic instrument), "txt" + size + colour + "0" (a free text).
struct SampleName
{
    enum Kind
    {
        Numeric,
        Graphic,
        Text
    };
    Kind kind = Numeric;
    int id = -1; // the instrument id; -1 for a free text
    int option = 0;
    int size = 0;
    int colour = 0;
};

// The instrument's name as the palette shows it ("Altimeter 1"), in the language
// of the translation installed (none on the command line), for a sample
// name ("img26", "gra600"); empty when the sample has none (a free text).
QString instrumentCaption(const QString& sampleName);
// The palette sample an item was placed from: "img" + id, "gra" + id + option.
// Empty for a free text.
QString sampleNameOf(const PageItem& item);
// The parts of a sample name, whether or not the catalog knows the instrument;
// nothing for a name of another shape.
std::optional<SampleName> parseSampleName(const QString& name);
// What people call the item: the instrument's caption ("Variometer"), or a free
// text's own text in quotes; its name when neither is known. In the language
// of the translation installed.
QString itemCaption(const PageItem& item);
// Name and caption, as a message names an item: "VF26 Altimeter 1". Always
// English: the layout findings that use it go to the command line and the log.
QString itemLabel(const PageItem& item);
// Name and caption as the property panel and the Items window head an item:
// "VF01 · Variometer".
QString itemTitle(const PageItem& item);

} // namespace vyx
