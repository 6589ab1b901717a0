// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/page.h"

#include "model/definitions.h"

#include <algorithm>

namespace vyx {

// Holds the items of a page in stacking order, owns them, and tells listeners about each change
// through signals. Items are looked up by kind and number or by their name, and both addItem and
// insertItem refuse a number already in use or a second field with the same instrument id. Removal
// goes through takeItem, which clears the selection and announces the item while it is still on
// the page. Raw pointers handed out stay valid only as long as the page, or whoever took the item,
// keeps it.
QString itemName(ItemKind kind, int number)
{
    // Built by hand: views name every item at every step of a drag.
    QString name = kind == ItemKind::Text ? QStringLiteral("VT") : QStringLiteral("VF");
    // Pads to two digits: 7 gives "VF07", 12 gives "VF12".
    if (number >= 0 && number < 10)
        name += QLatin1Char('0');
    name += QString::number(number);
    return name;
}

QString PageItem::name() const
{
    return itemName(kind, number);
}

bool PageItem::isGraphic() const
{
    // The range is tested before the cast, because a tag of 256 would wrap to 0 and be taken for
    // another instrument.
    return kind == ItemKind::Field && tag >= 0 && tag <= 255 && InstrumentIsGraphic(quint8(tag));
}

int PageItem::graphicRow() const
{
    if (!isGraphic() || hint.isEmpty())
        return -1;
    // The first character of a graphic's attribute string is its option digit: "2" looks up option
    // 2.
    return findInstrugraph(int(tag), hint.at(0) - '0');
}

Page::Page(QObject* parent) : QObject(parent) {}

PageItem* Page::find(const QString& name) const
{
    // "VF03", "VT12": the kind and the number, without naming every item.
    const bool text = name.startsWith(QLatin1String("VT"));
    if (!text && !name.startsWith(QLatin1String("VF")))
        return nullptr;
    bool ok = false;
    const int number = QStringView(name).mid(2).toInt(&ok);
    if (!ok)
        return nullptr;
    PageItem* item = find(text ? ItemKind::Text : ItemKind::Field, number);
    // A number written otherwise ("VF3", "VF+3") is not the item's name.
    return item && item->name() == name ? item : nullptr;
}

PageItem* Page::find(ItemKind kind, int number) const
{
    for (const auto& item : m_items) {
        if (item->kind == kind && item->number == number)
            return item.get();
    }
    return nullptr;
}

int Page::count(ItemKind kind) const
{
    return int(std::count_if(m_items.begin(), m_items.end(),
                             [kind](const auto& item) { return item->kind == kind; }));
}

int Page::firstFree(ItemKind kind) const
{
    // Numbers start at 1, which leaves 0 free to mean that none is left.
    const int limit = kind == ItemKind::Text ? MAX_TEXT_ITEMS : MAX_FIELD_ITEMS;
    for (int number = 1; number <= limit; ++number) {
        if (!find(kind, number))
            return number;
    }
    return 0;
}

int Page::VFFindFirstEmpty() const
{
    return firstFree(ItemKind::Field);
}

int Page::VTFindFirstEmpty() const
{
    return firstFree(ItemKind::Text);
}

bool Page::IsFirst(int id) const
{
    // Free texts carry Tag -1 and never count.
    return std::none_of(m_items.begin(), m_items.end(), [id](const auto& item) {
        return item->kind == ItemKind::Field && item->tag == id;
    });
}

PageItem* Page::addItem(NewItem item, int number)
{
    const int limit = item.kind == ItemKind::Text ? MAX_TEXT_ITEMS : MAX_FIELD_ITEMS;
    // Number 0 asks for the first free one. A given number must be within the kind's limit and
    // unused by that kind; VF05 and VT05 can stand side by side.
    if (number < 0 || number > limit || (number > 0 && find(item.kind, number)))
        return nullptr;
    if (item.kind == ItemKind::Field && !IsFirst(int(item.tag)))
        return nullptr;
    if (number == 0)
        number = firstFree(item.kind);
    if (number == 0)
        return nullptr;

    auto placed = std::make_unique<PageItem>();
    placed->kind = item.kind;
    placed->number = number;
    // A free text gets -1 whatever the caller passed, so its tag cannot pass for an instrument id.
    placed->tag = item.kind == ItemKind::Text ? -1 : item.tag;
    placed->left = item.pos.x();
    placed->top = item.pos.y();
    placed->hint = std::move(item.hint);
    placed->picture = std::move(item.picture);
    PageItem* raw = placed.get();
    m_items.push_back(std::move(placed));
    // Sent after the item is in the stack, so that listeners can already find it there.
    emit itemAdded(raw);
    return raw;
}

// Compares addresses only and gives end() for an item that is not on this page.
std::vector<std::unique_ptr<PageItem>>::iterator Page::position(PageItem* item)
{
    return std::find_if(m_items.begin(), m_items.end(),
                        [item](const auto& own) { return own.get() == item; });
}

void Page::removeItem(PageItem* item)
{
    // The returned owner is dropped at once, which destroys the item; pointers to it are dead
    // afterwards.
    takeItem(item);
}

// Hands ownership to the caller, or returns null and leaves `stackIndex` untouched when the item
// is not on this page.
std::unique_ptr<PageItem> Page::takeItem(PageItem* item, int* stackIndex)
{
    const auto it = position(item);
    if (it == m_items.end())
        return nullptr;
    // Deselecting comes first, so the selection never points at an item that has left. Listeners
    // to this signal and the next must not add or remove items, since that would invalidate the
    // iterator found above.
    if (m_selected == item)
        setSelected(nullptr);
    emit itemAboutToBeRemoved(item);
    if (stackIndex)
        *stackIndex = int(it - m_items.begin());
    std::unique_ptr<PageItem> taken = std::move(*it);
    m_items.erase(it);
    return taken;
}

PageItem* Page::insertItem(std::unique_ptr<PageItem> item, int stackIndex)
{
    // On refusal the item is destroyed with the parameter.
    if (!item || find(item->kind, item->number) ||
        (item->kind == ItemKind::Field && !IsFirst(int(item->tag))))
        return nullptr;
    // In a stack of four, index 9 puts the item on top and -1 at the bottom.
    const auto at = m_items.begin() + std::clamp<std::ptrdiff_t>(stackIndex, 0, m_items.size());
    PageItem* raw = item.get();
    m_items.insert(at, std::move(item));
    emit itemAdded(raw);
    return raw;
}

int Page::stackIndex(const PageItem* item) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == item)
            return int(i);
    }
    return -1;
}

