// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/folders.h"

#include "model/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vyx {

// Derives the program's paths from the user's documents folder and creates the folders on disk.
// foldersUnder() only joins strings, so nothing is created until createFolders() runs.
const QString MY_DOCUMENTS_NOT_FOUND =
    QStringLiteral(QT_TRANSLATE_NOOP("Folders", "Could not find MyDocuments folder location."));

std::optional<QString> GetMyDocuments()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty path passed on to foldersUnder() would put the program's folder at the root, as
    // "/Velmora".
    if (documents.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(documents);
}

AppFolders foldersUnder(const QString& documents)
{
    AppFolders folders;
    folders.HomeDir = documents + QStringLiteral("/Velmora");
    folders.PgDir = folders.HomeDir + QStringLiteral("/Pages");
    folders.versionsFile = folders.HomeDir + QStringLiteral("/velmora.inf");
    return folders;
}

namespace {

// Returns the failure text, so an empty optional means the folder is there.
std::optional<QString> makeFolder(const QString& path)
{
    const QFileInfo info(path);
    // A link to a folder passes too, since isDir() follows links.
    if (info.isDir())
        return std::nullopt;
    if (info.exists())
        return QCoreApplication::translate("Folders", "%1 exists but is not a folder")
            .arg(QDir::toNativeSeparators(path));
    // A fresh account elsewhere than on Windows may lack the documents folder
    // itself, so the whole path is made.
    if (!QDir().mkpath(path))
        return QCoreApplication::translate("Folders", "Could not create the folder %1")
            .arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

} // namespace

QStringList createFolders(const AppFolders& folders)
{
    QStringList failures;
    // A failure does not stop the loop: if HomeDir is a regular file, PgDir fails as well and two
    // messages come back.
    for (const QString& path : {folders.HomeDir, folders.PgDir}) {
        if (const auto failure = makeFolder(path))
            failures << caughtErrorText(QCoreApplication::translate("Folders", "Folder"), *failure);
    }
    return failures;
}

} // namespace vyx
