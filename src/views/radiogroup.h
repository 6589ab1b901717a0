// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace vyx {

// A titled frame of radio buttons laid out in columns, read and set by index.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent);

    // -1 when no item is picked.
    int itemIndex() const;
    // -1 picks none.
    void setItemIndex(int index);
    int count() const;
    QString itemText(int index) const;
    void setButtonFocusPolicy(Qt::FocusPolicy policy);

signals:
    // The user picked another item; a click on the picked one says nothing.
    void itemIndexChanged(int index);

private:
    QButtonGroup* m_buttons;
    int m_index = -1;
};

} // namespace vyx