void Page::ClearPage()
{
    setSelected(nullptr);
    // Taken from the top down, so no remaining item has to shift. Each removal sends its own
    // signal.
    while (!m_items.empty())
        removeItem(m_items.back().get());
    setModified(false);
}

void Page::restack(const std::vector<PageItem*>& order)
{
    // Items the order leaves out keep their places below it.
    std::vector<std::unique_ptr<PageItem>> rest;
    // Works in two passes: unlisted items move over first, then the listed ones on top. With A B C
    // D and the order C, A the result is B D C A.
    for (auto& item : m_items) {
        if (std::find(order.begin(), order.end(), item.get()) == order.end())
            rest.push_back(std::move(item));
    }
    for (PageItem* listed : order) {
        // A moved item leaves an empty slot behind, so an item listed twice is not found again and
        // is placed once. Items of another page are skipped too.
        if (const auto it = position(listed); it != m_items.end())
            rest.push_back(std::move(*it));
    }
    m_items = std::move(rest);
    emit stackingChanged();
}

void Page::notifyChanged(PageItem* item)
{
    emit itemChanged(item);
}

void Page::setSelected(PageItem* item)
{
    // No signal when nothing changes, so a listener may set the same selection again without
    // starting a loop.
    if (m_selected == item)
        return;
    m_selected = item;
    emit selectionChanged(item);
}

void Page::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

} // namespace vyx
