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

QString folderLink(const QString& folder)
{
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded), folder.toHtmlEscaped());
}

} // namespace

AboutBox::AboutBox(const AboutFacts& facts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral("About VyxPages"));
    m_text =
        QStringLiteral("<h3>VyxPages %1</h3>"
                       "<p>Page designer and uploader for Vyx flight instruments.</p>"
                       "<p>Built with Qt %2, running on Qt %3.</p>"
                       "<p>Free software under the GNU General Public License, version 3 or later "
                       "(GPL-3.0-or-later). It comes with no warranty.</p>"
                       "<p>Pages and the versions file: %4<br>Settings: %5</p>"
                       "<p>%6</p>")
            .arg(facts.version.toHtmlEscaped(), QStringLiteral(QT_VERSION_STR),
                 QString::fromLatin1(qVersion()), folderLink(facts.dataFolder),
                 folderLink(facts.settingsFolder), facts.versionsCheck.toHtmlEscaped());

    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap::fromImage(applicationIconImage(64)));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(m_text, this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::RichText);
    text->setOpenExternalLinks(true);
    text->setTextInteractionFlags(Qt::TextBrowserInteraction);
    text->setWordWrap(true);
    text->setMinimumWidth(360);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

} // namespace vyx
