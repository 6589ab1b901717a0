// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vyx {

// "Could not find MyDocuments folder location.", English; the designer shows it
// translated (context "Folders").
extern const QString MY_DOCUMENTS_NOT_FOUND;

// The user's documents folder without a trailing separator; nothing when the
// platform cannot tell it.
std::optional<QString> GetMyDocuments();

// The program's folders under a documents folder.
struct AppFolders
{
    QString HomeDir;      // documents + "/Velmora"
    QString PgDir;        // HomeDir + "/Pages"
    QString versionsFile; // HomeDir + "/velmora.inf"
};

AppFolders foldersUnder(const QString& documents);

// Creates HomeDir, then PgDir, where missing. Returns one message per folder that
// could not be made (empty when both exist afterwards).
QStringList createFolders(const AppFolders& folders);

} // namespace vyx
