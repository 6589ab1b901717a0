// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

namespace vyx {

// What the About box tells besides the program's name.
struct AboutFacts
{
    QString version;
    QString dataFolder;     // where pages and the versions file copy live
    QString settingsFolder; // the settings file's folder
    QString versionsCheck;  // whether the designer fetches the versions file at start
};

// The program's version, Qt's, the licence, the folders it uses, each a link
// that opens the folder in the file manager, and whether it goes on the
// network at start.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    AboutBox(const AboutFacts& facts, QWidget* parent);

    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace vyx
