// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/layoutwarnings.h"

#include "editor/layoutwatch.h"
#include "editor/pageeditor.h"
#include "render/contrast.h"
#include "shell/argumentnames.h"

#include <QMenu>

namespace vyx {

LayoutWarningsButton::LayoutWarningsButton(const LayoutWatch& watch, PageEditor& editor,
                                           QWidget* parent)
    : QToolButton(parent), m_watch(watch), m_editor(editor)
{
    setObjectName(QStringLiteral("layoutWarnings"));
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setToolTip(tr("What the instrument will show otherwise than this preview. "
                  "Click to list them; choosing one selects its item."));
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("layoutWarningsMenu"));
    setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &LayoutWarningsButton::listFindings);
    connect(&watch, &LayoutWatch::changed, this, &LayoutWarningsButton::showCount);
    showCount();
}

void LayoutWarningsButton::showCount()
{
    const std::size_t count = m_watch.findings().size();
    // Styled when first shown: a style sheet made at start would slow every
    // start, with or without a warning. Orange, lighter on a dark ground.
    if (count > 0 && styleSheet().isEmpty())
        setStyleSheet(
            QStringLiteral("QToolButton { color: %1; padding: 0px; } "
                           "QToolButton::menu-indicator { image: none; }")
                .arg(readableOn(QColor(0xb0, 0x5a, 0x00), palette().color(QPalette::Window))
                         .name()));
    const QString text = count == 1 ? tr("1 layout warning") : tr("%1 layout warnings").arg(count);
    // Told at every step of a drag: the button is laid out only when its words change.
    if (text != this->text()) {
        setText(text);
        adjustSize();
    }
    setVisible(count > 0);
}

void LayoutWarningsButton::listFindings()
{
    menu()->clear();
    for (const LayoutFinding& finding : m_watch.findings()) {
        // A free text's control bytes show as \x1b, as on the command line; an
        // "&" in it is a letter, not a shortcut mark.
        QString label = printableText(finding.text);
        QAction* entry = menu()->addAction(label.replace(QLatin1Char('&'), QStringLiteral("&&")));
        const QString first = finding.items.value(0);
        connect(entry, &QAction::triggered, this, [this, first] {
            if (PageItem* item = m_editor.page().find(first))
                m_editor.Highlight(item);
        });
    }
}

} // namespace vyx
