// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class QJsonArray;

namespace vyx {

class Messages;
class Page;
struct PageItem;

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

// The findings of a page in checkLayout's order, each with the places in the
// stack of the items it names, so that a change of a few items is checked
// again alone: their own findings and their overlaps with the rest, the
// moving items times the page's items for a step of a drag.
class LayoutFindings
{
public:
    LayoutFindings() = default;
    // Every finding of the page.
    explicit LayoutFindings(const Page& page);

    const std::vector<LayoutFinding>& all() const { return m_findings; }
    // The findings once the `changed` items have moved or been redrawn, the
    // stacking order as it was: the same, in the same order, as a whole check.
    void recheck(const Page& page, const std::vector<const PageItem*>& changed);

private:
    // The lower item's place in the stack; its own findings (off the page,
    // glyphs, digits: ranks 0 to 2), then its overlaps by the upper item's place.
    static constexpr int OverlapRank = 3;
    struct Place
    {
        int lower = 0;
        int rank = 0;
        int upper = 0;

        auto operator<=>(const Place&) const = default;
    };

    void add(LayoutFinding finding, Place place);

    std::vector<LayoutFinding> m_findings;
    std::vector<Place> m_places;
    // Each item's name and label as last checked.
    struct Words
    {
        QString name;
        QString label;
    };
    QHash<const PageItem*, Words> m_words;
};

// "overlap", "off-page", "missing-glyph", "clipped-digits".
QString layoutCheckName(LayoutCheck check);
// The findings as JSON objects: check, items, text, and for an overlap
// reopenSwapsOrder.
QJsonArray layoutFindingsToJson(const std::vector<LayoutFinding>& findings);

} // namespace vyx
