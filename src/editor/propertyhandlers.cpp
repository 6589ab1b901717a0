// SPDX-License-Identifier: GPL-3.0-or-later
// The property panel's change handlers: position, size and the attribute
// digits of the selected item.
#include "editor/pageeditor.h"

#include "editor/changeattribute.h"
#include "editor/propertypanel.h"
#include "editor/resizeitem.h"
#include "model/definitions.h"
#include "model/items.h"
#include "render/fielddraw.h"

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
    PageItem* selected = SelectedVF();
    const TInstrugraph* row = selected ? resizableRow(*selected) : nullptr;
    if (!row)
        return;
    const bool horizontal = axis == Qt::Horizontal;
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

void PageEditor::chkreverseClick(bool checked)
{
    changeDigits(QStringLiteral("reverse color"), ReverseDigit, checked ? REVERSE_ON : REVERSE_OFF);
}

void PageEditor::rgborderSelectionChanged(int index)
{
    changeDigits(QStringLiteral("border"), BorderDigit, index);
}

void PageEditor::rglabelSelectionChanged(int index)
{
    changeDigits(QStringLiteral("label"), LabelDigit, index);
}

void PageEditor::rgsizeSelectionChanged(int index)
{
    const PageItem* selected = selectedNumericField();
    const int row = selected ? findInstrument(int(selected->tag)) : -1;
    if (row < 0)
        return;
    int font = INSTRUMENTS[std::size_t(row)].FON;
    if (index == 1)
        font = ARIAL_BOLD_48;
    else if (index == 2)
        font = ARIAL_BOLD_72;
    changeDigits(QStringLiteral("size"), FontDigit, font);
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
    QByteArray hint = field->hint;
    hint[digitIndex] = char('0' + value);
    // Reverse colour and a label need a frame: without one they go too.
    if (digitIndex == BorderDigit && value == CORNICE_OFF) {
        hint[ReverseDigit] = char('0' + REVERSE_OFF);
        hint[LabelDigit] = char('0' + LAB_OFF);
    }
    const FieldAttributes a = *parseFieldHint(hint);
    const FieldGeometry size = CalcDimensions(int(field->tag), a.font, a.cells, a.border, a.label);
    QPoint pos = field->pos();
    // A field that grew over the right or bottom edge comes back inside; the
    // reverse colour never changes the size.
    if (digitIndex != ReverseDigit) {
        if (pos.x() + size.W > MAXX)
            pos.rx() = MAXX - size.W;
        if (pos.y() + size.H > MAXY)
            pos.ry() = MAXY - size.H;
    }
    if (hint != field->hint || pos != field->pos()) {
        m_document.undoStack().push(new ChangeAttribute(m_page, *field,
                                                        QStringLiteral("Change %1 of").arg(what),
                                                        {field->hint, field->pos()}, {hint, pos}));
    } else {
        // The rule's redraw with the digit it had marks the page, with no command to record.
        m_document.markModified();
    }
}

} // namespace vyx
