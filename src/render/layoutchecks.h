// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class QJsonArray;

namespace vyx {

class Messages;
class Page;

// What the preview may show otherwise than the instrument will.
enum class LayoutCheck
{
    Overlap,      // two items share a pixel
    OffPage,      // an item reaches past 240 x 320
    MissingGlyph, // a free text holds a character the page font has no glyph for
    ClippedDigits // a numeric field's picture cuts off part of its digits
};

struct LayoutFinding
{
    LayoutCheck check = LayoutCheck::Overlap;
    // The names of the items concerned ("VF26"); for an overlap the upper one
    // as the page shows it first.
    QStringList items;
    // One line naming the items: "VF26 Altimeter 1 overlaps VF60 Thermal assist".
    QString text;
    // An overlap whose two items stack the other way round once the page is
    // saved and opened again.
    bool reopenSwapsOrder = false;
};

// Every finding of the page, items in stacking order from the bottom. Nothing
// here changes the page.
std::vector<LayoutFinding> checkLayout(const Page& page);

// The findings of a page stream, as the page shows once the designer opens
// it; what cannot be decoded is told to `messages`.
std::vector<LayoutFinding> checkPageStream(QByteArrayView stream, Messages& messages);

// The names of the items that overlap another one: the overlaps of
// checkLayout without their words, cheap enough for every step of a drag.
QSet<QString> overlappingItems(const Page& page);

// "overlap", "off-page", "missing-glyph", "clipped-digits".
QString layoutCheckName(LayoutCheck check);
// The findings as JSON objects: check, items, text, and for an overlap
// reopenSwapsOrder.
QJsonArray layoutFindingsToJson(const std::vector<LayoutFinding>& findings);

} // namespace vyx
