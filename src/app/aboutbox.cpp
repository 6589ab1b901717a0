// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aboutbox.h"

#include "app/brandart.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace vyx {

namespace {

// Both values go into one arg() call on purpose. The encoded address may contain sequences such as
// %20, which a second, chained arg() would take for a place marker.
QString folderLink(const QString& folder)
{
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded), folder.toHtmlEscaped());
}

} // namespace

AboutBox::AboutBox(const AboutFacts& facts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("About VyxPages"));
    // The label shows rich text, so plain facts are escaped, while the folder links are already
    // markup and must not be. As in folderLink, a single arg() call keeps percent signs in the
    // links from being replaced.
    m_text = tr("<h3>VyxPages %1</h3>"
                "<p>Page designer and uploader for Vyx flight instruments.</p>"
                "<p>Built with Qt %2, running on Qt %3.</p>"
                "<p>Free software under the GNU General Public License, version 3 or later "
                "(GPL-3.0-or-later). It comes with no warranty.</p>"
                "<p>Pages and the versions file: %4<br>Settings: %5</p>"
                "<p>%6</p>")
                 .arg(facts.version.toHtmlEscaped(), QStringLiteral(QT_VERSION_STR),
                      QString::fromLatin1(qVersion()), folderLink(facts.dataFolder),
                      folderLink(facts.settingsFolder), facts.versionsCheck.toHtmlEscaped());
    // The user's guide is not translated yet: a translation says so here. The
    // English program has nothing to add.
    const char* const guideNote = QT_TR_NOOP("The user's guide in the help window is in English.");
    // tr() returns the source text when there is no translation, so a difference means that one is
    // loaded. QT_TR_NOOP marks the literal for extraction, which tr() on a variable cannot do.
    if (tr(guideNote) != QLatin1String(guideNote))
        m_text += QStringLiteral("<p>%1</p>").arg(tr(guideNote).toHtmlEscaped());

    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap::fromImage(applicationIconImage(64)));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(m_text, this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::RichText);
    // Lets the label open the folder links itself; otherwise it would only emit linkActivated.
    text->setOpenExternalLinks(true);
    text->setTextInteractionFlags(Qt::TextBrowserInteraction);
    text->setWordWrap(true);
    text->setMinimumWidth(360);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    // The stretch gives spare width to the text, not the icon.
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

} // namespace vyx
