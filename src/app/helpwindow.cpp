// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpwindow.h"

#include "views/toolwindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vyx {

namespace {

// Keys the page takes itself: they act on the selected item and are no shortcuts.
// Made at each call, in the language of the moment.
QList<KeyHelp> pageKeys()
{
    // These rows do not pass through addKey(), so their words must hold no pipe, which would split
    // the table cell. They are written by hand and have to be changed together with the keys the
    // page handles.
    return {
        {HelpWindow::tr("Arrow keys"), HelpWindow::tr("Move the selected item by one pixel")},
        {HelpWindow::tr("Shift+arrow keys"),
         HelpWindow::tr("Move the selected item by ten pixels")},
        {QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText),
         HelpWindow::tr("Delete the selected item (after a question)")},
        {QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText),
         HelpWindow::tr("Cancel a move or resize: the item goes back where it was; in a "
                        "number field, drop the typed number")},
        {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText),
         HelpWindow::tr("In a number field of the panel: take the typed number")},
    };
}

// The keys of selecting several items and of working without a mouse.
QList<KeyHelp> keyboardKeys()
{
    // Spells a key just as addKey() does, so that a shortcut or action with the same key is
    // recognised as already listed. A joined entry such as the one for Tab and Shift+Tab matches
    // neither of its keys alone.
    const auto key = [](QKeyCombination keys) {
        return QKeySequence(keys).toString(QKeySequence::NativeText);
    };
    return {
        {HelpWindow::tr("Shift+click"),
         HelpWindow::tr("Add an item to the selection, or take it out")},
        {HelpWindow::tr("Drag from the empty page"),
         HelpWindow::tr(
             "Select the items wholly inside the band (with Shift: add them); Escape drops it")},
        {key(Qt::CTRL | Qt::Key_A), HelpWindow::tr("Select every item of the page")},
        {key(Qt::Key_Tab) + QStringLiteral(", ") + key(Qt::SHIFT | Qt::Key_Backtab),
         HelpWindow::tr("On the page: select the next item down the stack, or up")},
        {key(Qt::CTRL | Qt::Key_Tab), HelpWindow::tr("On the page: go on to the next control")},
        {key(Qt::Key_F2), HelpWindow::tr("Edit the words of the selected free text")},
        {key(Qt::Key_Menu) + QStringLiteral(", ") + key(Qt::SHIFT | Qt::Key_F10),
         HelpWindow::tr(
             "Open the menu of the selected item (on a tile of the Pages window: its menu)")},
        {HelpWindow::tr("Alt while dragging"), HelpWindow::tr("Move or resize without snapping")},
        {HelpWindow::tr("Enter on a palette sample"),
         HelpWindow::tr("Place it at the top left and select it; the arrow keys then move it")},
        {HelpWindow::tr("Enter on a tile of the Pages window"),
         HelpWindow::tr("Open the slot's page")},
        {key(Qt::Key_Escape) + HelpWindow::tr(" while a connection runs"),
         HelpWindow::tr("Abort it")},
    };
}

// Drops a mark "&" but keeps a literal one, which menus write doubled: in "Cut && paste" the first
// is followed by another and stays, the second goes, leaving "Cut & paste".
QString plainText(QString text)
{
    // "&Magnifier" in a menu; a table cell takes no pipe.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.replace('|', '/');
}

// The first entry for a key wins, compared by its written form, so the order of the calls decides
// whose words are shown. An action without a key gives empty text and gets no row.
void addKey(QList<KeyHelp>& list, const QKeySequence& keys, const QString& what)
{
    const QString text = keys.toString(QKeySequence::NativeText);
    if (text.isEmpty())
        return;
    for (const KeyHelp& known : list) {
        if (known.keys == text)
            return;
    }
    list.append({text, plainText(what)});
}

QString keyTable(const QList<KeyHelp>& keys)
{
    // The blank line after the heading and the dashes row right under the column titles are what
    // make Markdown read this as a table; a translation has to keep both line breaks and the two
    // columns.
    QString table =
        HelpWindow::tr("## Keys\n\n| Keys | What they do |\n") + QStringLiteral("|---|---|\n");
    // Both texts go in with one arg() call, which replaces the markers in a single pass, so a
    // percent sign followed by a digit inside a key or its words is not taken for a marker.
    for (const KeyHelp& key : keys)
        table += QStringLiteral("| %1 | %2 |\n").arg(key.keys, key.what);
    return table;
}

} // namespace

QString userGuide()
{
    QFile guide(QStringLiteral(":/help/guide.md"));
    // Without the resource the guide is empty, and the help window still shows its key table.
    if (!guide.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(guide.readAll());
}

QList<KeyHelp> keysOf(const QList<const QObject*>& roots)
{
    // The handwritten keys go in first and so win over a shortcut or action on the same key.
    QList<KeyHelp> keys = pageKeys() + keyboardKeys();
    // Shortcuts first: they carry the words meant for this list.
    for (const QObject* root : roots) {
        for (const QShortcut* shortcut : root->findChildren<QShortcut*>())
            addKey(keys, shortcut->key(), shortcut->whatsThis());
    }
    // A second pass over the roots, not a second step in the first one: a shortcut under the last
    // root must still come before an action under the first. An action with two shortcuts gets two
    // rows, and one reached from two roots is listed once.
    for (const QObject* root : roots) {
        for (const QAction* action : root->findChildren<QAction*>()) {
            for (const QKeySequence& sequence : action->shortcuts())
                addKey(keys, sequence, action->text());
        }
    }
    return keys;
}

// The key list is a snapshot taken by the caller. TSMain builds this window once and shows it
// again later, so whatever brings keys must exist beforehand; that is why showHelp() creates the
// magnifier first.
HelpWindow::HelpWindow(const QList<KeyHelp>& keys, Settings settings, QWidget* parent)
    : QDialog(parent), m_place(new ToolWindowPlace(*this, std::move(settings), SavedWindow::Help,
                                                   ToolSide::Right, QSize(560, 640))),
      m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("VyxPages Help"));
    setWindowFlag(Qt::Tool);
    // The line break keeps the "## Keys" heading from joining the guide's last line, where it
    // would not be read as a heading. The source is kept because markdown() returns it as written,
    // not as the browser renders it.
    m_markdown = userGuide() + '\n' + keyTable(keys);
    m_browser->setObjectName(QStringLiteral("helpText"));
    // Web links go to the desktop's browser instead of replacing the guide in this window.
    m_browser->setOpenExternalLinks(true);
    m_browser->setMarkdown(m_markdown);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* about = buttons->addButton(tr("About VyxPages"), QDialogButtonBox::HelpRole);
    about->setObjectName(QStringLiteral("aboutButton"));
    // Only passed on as a signal: the About box needs facts that the main window holds. The help
    // role does not reject the dialog, so the help stays open.
    connect(about, &QPushButton::clicked, this, &HelpWindow::aboutRequested);
    // The Close button has the reject role, so its click arrives as rejected(). Closing only hides
    // the window, as nothing here asks for deletion on close, and it can be shown again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
}

void HelpWindow::showBeside(const QWidget* mainWindow)
{
    m_place->show(mainWindow);
}

} // namespace vyx
