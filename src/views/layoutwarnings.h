// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

namespace vyx {

class LayoutWatch;
class PageEditor;

// The count of layout findings under the page ("2 layout warnings"), hidden
// while the page is clean. A click lists the findings; choosing one selects
// the item it names first.
class LayoutWarningsButton : public QToolButton
{
    Q_OBJECT
public:
    LayoutWarningsButton(const LayoutWatch& watch, PageEditor& editor, QWidget* parent);

private:
    void showCount();
    void listFindings();

    const LayoutWatch& m_watch;
    PageEditor& m_editor;
};

} // namespace vyx
