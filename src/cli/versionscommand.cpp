// SPDX-License-Identifier: GPL-3.0-or-later
// versions: the start-up check of the versions file, from the command line.
#include "cli/cli.h"
#include "shell/argumentnames.h"
#include "shell/folders.h"
#include "shell/settings.h"
#include "shell/versioncheck.h"

#include <QEventLoop>

namespace vyx::cli {

// Runs one VersionCheck to its end and turns the outcome into printed lines and an exit status.
// The host comes from the settings and the path of the kept copy from the documents folder. The
// check reports through a signal, so a local event loop waits for it.
int runVersions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Fetches the versions file as the designer does at start, keeps its copy "
                       "in the home folder and prints the log lines. Fails (status 1) when the "
                       "download failed, and tells on standard error too when no copy could be "
                       "read; the lines are printed either way. The server is the "
                       "settings file's [Application] VersionsHost, default %1.")
            .arg(DEFAULT_VERSIONS_HOST));
    if (!parseCommand(parser, arguments, 0))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;

    const std::optional<QString> documents = GetMyDocuments();
    if (!documents) {
        printError(MY_DOCUMENTS_NOT_FOUND);
        return Failed;
    }
    const AppFolders folders = foldersUnder(*documents);
    // A folder that cannot be created is reported, but the check still runs.
    for (const QString& failure : createFolders(folders))
        printError(failure);

    VersionCheck check(readSettings().versionsHost(), folders.versionsFile);
    bool downloaded = false;
    bool known = true;
    QEventLoop loop;
    // The lambda writes to locals by reference; they live until the loop has ended.
    QObject::connect(&check, &VersionCheck::finished, &loop,
                     [&](bool written, const QStringList& logLines, const QString&) {
                         downloaded = written;
                         // The log lines are the only source for this flag: one must equal
                         // VERSIONS_NOT_KNOWN exactly.
                         known = !logLines.contains(VERSIONS_NOT_KNOWN);
                         for (const QString& line : logLines)
                             printLine(printableText(line));
                         loop.quit();
                     });
    check.start();
    // Blocks until the handler calls quit(), so both flags are read only after this.
    loop.exec();
    if (!known)
        printError(VERSIONS_NOT_KNOWN);
    return downloaded && known ? Success : Failed;
}

} // namespace vyx::cli
