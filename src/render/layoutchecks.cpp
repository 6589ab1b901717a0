// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/layoutchecks.h"

#include "render/pageloader.h"

#include "model/itemnames.h"
#include "model/items.h"
#include "model/page.h"
#include "render/fielddraw.h"
#include "render/pagefonts.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace vyx {

namespace {

// What the checks use of an item, worked out once per check of the page.
struct Checked
{
    // Borrowed from the page, so a Checked must not outlive the page's item.
    const PageItem* item;
    QString name;
    QString label;
    QRect rect;
    // Where the item comes back in the stack when the page file is opened:
    // fields by instrument id, then texts by record number.
    std::pair<int, qint64> reopenRank;
};

// The item with its name and label as given.
Checked checkedOf(const PageItem& item, QString name, QString label)
{
    // A field with tag 60 ranks (0, 60) and text number 3 ranks (1, 3). Pairs compare their first
    // member first, so every text ranks above every field, whatever the numbers.
    return {&item, std::move(name), std::move(label), item.rect(),
            item.isText() ? std::pair<int, qint64>(1, item.number)
                          : std::pair<int, qint64>(0, item.tag)};
}

Checked checkedOf(const PageItem& item)
{
    return checkedOf(item, item.name(), itemLabel(item));
}

LayoutFinding overlap(const Checked& lower, const Checked& upper)
{
    LayoutFinding finding{LayoutCheck::Overlap,
                          {upper.name, lower.name},
                          upper.label + QStringLiteral(" overlaps ") + lower.label,
                          false};
    // The item that is on top now ranks lower, so it comes back underneath. Field 26 lying over
    // field 60 is such a case: (0, 26) < (0, 60). Equal ranks count as no swap.
    finding.reopenSwapsOrder = upper.reopenRank < lower.reopenRank;
    if (finding.reopenSwapsOrder)
        finding.text += QStringLiteral(", but after reopening the page it lies under it");
    return finding;
}

std::optional<LayoutFinding> offPage(const Checked& c)
{
    const QRect screen(0, 0, MAXX, MAXY);
    // An item without any area is passed over. On a page 240 wide, an item at x 230 with width 20
    // reaches pixel 249 and is partly off; one at x 240 shares no pixel with the page and is
    // wholly off.
    if (c.rect.isEmpty() || screen.contains(c.rect))
        return std::nullopt;
    const QString where = screen.intersects(c.rect) ? QStringLiteral(" is partly off the page")
                                                    : QStringLiteral(" is off the page");
    return LayoutFinding{LayoutCheck::OffPage, {c.name}, c.label + where, false};
}

std::optional<LayoutFinding> missingGlyphs(const Checked& c)
{
    if (!c.item->isText())
        return std::nullopt;
    QString missing;
    // UCS-4 gives one value per code point, so a character stored as a surrogate pair is looked up
    // whole. Each missing character is listed once, in the order of its first appearance.
    for (const char32_t character : QString::fromUtf8(c.item->text()).toUcs4()) {
        const QString shown = QString::fromUcs4(&character, 1);
        if (!pageFontHasGlyph(character) && !missing.contains(shown))
            missing += shown;
    }
    if (missing.isEmpty())
        return std::nullopt;
    return LayoutFinding{
        LayoutCheck::MissingGlyph,
        {c.name},
        c.label + QStringLiteral(" has characters the page font cannot draw: \u201c%1\u201d")
                      .arg(missing),
        false};
}

std::optional<LayoutFinding> clippedDigits(const Checked& c)
{
    if (c.item->isText() || c.item->isGraphic())
        return std::nullopt;
    // A hint that cannot be parsed yields no finding here, since there are no attributes to draw
    // the digits from.
    const std::optional<FieldAttributes> a = parseFieldHint(c.item->hint);
    if (!a)
        return std::nullopt;
    const int edges =
        clippedDigitEdges(int(c.item->tag), a->font, a->cells, a->reverse, a->border, a->label);
    if (edges == 0)
        return std::nullopt;
    QStringList sides;
    const std::pair<int, const char*> names[] = {{ClippedTop, "top"},
                                                 {ClippedBottom, "bottom"},
                                                 {ClippedLeft, "left"},
                                                 {ClippedRight, "right"}};
    for (const auto& [edge, name] : names) {
        // The edges are separate bits, so several can be set at once: top and left together read
        // "top and left".
        if (edges & edge)
            sides << QLatin1String(name);
    }
    return LayoutFinding{LayoutCheck::ClippedDigits,
                         {c.name},
                         c.label + QStringLiteral(" has its digits clipped at the ") +
                             sides.join(QStringLiteral(" and ")),
                         false};
}

} // namespace

