// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/settings.h"

#include <QDialog>
#include <QList>
#include <QString>

class QTextBrowser;

namespace vyx {

class ToolWindowPlace;

// One line of the help's key list.
struct KeyHelp
{
    QString keys; // as the platform writes them, "Ctrl+M"
    QString what;
};

// Every key under `roots` (the window, which owns its tool windows, and the
// menus that have no parent), gathered from the shortcuts and actions
// themselves (a shortcut says what it does in its What's This text), so the
// list cannot go stale. The page's own keys, which the editor takes without a
// shortcut, come first.
QList<KeyHelp> keysOf(const QList<const QObject*>& roots);

// The user's guide and the key list, beside the main window; its place is
// kept in the settings file.
class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    HelpWindow(const QList<KeyHelp>& keys, Settings settings, QWidget* parent);

    // Shows it where it was last left, or beside `mainWindow`, and raises it.
    void showBeside(const QWidget* mainWindow);

    QTextBrowser* browser() const { return m_browser; }
    // The guide as Markdown, keys and all.
    QString markdown() const { return m_markdown; }

signals:
    void aboutRequested();

private:
    ToolWindowPlace* m_place;
    QTextBrowser* m_browser;
    QString m_markdown;
};

// The guide alone, as it is kept.
QString userGuide();

} // namespace vyx
