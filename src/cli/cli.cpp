// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include "model/pagefile.h"
#include "shell/argumentnames.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace vyx::cli {

namespace {

QString ErrorPrefix = QStringLiteral("vyxpages-cli");
int OutputError = 0; // errno of the first failed write to standard output

// Keeps the first error, as later ones may just follow from it. Callers zero errno before the
// operation; if it fails without setting errno, EIO stands in, because 0 here means that no write
// has failed.
void noteOutputError()
{
    if (OutputError == 0)
        OutputError = errno != 0 ? errno : EIO;
}

} // namespace

std::atomic<bool> Interrupted{false};

void setErrorPrefix(const QString& prefix)
{
    ErrorPrefix = prefix;
}

void printError(const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", ErrorPrefix.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
}

void writeOutput(QByteArrayView bytes)
{
    errno = 0;
    // Success may mean no more than that the bytes reached stdio's buffer. An error of the device
    // can then appear at a later flush, which is why printLine() and finishOutput() check that
    // too.
    if (std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stdout) !=
        std::size_t(bytes.size()))
        noteOutputError();
}

bool printLine(const QString& text)
{
    writeOutput(QString(text + QLatin1Char('\n')).toLocal8Bit());
    // Line by line, so that a long upload's log shows as it grows.
    errno = 0;
    if (std::fflush(stdout) != 0)
        noteOutputError();
    // Answers for the whole output so far, not for this line alone: after one failed write every
    // later call returns false.
    return OutputError == 0;
}

int finishOutput(int status)
{
    errno = 0;
    // The stream's own error flag is asked as well, since a flush with nothing left to write can
    // succeed after an earlier write was lost.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        noteOutputError();
    if (OutputError == 0)
        return status;
    printError(QStringLiteral("cannot write to standard output: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(OutputError))));
    return Failed;
}

void guardStandardStreams()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO}) {
        // F_GETFD changes nothing and fails with EBADF when the descriptor is closed. Input is
        // handled first: open() takes the lowest free number, so with both closed the first round
        // fills 0 and the second 1.
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int null = ::open("/dev/null", O_RDONLY);
            // When open() landed on `fd` itself there is nothing to move, and closing it would
            // undo the repair.
            if (null >= 0 && null != fd) {
                ::dup2(null, fd);
                ::close(null);
            }
        }
    }
}

Settings readSettings()
{
    const Settings settings;
    const QString unreadable = settings.unreadableMessage();
    if (!unreadable.isEmpty())
        printError(QStringLiteral("warning: ") + printableText(unreadable));
    return settings;
}

QString shownName(const QString& argument)
{
    return printableText(argument);
}

void StderrMessages::information(const QString& text)
{
    printError(text);
}

void StderrMessages::error(const QString& text)
{
    printError(QStringLiteral("error: ") + text);
}

void StderrMessages::warning(const QString& text)
{
    printError(QStringLiteral("warning: ") + text);
}

bool StderrMessages::confirm(const QString& text)
{
    printError(text + QStringLiteral(" (answered No)"));
    return false;
}