std::vector<LayoutFinding> checkPageStream(QByteArrayView stream, Messages& messages)
{
    Page page;
    DecodePageFile(stream, page, messages);
    return checkLayout(page);
}

namespace {

// The findings of one item alone, with their ranks in checkLayout's order:
// off the page, glyphs, digits.
template <typename Add> void addSingles(const Checked& item, Add add)
{
    int rank = 0;
    for (auto single : {offPage(item), missingGlyphs(item), clippedDigits(item)}) {
        if (single)
            add(std::move(*single), rank);
        // The rank counts checks, not findings: a missing glyph keeps rank 1 even when the item is
        // not off the page. The Place order would differ between whole and partial checks
        // otherwise.
        ++rank;
    }
}

} // namespace

std::vector<LayoutFinding> checkLayout(const Page& page)
{
    // The result is copied out of the temporary LayoutFindings before that is destroyed. The
    // findings hold strings, not item pointers, so they may outlive the page too.
    return LayoutFindings(page).all();
}

// The loops produce places in ascending order: for each lower item ranks 0 to 2 first, then its
// overlaps by rising upper index. Items 2 and 5 overlapping get the place {2, 3, 5}. recheck
// merges into this list and needs it sorted.
LayoutFindings::LayoutFindings(const Page& page)
{
    std::vector<Checked> items;
    items.reserve(page.items().size());
    for (const auto& item : page.items()) {
        items.push_back(checkedOf(*item));
        m_words.insert(item.get(), {items.back().name, items.back().label});
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        addSingles(items[i], [&](LayoutFinding finding, int rank) {
            add(std::move(finding), {int(i), rank, 0});
        });
        // QRect::intersects is false for rectangles that only touch.
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (items[i].rect.intersects(items[j].rect))
                add(overlap(items[i], items[j]), {int(i), OverlapRank, int(j)});
        }
    }
}

// The two vectors run in parallel: entry k of one belongs to entry k of the other, so both must
// grow together.
void LayoutFindings::add(LayoutFinding finding, Place place)
{
    m_findings.push_back(std::move(finding));
    m_places.push_back(place);
}

