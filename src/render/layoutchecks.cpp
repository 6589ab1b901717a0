// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/layoutchecks.h"

#include "render/pageloader.h"

#include "model/itemnames.h"
#include "model/items.h"
#include "model/page.h"
#include "render/fielddraw.h"
#include "render/pagefonts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>
#include <utility>

namespace vyx {

namespace {

// What the checks use of an item, worked out once per check of the page.
struct Checked
{
    const PageItem* item;
    QString name;
    QString label;
    QRect rect;
    // Where the item comes back in the stack when the page file is opened:
    // fields by instrument id, then texts by record number.
    std::pair<int, qint64> reopenRank;
};

Checked checkedOf(const PageItem& item)
{
    return {&item, item.name(), itemLabel(item), item.rect(),
            item.isText() ? std::pair<int, qint64>(1, item.number)
                          : std::pair<int, qint64>(0, item.tag)};
}

LayoutFinding overlap(const Checked& lower, const Checked& upper)
{
    LayoutFinding finding{LayoutCheck::Overlap,
                          {upper.name, lower.name},
                          upper.label + QStringLiteral(" overlaps ") + lower.label,
                          false};
    finding.reopenSwapsOrder = upper.reopenRank < lower.reopenRank;
    if (finding.reopenSwapsOrder)
        finding.text += QStringLiteral(", but after reopening the page it lies under it");
    return finding;
}

std::optional<LayoutFinding> offPage(const Checked& c)
{
    const QRect screen(0, 0, MAXX, MAXY);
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

std::vector<LayoutFinding> checkLayout(const Page& page)
{
    std::vector<Checked> items;
    items.reserve(page.items().size());
    for (const auto& item : page.items())
        items.push_back(checkedOf(*item));
    std::vector<LayoutFinding> findings;
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (auto single : {offPage(items[i]), missingGlyphs(items[i]), clippedDigits(items[i])}) {
            if (single)
                findings.push_back(std::move(*single));
        }
        // QRect::intersects is false for rectangles that only touch.
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (items[i].rect.intersects(items[j].rect))
                findings.push_back(overlap(items[i], items[j]));
        }
    }
    return findings;
}

QSet<QString> overlappingItems(const Page& page)
{
    const auto& items = page.items();
    std::vector<QRect> rects;
    rects.reserve(items.size());
    for (const auto& item : items)
        rects.push_back(item->rect());
    std::vector<bool> overlaps(items.size(), false);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            if (rects[i].intersects(rects[j]))
                overlaps[i] = overlaps[j] = true;
        }
    }
    QSet<QString> names;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (overlaps[i])
            names.insert(items[i]->name());
    }
    return names;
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