std::optional<QString> StderrMessages::textInput(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

bool parseCommand(QCommandLineParser& parser, const QStringList& arguments, int positionals)
{
    // Help of its own: Qt's --help-all would offer the toolkit's options, which
    // mean nothing here.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays help on commandline options.")));
    // The list must not be empty. Its first entry is what the parser skips as the program name, so
    // "vyxpages-cli check" does not count as a positional argument.
    const QString command = arguments.first();
    const QString moreHelp = QStringLiteral(" See \"%1 --help\".").arg(command);
    // parse() hands the error back, where process() would print it and end the program itself.
    if (!parser.parse(arguments)) {
        printError(printableText(parser.errorText()) + moreHelp);
        return false;
    }
    // Help comes before the count of arguments, so that "--help" alone works for a command that
    // requires a file.
    if (parser.isSet(QStringLiteral("help"))) {
        // Qt's usage line names the executable as it was started; this puts the program and
        // command name in its place.
        printLine(parser.helpText().replace(QCoreApplication::arguments().constFirst(), command));
        return false;
    }
    if (positionals >= 0 && parser.positionalArguments().size() != positionals) {
        printError(QStringLiteral("expected %1 argument(s), got %2.")
                       .arg(positionals)
                       .arg(parser.positionalArguments().size()) +
                   moreHelp);
        return false;
    }
    return true;
}

QString inputName(const QString& argument)
{
    return isStandardStream(argument) ? QStringLiteral("standard input") : shownName(argument);
}

QString readStandardInput(qint64 largest, QByteArray& bytes)
{
    // Ctrl+C is held back except inside ppoll(), which it then ends: one that
    // comes just before the wait is not lost in a read that never returns.
    // Where Ctrl+C was blocked already, it stays so.
    sigset_t interrupt;
    sigset_t waiting;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_BLOCK, &interrupt, &waiting);
    QString error;
    bytes.clear();
    char buffer[4096];
    // Leaving with more than `largest` bytes is how the caller learns of an oversized input. Whole
    // buffers are appended: with a limit of 5000, full reads give 4096, then 8192, and the loop
    // ends there.
    while (bytes.size() <= largest) {
        // SIGINT is blocked on this thread here, so it cannot slip in between this test and the
        // wait below.
        if (Interrupted) {
            error = QStringLiteral("interrupted");
            break;
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        // The old mask is in force just for the wait, swapped in and out by the kernel as one step
        // with it. After EINTR the loop starts again: the test above ends it for Ctrl+C, while
        // another signal merely resumes the wait.
        if (::ppoll(&input, 1, nullptr, &waiting) < 0) {
            if (errno == EINTR)
                continue;
            error = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        // `revents` is not looked at, because a hang-up or an error shows in what read() returns:
        // 0 at the end of input, negative for an error.
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // EAGAIN comes from a descriptor set to non-blocking; going back to ppoll() avoids a busy
        // loop.
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count < 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }
    // The loop is left by its condition or by break, not by return, so the caller's mask is put
    // back on every path. After an error `bytes` may hold a part of the input.
    pthread_sigmask(SIG_SETMASK, &waiting, nullptr);
    return error;
}

QString emptyInputProblem(const QString& expected)
{
    return QStringLiteral("it is empty; %1 was expected").arg(expected);
}

namespace {

LoadResult readPageInput(const QString& path, QByteArray& data)
{
    if (isStandardStream(path)) {
        QString error = readStandardInput(MAX_PAGE_FILE_BYTES, data);
        if (error.isEmpty() && data.isEmpty())
            error = emptyInputProblem(QStringLiteral("a page file"));
        if (!error.isEmpty())
            return {LoadStatus::ReadError, error};
        // An oversized input is reported as corrupted, without a text, and loadIntact() supplies
        // the sentence.
        return {data.size() > MAX_PAGE_FILE_BYTES ? LoadStatus::Corrupted : LoadStatus::Loaded, {}};
    }
    const ReadableName name(path);
    return name.error().isEmpty() ? readPageFile(name.path(), data, PageSource::AnyFile)
                                  : LoadResult{LoadStatus::ReadError, name.error()};
}

} // namespace

bool loadIntact(const QString& path, QByteArray& data)
{
    const LoadResult result = readPageInput(path, data);
    if (result.status == LoadStatus::ReadError) {
        // The command that caught Ctrl+C says what it ended.
        if (!Interrupted)
            printError(QStringLiteral("%1: %2").arg(inputName(path), result.error));
        return false;
    }
    // Loaded says that the bytes arrived, not that they form a page, so the content is tested as
    // well. On a false return `data` must not be used.
    if (result.status == LoadStatus::Corrupted || !isIntactPageFile(data)) {
        printError(QStringLiteral("%1: %2").arg(inputName(path), PAGE_FILE_CORRUPTED));
        return false;
    }
    return true;
}

bool standardInputOnce(const QStringList& inputs)
{
    if (inputs.count(QStringLiteral("-")) <= 1)
        return true;
    printError(QStringLiteral("- (standard input) is given more than once; it can be read once"));
    return false;
}

} // namespace vyx::cli
