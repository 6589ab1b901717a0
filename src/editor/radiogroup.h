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

    int itemIndex() const;
    void setItemIndex(int index);
    int count() const;
    QString itemText(int index) const;

signals:
    // The user picked another item.
    void itemIndexChanged(int index);

private:
    QButtonGroup* m_buttons;
};

} // namespace vyx
