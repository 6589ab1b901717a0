// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

namespace vyx {

constexpr int MAXX = 240;
constexpr int MAXY = 320;
constexpr int MAX_FIELD_ITEMS = 99;
constexpr int MAX_TEXT_ITEMS = 20;
constexpr int MAX_TEXT_BYTES = 20;

enum class ItemKind
{
    Field,
    Text
};

// One placed item: a numeric field or graphic instrument (VF01..VF99, Tag = id)
// or a free text (VT01..VT20, Tag = -1). Its size is always its picture's size.
struct PageItem
{
    ItemKind kind = ItemKind::Field;
    int number = 0;
    qint64 tag = -1;
    int left = 0;
    int top = 0;
    // Attribute string: five digits (numeric field), the option digit (graphic),
    // or six characters and the UTF-8 text (free text).
    QByteArray hint;
    QImage picture;

    QString name() const;
    int width() const { return picture.width(); }
    int height() const { return picture.height(); }
    QPoint pos() const { return {left, top}; }
    QRect rect() const { return {left, top, width(), height()}; }
    bool isText() const { return kind == ItemKind::Text; }
    bool isGraphic() const;
    // A graphic instrument's row of INSTRUGRAPH, by its id and option digit; -1
    // for any other item or an option the catalog lacks.
    int graphicRow() const;
    // The text of a free-text item (positions 7 on of its attribute string).
    QByteArray text() const { return isText() ? hint.mid(6) : QByteArray(); }
};

// What a new item needs; Page::addItem gives it a number and a place in the stack.
struct NewItem
{
    ItemKind kind = ItemKind::Field;
    qint64 tag = -1;
    QByteArray hint;
    QImage picture;
    QPoint pos;
};

// "VF" or "VT" + two digits.
QString itemName(ItemKind kind, int number);

// The page being designed: its items in stacking order (first = bottom), the
// selection and the unsaved-changes flag. Widgets mirror it through its
// signals. Its history is the designer's document's, not the page's: the
// command line's pages need none.
class Page : public QObject
{
    Q_OBJECT
public:
    explicit Page(QObject* parent = nullptr);

    const std::vector<std::unique_ptr<PageItem>>& items() const { return m_items; }
    PageItem* find(const QString& name) const;
    PageItem* find(ItemKind kind, int number) const;
    int count(ItemKind kind) const;

    // Lowest free number, 0 when every number is taken.
    int VFFindFirstEmpty() const;
    int VTFindFirstEmpty() const;
    // True when no item carries this instrument id.
    bool IsFirst(int id) const;

    // Puts the item on top of the stack under the first free number, or under
    // `number` when it is given and free. Returns nullptr when no number is free
    // or a field of the same instrument id is already on the page.
    PageItem* addItem(NewItem item, int number = 0);
    void removeItem(PageItem* item);
    // Takes an item off the page whole, for putting it back later with
    // insertItem; `stackIndex` receives its place in the stack.
    std::unique_ptr<PageItem> takeItem(PageItem* item, int* stackIndex = nullptr);
    // Puts a taken item back at `stackIndex` (clamped to the stack). Returns
    // nullptr, keeping nothing, when its number or instrument id is taken meanwhile.
    PageItem* insertItem(std::unique_ptr<PageItem> item, int stackIndex);
    int stackIndex(const PageItem* item) const;
    // Removes every item; no selection, not modified.
    void ClearPage();

    // Puts the listed items in this order, bottom first.
    void restack(const std::vector<PageItem*>& order);
    // Announces that an item's geometry, attributes or picture changed.
    void notifyChanged(PageItem* item);

    PageItem* selected() const { return m_selected; }
    void setSelected(PageItem* item);

    // `Modified`: the designer's document keeps it in step with its history;
    // the loader sets it while it creates text items and clears it at the end.
    bool isModified() const { return m_modified; }
    void setModified(bool modified);

signals:
    void itemAdded(vyx::PageItem* item);
    void itemAboutToBeRemoved(vyx::PageItem* item);
    void itemChanged(vyx::PageItem* item);
    void stackingChanged();
    void selectionChanged(vyx::PageItem* selected);
    void modifiedChanged(bool modified);

private:
    int firstFree(ItemKind kind) const;
    std::vector<std::unique_ptr<PageItem>>::iterator position(PageItem* item);

    std::vector<std::unique_ptr<PageItem>> m_items;
    PageItem* m_selected = nullptr;
    bool m_modified = false;
};

} // namespace vyx
