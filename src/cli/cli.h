#pragma once

#include "model/messages.h"

#include <QCommandLineParser>
#include <QStringList>

namespace vyx::cli {

// Exit statuses of every command.
enum Status
{
    Success = 0,
    Failed = 1,
    BadUsage = 2
};

// Messages go to standard error; a confirmation is answered No and an input
// cancelled, since nobody is there to answer.
class StderrMessages : public Messages
{
public:
    void information(const QString& text) override;
    void error(const QString& text) override;
    void warning(const QString& text) override;
    bool confirm(const QString& text) override;
    std::optional<QString> textInput(const QString& caption, const QString& prompt) override;
};

// Parses a command's arguments (`arguments` starts with "vyxpages-cli COMMAND");
// prints --help, or the problem in one line on standard error. `positionals` is
// the number of arguments the command takes, -1 for any.
bool parseCommand(QCommandLineParser& parser, const QStringList& arguments, int positionals);
void printError(const QString& text);
// False when the line did not reach standard output (a closed pipe).
bool printLine(const QString& text);
// Reads and checks a page file; prints why it cannot be used.
bool loadIntact(const QString& path, QByteArray& data);

int runInfo(const QStringList& arguments);
int runDump(const QStringList& arguments);
int runBuild(const QStringList& arguments);
int runExport(const QStringList& arguments);
int runUpload(const QStringList& arguments);
int runPorts(const QStringList& arguments);
int runVersions(const QStringList& arguments);

} // namespace vyx::cli
