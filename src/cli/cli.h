// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/messages.h"
#include "model/pagefile.h"

#include <QCommandLineParser>
#include <QStringList>
#include <atomic>

namespace vyx {
class Settings;
}

namespace vyx::cli {

// Exit statuses of every command: Failed when an input cannot be read or used,
// an output cannot be written or the instrument fails; BadUsage when the
// command line itself is wrong, before anything is read or written.
enum Status
{
    Success = 0,
    Failed = 1,
    BadUsage = 2
};

// "-" as a file name: standard input or standard output.
inline bool isStandardStream(const QString& name)
{
    return name == QLatin1String("-");
}

// Messages go to standard error; a confirmation is answered No and an input
// cancelled, since nobody is there to answer.
class StderrMessages : public Messages
{
public:
    void information(const QString& text) override;
    void error(const QString& text) override;
    void warning(const QString& text) override;
    bool confirm(const QString& text) override;
    std::optional<QString> textInput(const QString& caption, const QString& prompt,
                                     const QString& current) override;
};

// Parses a command's arguments (`arguments` starts with "vyxpages-cli COMMAND");
// prints --help, or the problem in one line on standard error. `positionals` is
// the number of arguments the command takes, -1 for any.
bool parseCommand(QCommandLineParser& parser, const QStringList& arguments, int positionals);

// Every line on standard error starts with this, "vyxpages-cli" or
// "vyxpages-cli COMMAND", so that it is clear in a script's log who spoke.
void setErrorPrefix(const QString& prefix);
void printError(const QString& text);
// Writes a line to standard output; a failure is remembered for
// finishOutput(). False once any write to standard output has failed.
bool printLine(const QString& text);
void writeOutput(QByteArrayView bytes);
// Flushes standard output; when any write to it failed, says so in one line
// and turns `status` into Failed.
int finishOutput(int status);
// Standard input, file descriptor 0, and standard output, 1, that were closed
// when the program started are taken by /dev/null opened for reading, so that
// no file the program opens lands on them and a write fails as it should.
void guardStandardStreams();

// The settings file of a command that reads it; one that is there but cannot
// be read is told on standard error as a warning, and its defaults are used.
Settings readSettings();

// A file name from the command line as shown in a message.
QString shownName(const QString& argument);
// An input named on the command line as shown in a message: "standard input"
// for "-".
QString inputName(const QString& argument);

// Set by a command that catches Ctrl+C (upload) when it comes; a wait for
// standard input ends then.
extern std::atomic<bool> Interrupted;
// Reads standard input to its end, or to one byte past `largest`, so that the
// caller can tell an input too large. Empty, or why it could not: an error of
// the system, or Ctrl+C caught while it waited.
QString readStandardInput(qint64 largest, QByteArray& bytes);
// The problem of a standard input that held nothing, empty or closed when the
// program started: "it is empty; a page file was expected".
QString emptyInputProblem(const QString& expected);

// Reads and checks a page file, a named pipe included, or standard input for
// "-", read whole at once; prints why it cannot be used, unless Ctrl+C ended
// the read.
bool loadIntact(const QString& path, QByteArray& data);
// Standard input can be read once: false, with the reason printed, when "-"
// is among `inputs` more than once.
bool standardInputOnce(const QStringList& inputs);

// Prints the layout findings of a page file's stream as warnings on standard error.
void warnAboutLayout(const QString& path, QByteArrayView stream);

int runInfo(const QStringList& arguments);
int runCheck(const QStringList& arguments);
int runDump(const QStringList& arguments);
int runBuild(const QStringList& arguments);
int runExport(const QStringList& arguments);
int runUpload(const QStringList& arguments);
int runPorts(const QStringList& arguments);
int runSlots(const QStringList& arguments);
int runVersions(const QStringList& arguments);

} // namespace vyx::cli
