// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/propertypanel.h"

#include <memory>

class QCheckBox;
class QLabel;
class QObject;
class QSpinBox;
class QWidget;

namespace vyx {

class PageEditor;
class RadioGroup;

// The property panel's and the cursor labels' widgets, which the window lays
// out, shown for the editor; the user's changes go to the editor's handlers.
class PropertyControls : public PropertyPanel
{
public:
    struct Widgets
    {
        QLabel* lbname = nullptr;
        QSpinBox* SEXPos = nullptr;
        QSpinBox* SEYPos = nullptr;
        QSpinBox* SEwdt = nullptr;
        QSpinBox* SEhgt = nullptr;
        QLabel* LBXFixed = nullptr;
        QLabel* LBYFixed = nullptr;
        QLabel* LBWFixed = nullptr;
        QLabel* LBHFixed = nullptr;
        QCheckBox* chkreverse = nullptr;
        RadioGroup* rgborder = nullptr;
        RadioGroup* rglabel = nullptr;
        RadioGroup* rgsize = nullptr;
        QLabel* lbxpos = nullptr;
        QLabel* lbypos = nullptr;
    };

    explicit PropertyControls(const Widgets& widgets);
    ~PropertyControls() override;

    // Connects the controls' changes to the editor's handlers; the keys go
    // back to `page` after a spin edit's Enter or Escape.
    void attach(PageEditor& editor, QWidget* page);

    void showItem(const PanelContent& content) override;
    void showPosition(QPoint topLeft) override;
    void showSize(QSize size) override;
    void ResetFields() override;
    void showCursorPosition(const QString& x, const QString& y) override;

private:
    Widgets w;
    std::unique_ptr<QObject> m_keysBack;
};

} // namespace vyx
