// SPDX-License-Identifier: GPL-3.0-or-later
// The property panel's change handlers: position, size and the attribute
// digits of the selected item.
#include "editor/pageeditor.h"

#include "editor/changeattribute.h"
#include "editor/editcommand.h"
#include "editor/propertypanel.h"
#include "editor/resizeitem.h"
#include "model/definitions.h"
#include "model/items.h"
#include "render/fielddraw.h"

#include <memory>

namespace vyx {

namespace {

// Positions of the digits in a numeric field's attribute string.
enum Digit
{
    FontDigit = 0,
    ReverseDigit = 2,
    BorderDigit = 3,
    LabelDigit = 4
};

} // namespace

void PageEditor::SEXPosChange(int value)
{
    positionChange(Qt::Horizontal, value);
}

void PageEditor::SEYPosChange(int value)
{
    positionChange(Qt::Vertical, value);
}

void PageEditor::SEwdtChange(int value)
{
    sizeChange(Qt::Horizontal, value);
}

void PageEditor::SEhgtChange(int value)
{
    sizeChange(Qt::Vertical, value);
}

void PageEditor::positionChange(Qt::Orientation axis, int value)
{
    PageItem* selected = SelectedVF();
    if (!selected)
        return;
    const bool horizontal = axis == Qt::Horizontal;
    if (m_selection.size() > 1) {
        // The group's box goes to the value; refused past the page's far edge.
        const QRect box = m_selection.bounds();
        const bool fits = horizontal ? box.width() + value <= MAXX : box.height() + value <= MAXY;
        const QPoint delta =
            horizontal ? QPoint(value - box.left(), 0) : QPoint(0, value - box.top());
        std::vector<ItemTarget> targets;
        for (PageItem* item : m_selection.items())
            targets.push_back({item, item->pos() + freeAxes(m_selection.items()).along(delta)});
        if (!fits || !moveItems(targets, false))
            showPanelPosition();
        return;
    }
    const QPoint to = horizontal ? QPoint(value, selected->top) : QPoint(selected->left, value);
    const bool fits =
        horizontal ? selected->width() + value <= MAXX : selected->height() + value <= MAXY;
    if (fits && to != selected->pos()) {
        moveTo(*selected, to);
        return;
    }
    if (!fits)
        m_panel.showPosition(selected->pos());
    // The rule marks the page in both branches: a refused value, or the item's
    // own position, marks it with no command to record.
    m_document.markModified();
}

void PageEditor::sizeChange(Qt::Orientation axis, int value)
{
    const bool horizontal = axis == Qt::Horizontal;
    if (m_selection.size() > 1) {
        // Every map or thermal assist selected whose limits and place take
        // the value, as one step.
        std::vector<std::unique_ptr<EditCommand>> edits;
        for (PageItem* item : m_selection.items()) {
            const TInstrugraph* row = resizableRow(*item);
            const bool takes =
                row && (horizontal || row->LOCK ? value >= row->MINW && value <= row->MAXW
                                                : value >= row->MINH && value <= row->MAXH);
            if (!takes)
                continue;
            QSize to = item->picture.size();
            if (row->LOCK)
                to = QSize(value, value);
            else if (horizontal)
                to.setWidth(value);
            else
                to.setHeight(value);
            const QRect box(item->pos(), to);
            if (box != item->rect() && box.left() + box.width() <= MAXX &&
                box.top() + box.height() <= MAXY)
                edits.push_back(std::make_unique<ResizeItem>(m_page, *item, item->rect(), box));
        }
        const int count = int(edits.size());
        if (!pushEdits(std::move(edits), tr("Resize %n items", nullptr, count)))
            showSelection();
        return;
    }
    PageItem* selected = SelectedVF();
    const TInstrugraph* row = selected ? resizableRow(*selected) : nullptr;
    if (!row)
        return;
    const bool widthFits = selected->left + value <= MAXX;
    const bool heightFits = selected->top + value <= MAXY;
    // A locked item stays square: the value is its side, on both axes.
    if (row->LOCK && widthFits && heightFits)
        resizeTo(*selected, QSize(value, value));
    else if (!row->LOCK && (horizontal ? widthFits : heightFits))
        resizeTo(*selected,
                 horizontal ? QSize(value, selected->height()) : QSize(selected->width(), value));
    else
        m_panel.showSize(selected->picture.size());
}

void PageEditor::resizeTo(PageItem& item, QSize to)
{
    resizeTo(item, QRect(item.pos(), to));
}

void PageEditor::resizeTo(PageItem& item, QRect to)
{
    if (to != item.rect()) {
        m_document.undoStack().push(new ResizeItem(m_page, item, item.rect(), to));
    } else {
        // The rule's redraw at the same size marks the page, with no command to record.
        m_document.markModified();
    }
}

namespace {

// The font digit of size class `index` for the field's instrument; -1 for no
// numeric field.
int sizeFont(const PageItem& field, int index)
{
    const int row = findInstrument(int(field.tag));
    if (row < 0)
        return -1;
    if (index == 1)
        return ARIAL_BOLD_48;
    if (index == 2)
        return ARIAL_BOLD_72;
    return INSTRUMENTS[std::size_t(row)].FON;
}

} // namespace

void PageEditor::chkreverseClick(bool checked)
{
    const int value = checked ? REVERSE_ON : REVERSE_OFF;
    if (m_selection.size() > 1)
        changeGroupDigits(
            tr("reverse color"), ReverseDigit,
            [](const PanelContent& c) { return c.reverse.enabled; },
            [value](const PageItem&) { return value; });
    else
        changeDigits(tr("reverse color"), ReverseDigit, value);
}

void PageEditor::rgborderSelectionChanged(int index)
{
    if (m_selection.size() > 1)
        changeGroupDigits(
            tr("border"), BorderDigit, [](const PanelContent& c) { return c.border.enabled; },
            [index](const PageItem&) { return index; });
    else
        changeDigits(tr("border"), BorderDigit, index);
}

void PageEditor::rglabelSelectionChanged(int index)
{
    if (m_selection.size() > 1)
        changeGroupDigits(
            tr("label"), LabelDigit, [](const PanelContent& c) { return c.label.enabled; },
            [index](const PageItem&) { return index; });
    else
        changeDigits(tr("label"), LabelDigit, index);
}

void PageEditor::rgsizeSelectionChanged(int index)
{
    if (m_selection.size() > 1) {
        changeGroupDigits(
            tr("size"), FontDigit, [](const PanelContent& c) { return c.size.enabled; },
            [index](const PageItem& field) { return sizeFont(field, index); });
        return;
    }
    const PageItem* selected = selectedNumericField();
    const int font = selected ? sizeFont(*selected, index) : -1;
    if (font < 0)
        return;
    changeDigits(tr("size"), FontDigit, font);
}

void PageEditor::changeGroupDigits(const QString& what, int digitIndex,
                                   const std::function<bool(const PanelContent&)>& offered,
                                   const std::function<int(const PageItem&)>& valueFor)
{
    std::vector<std::unique_ptr<EditCommand>> edits;
    for (PageItem* item : m_selection.items()) {
        const int value = valueFor(*item);
        if (item->isText() || item->isGraphic() || !parseFieldHint(item->hint) ||
            !offered(panelContent(*item)) || value < 0 || value > 9)
            continue;
        const ChangeAttribute::State to = changedDigits(*item, digitIndex, value);
        if (to.hint != item->hint || to.pos != item->pos())
            edits.push_back(std::make_unique<ChangeAttribute>(
                m_page, *item, tr("Change %1 of").arg(what),
                ChangeAttribute::State{item->hint, item->pos()}, to));
    }
    const int count = int(edits.size());
    if (!pushEdits(std::move(edits), tr("Change %1 of %n items", nullptr, count).arg(what)))
        showSelection();
}

ChangeAttribute::State PageEditor::changedDigits(const PageItem& field, int digitIndex,
                                                 int value) const
{
    QByteArray hint = field.hint;
    hint[digitIndex] = char('0' + value);
    // Reverse colour and a label need a frame: without one they go too.
    if (digitIndex == BorderDigit && value == CORNICE_OFF) {
        hint[ReverseDigit] = char('0' + REVERSE_OFF);
        hint[LabelDigit] = char('0' + LAB_OFF);
    }
    const FieldAttributes a = *parseFieldHint(hint);
    const FieldGeometry size = CalcDimensions(int(field.tag), a.font, a.cells, a.border, a.label);
    QPoint pos = field.pos();
    // A field that grew over the right or bottom edge comes back inside; the
    // reverse colour never changes the size.
    if (digitIndex != ReverseDigit) {
        if (pos.x() + size.W > MAXX)
            pos.rx() = MAXX - size.W;
        if (pos.y() + size.H > MAXY)
            pos.ry() = MAXY - size.H;
    }
    return {hint, pos};
}

PageItem* PageEditor::selectedNumericField() const
{
    PageItem* selected = SelectedVF();
    if (!selected || selected->isText() || selected->isGraphic() || !parseFieldHint(selected->hint))
        return nullptr;
    return selected;
}

void PageEditor::changeDigits(const QString& what, int digitIndex, int value)
{
    PageItem* field = selectedNumericField();
    if (!field || value < 0 || value > 9)
        return;
    const auto [hint, pos] = changedDigits(*field, digitIndex, value);
    if (hint != field->hint || pos != field->pos()) {
        m_document.undoStack().push(new ChangeAttribute(m_page, *field,
                                                        tr("Change %1 of").arg(what),
                                                        {field->hint, field->pos()}, {hint, pos}));
    } else {
        // The rule's redraw with the digit it had marks the page, with no command to record.
        m_document.markModified();
    }
}

} // namespace vyx
