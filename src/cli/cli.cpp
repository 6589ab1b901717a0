// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include "model/pagefile.h"
#include "shell/argumentnames.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vyx::cli {

namespace {

QString ErrorPrefix = QStringLiteral("vyxpages-cli");
int OutputError = 0; // errno of the first failed write to standard output

void noteOutputError()
{
    if (OutputError == 0)
        OutputError = errno != 0 ? errno : EIO;
}

} // namespace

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
    return OutputError == 0;
}

int finishOutput(int status)
{
    errno = 0;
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
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int null = ::open("/dev/null", O_RDONLY);
            if (null >= 0 && null != fd) {
                ::dup2(null, fd);
                ::close(null);
            }
        }
    }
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
    const QString command = arguments.first();
    const QString moreHelp = QStringLiteral(" See \"%1 --help\".").arg(command);
    if (!parser.parse(arguments)) {
        printError(printableText(parser.errorText()) + moreHelp);
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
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

bool loadIntact(const QString& path, QByteArray& data, PageSource source)
{
    const ReadableName name(path);
    const LoadResult result = name.error().isEmpty()
                                  ? readPageFile(name.path(), data, source)
                                  : LoadResult{LoadStatus::ReadError, name.error()};
    if (result.status == LoadStatus::ReadError) {
        printError(QStringLiteral("%1: %2").arg(shownName(path), result.error));
        return false;
    }
    if (result.status == LoadStatus::Corrupted || !isIntactPageFile(data)) {
        printError(QStringLiteral("%1: %2").arg(shownName(path), PAGE_FILE_CORRUPTED));
        return false;
    }
    return true;
}

} // namespace vyx::cli