// Finds again what concerns the changed items, keeps the rest and merges the two sorted lists.
// Places are indexes into page.items(), so this holds only while no item has been added, removed
// or restacked since the last check; after that a new LayoutFindings is needed.
void LayoutFindings::recheck(const Page& page, const std::vector<const PageItem*>& changed)
{
    const auto& items = page.items();
    std::vector<bool> isChanged(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i)
        isChanged[i] = std::find(changed.begin(), changed.end(), items[i].get()) != changed.end();

    // What the changed items find now, in the order of checkLayout.
    LayoutFindings found;
    std::vector<std::optional<Checked>> checked(items.size());
    // A changed item is named anew (its words may have changed); the others
    // as they were, which saves making their labels at every step of a drag.
    const auto checkedAt = [&](std::size_t i) -> const Checked& {
        // Each item is worked out at most once per call, and only when a finding may need its
        // words.
        if (checked[i])
            return *checked[i];
        const PageItem& item = *items[i];
        const auto known = m_words.constFind(&item);
        if (isChanged[i] || known == m_words.constEnd()) {
            checked[i] = checkedOf(item);
            // The new words are stored, so that later calls which leave this item unchanged can
            // reuse them.
            m_words.insert(&item, {checked[i]->name, checked[i]->label});
        } else {
            checked[i] = checkedOf(item, known->name, known->label);
        }
        return *checked[i];
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!isChanged[i])
            continue;
        addSingles(checkedAt(i), [&](LayoutFinding finding, int rank) {
            found.add(std::move(finding), {int(i), rank, 0});
        });
        // The rectangles are compared directly rather than through checkedAt, so an unchanged item
        // that overlaps nothing costs no Checked.
        const QRect rect = items[i]->rect();
        for (std::size_t j = 0; j < items.size(); ++j) {
            // A pair of changed items is found once, from the lower one.
            if (j == i || (isChanged[j] && j < i) || !rect.intersects(items[j]->rect()))
                continue;
            // The smaller index is the lower item and must come first, both in the finding's
            // wording and in its place.
            if (j < i)
                found.add(overlap(checkedAt(j), checkedAt(i)), {int(j), OverlapRank, int(i)});
            else
                found.add(overlap(checkedAt(i), checkedAt(j)), {int(i), OverlapRank, int(j)});
        }
    }
    // The findings do not arrive sorted: changed item 4 may overlap unchanged item 0 after the
    // findings of changed item 1 were added. Sorting indexes instead of the vectors keeps each
    // finding with its place.
    std::vector<std::size_t> order(found.m_findings.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&found](std::size_t a, std::size_t b) {
        return found.m_places[a] < found.m_places[b];
    });

    // Merged with what concerns no changed item, which stands.
    LayoutFindings merged;
    std::size_t next = 0;
    // Moves over the new findings that sort before `place`, or all that are left when it is null.
    const auto takeFoundBefore = [&](const Place* place) {
        while (next < order.size() && (!place || found.m_places[order[next]] < *place)) {
            merged.add(std::move(found.m_findings[order[next]]), found.m_places[order[next]]);
            ++next;
        }
    };
    for (std::size_t k = 0; k < m_findings.size(); ++k) {
        const Place& place = m_places[k];
        // The upper index is looked at for overlaps only. A finding about a single item holds 0
        // there, and would otherwise be dropped whenever the bottom item changed.
        if (isChanged[std::size_t(place.lower)] ||
            (place.rank == OverlapRank && isChanged[std::size_t(place.upper)]))
            continue;
        takeFoundBefore(&place);
        merged.add(std::move(m_findings[k]), place);
    }
    takeFoundBefore(nullptr);
    // The words must be handed over before the assignment, which replaces every member; without
    // this the next recheck would have to name each item it touches anew.
    merged.m_words = std::move(m_words);
    *this = std::move(merged);
}

QString layoutCheckName(LayoutCheck check)
{
    switch (check) {
    case LayoutCheck::Overlap:
        return QStringLiteral("overlap");
    case LayoutCheck::OffPage:
        return QStringLiteral("off-page");
    case LayoutCheck::MissingGlyph:
        return QStringLiteral("missing-glyph");
    case LayoutCheck::ClippedDigits:
        return QStringLiteral("clipped-digits");
    }
    return {};
}

QJsonArray layoutFindingsToJson(const std::vector<LayoutFinding>& findings)
{
    QJsonArray array;
    for (const LayoutFinding& finding : findings) {
        QJsonObject object{{QStringLiteral("check"), layoutCheckName(finding.check)},
                           {QStringLiteral("items"), QJsonArray::fromStringList(finding.items)},
                           {QStringLiteral("text"), finding.text}};
        if (finding.check == LayoutCheck::Overlap)
            object.insert(QStringLiteral("reopenSwapsOrder"), finding.reopenSwapsOrder);
        array.append(object);
    }
    return array;
}

} // namespace vyx
