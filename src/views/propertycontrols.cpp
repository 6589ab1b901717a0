// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/propertycontrols.h"

#include "editor/pageeditor.h"
#include "views/radiogroup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace vyx {

namespace {

void showSpin(QSpinBox* spin, QLabel* fixed, const PanelContent::Spin& content)
{
    spin->setRange(content.minimum, content.maximum);
    // A blank spin edit shows its special text, which stands for its minimum.
    spin->setSpecialValueText(content.blank ? QStringLiteral(" ") : QString());
    spin->setValue(content.blank ? content.minimum : content.value);
    spin->setEnabled(content.enabled);
    fixed->setText(content.enabled ? QString()
                                   : QCoreApplication::translate("PropertyControls", "Fixed"));
}

void showChoice(RadioGroup* group, const PanelContent::Choice& content)
{
    group->setItemIndex(content.index);
    group->setEnabled(content.enabled);
}

// Hands the keys back to the page once a spin edit's number is confirmed
// with Enter, or dropped with Escape, so the arrow keys move the item again.
class KeysBackToPage : public QObject
{
public:
    explicit KeysBackToPage(QWidget* page) : m_page(page) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* spin = qobject_cast<QSpinBox*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (!spin || !m_page)
            return false;
        if (key == Qt::Key_Escape) {
            // The number shown again is the item's own; nothing typed counts.
            const QSignalBlocker quiet(spin);
            spin->setValue(spin->value());
            m_page->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            spin->interpretText();
            m_page->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }

private:
    QWidget* m_page;
};

} // namespace

PropertyControls::PropertyControls(const Widgets& widgets) : w(widgets)
{
    // A typed number takes effect once, on Enter or when the field is left,
    // not at every keystroke.
    for (QSpinBox* spin : {w.SEXPos, w.SEYPos, w.SEwdt, w.SEhgt})
        spin->setKeyboardTracking(false);
    // A click on a choice leaves the keys with the page; Tab still reaches it.
    w.chkreverse->setFocusPolicy(Qt::TabFocus);
    for (RadioGroup* group : {w.rgborder, w.rglabel, w.rgsize})
        group->setButtonFocusPolicy(Qt::TabFocus);
}

PropertyControls::~PropertyControls() = default;

void PropertyControls::attach(PageEditor& editor, QWidget* page)
{
    m_keysBack = std::make_unique<KeysBackToPage>(page);
    for (QSpinBox* spin : {w.SEXPos, w.SEYPos, w.SEwdt, w.SEhgt})
        spin->installEventFilter(m_keysBack.get());
    QObject::connect(w.SEXPos, &QSpinBox::valueChanged, &editor, &PageEditor::SEXPosChange);
    QObject::connect(w.SEYPos, &QSpinBox::valueChanged, &editor, &PageEditor::SEYPosChange);
    QObject::connect(w.SEwdt, &QSpinBox::valueChanged, &editor, &PageEditor::SEwdtChange);
    QObject::connect(w.SEhgt, &QSpinBox::valueChanged, &editor, &PageEditor::SEhgtChange);
    QObject::connect(w.chkreverse, &QCheckBox::clicked, &editor, [this, &editor](bool checked) {
        // A click out of the third state checks the box: after it, two states again.
        w.chkreverse->setTristate(false);
        editor.chkreverseClick(checked);
    });
    QObject::connect(w.rgborder, &RadioGroup::itemIndexChanged, &editor,
                     &PageEditor::rgborderSelectionChanged);
    QObject::connect(w.rglabel, &RadioGroup::itemIndexChanged, &editor,
                     &PageEditor::rglabelSelectionChanged);
    QObject::connect(w.rgsize, &RadioGroup::itemIndexChanged, &editor,
                     &PageEditor::rgsizeSelectionChanged);
}

void PropertyControls::showItem(const PanelContent& c)
{
    // Filling the panel is not a change by the user: no handler runs.
    const QSignalBlocker x(w.SEXPos), y(w.SEYPos), width(w.SEwdt), height(w.SEhgt),
        reverse(w.chkreverse), border(w.rgborder), label(w.rglabel), size(w.rgsize);
    // A free text's long name ends in an ellipsis; the whole of it is in the
    // tip and for a screen reader.
    const QString shown =
        w.lbname->fontMetrics().elidedText(c.name, Qt::ElideRight, w.lbname->width());
    w.lbname->setText(shown);
    w.lbname->setToolTip(shown == c.name ? QString() : c.name);
    w.lbname->setAccessibleName(c.name);
    showSpin(w.SEXPos, w.LBXFixed, c.x);
    showSpin(w.SEYPos, w.LBYFixed, c.y);
    showSpin(w.SEwdt, w.LBWFixed, c.width);
    showSpin(w.SEhgt, w.LBHFixed, c.height);
    // Items that differ show the check box's third state until it is clicked.
    w.chkreverse->setTristate(c.reverse.mixed);
    w.chkreverse->setCheckState(c.reverse.mixed     ? Qt::PartiallyChecked
                                : c.reverse.checked ? Qt::Checked
                                                    : Qt::Unchecked);
    w.chkreverse->setEnabled(c.reverse.enabled);
    showChoice(w.rgborder, c.border);
    showChoice(w.rglabel, c.label);
    showChoice(w.rgsize, c.size);
}

void PropertyControls::showPosition(QPoint topLeft)
{
    const QSignalBlocker x(w.SEXPos), y(w.SEYPos);
    w.SEXPos->setValue(topLeft.x());
    w.SEYPos->setValue(topLeft.y());
}

void PropertyControls::showSize(QSize size)
{
    const QSignalBlocker width(w.SEwdt), height(w.SEhgt);
    w.SEwdt->setValue(size.width());
    w.SEhgt->setValue(size.height());
}

void PropertyControls::ResetFields()
{
    PanelContent empty;
    empty.x.maximum = empty.width.maximum = MAXX;
    empty.y.maximum = empty.height.maximum = MAXY;
    showItem(empty);
    for (QLabel* fixed : {w.LBXFixed, w.LBYFixed, w.LBWFixed, w.LBHFixed})
        fixed->clear();
}

void PropertyControls::showCursorPosition(const QString& x, const QString& y)
{
    w.lbxpos->setText(x);
    w.lbypos->setText(y);
}

} // namespace vyx
