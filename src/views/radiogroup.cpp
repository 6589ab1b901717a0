// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/radiogroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vyx {

// Builds a grid of radio buttons whose group ids are the item positions, so the index given out
// and taken in is the group's own id. User clicks pass through idClicked, which code-made changes
// do not raise, so setting an index stays silent. The last known index is kept beside the group,
// so a click on the button already picked can be told from a real change.
RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), m_buttons(new QButtonGroup(this))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 0, 2, 0);
    // Side by side in a narrow box, the captions need every pixel; the next
    // button's own indicator keeps them apart.
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        m_buttons->addButton(button, i);
        // Items fill row by row: with 3 columns, item 4 goes to row 1, column 1. The column count
        // must not be zero.
        grid->addWidget(button, i / columns, i % columns);
    }
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int index) {
        if (index == m_index)
            return;
        m_index = index;
        emit itemIndexChanged(index);
    });
}

int RadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An index that no button has, not only -1, falls through and clears the choice.
    if (QAbstractButton* button = m_buttons->button(index)) {
        button->setChecked(true);
        // Kept in step here because the click handler compares with it; otherwise a click on the
        // newly set item would be reported as a change.
        m_index = index;
        return;
    }
    // An exclusive group cannot uncheck its last button.
    if (QAbstractButton* checked = m_buttons->checkedButton()) {
        m_buttons->setExclusive(false);
        checked->setChecked(false);
        m_buttons->setExclusive(true);
    }
    m_index = -1;
}

int RadioGroup::count() const
{
    return int(m_buttons->buttons().size());
}

void RadioGroup::setButtonFocusPolicy(Qt::FocusPolicy policy)
{
    for (QAbstractButton* button : m_buttons->buttons())
        button->setFocusPolicy(policy);
}

QString RadioGroup::itemText(int index) const
{
    QAbstractButton* button = m_buttons->button(index);
    return button ? button->text() : QString();
}

} // namespace vyx
