#include "cli/cli.h"

#include "model/pagefile.h"

#include <QCoreApplication>
#include <cstdio>

namespace vyx::cli {

void printError(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

bool printLine(const QString& text)
{
    const bool printed = std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData()) >= 0;
    return std::fflush(stdout) == 0 && printed;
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

std::optional<QString> StderrMessages::textInput(const QString&, const QString&)
{
    return std::nullopt;
}

bool parseCommand(QCommandLineParser& parser, const QStringList& arguments, int positionals)
{
    parser.addHelpOption();
    const QString command = arguments.first();
    const QString moreHelp = QStringLiteral(" See \"%1 --help\".").arg(command);
    if (!parser.parse(arguments)) {
        printError(QStringLiteral("%1: %2").arg(command, parser.errorText()) + moreHelp);
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        printLine(parser.helpText().replace(QCoreApplication::arguments().constFirst(), command));
        return false;
    }
    if (positionals >= 0 && parser.positionalArguments().size() != positionals) {
        printError(QStringLiteral("%1: expected %2 argument(s), got %3.")
                       .arg(command)
                       .arg(positionals)
                       .arg(parser.positionalArguments().size()) +
                   moreHelp);
        return false;
    }
    return true;
}

bool loadIntact(const QString& path, QByteArray& data)
{
    const LoadResult result = readPageFile(path, data);
    if (result.status == LoadStatus::ReadError) {
        printError(QStringLiteral("%1: %2").arg(path, result.error));
        return false;
    }
    if (result.status == LoadStatus::Corrupted || !isIntactPageFile(data)) {
        printError(QStringLiteral("%1: %2").arg(path, PAGE_FILE_CORRUPTED));
        return false;
    }
    return true;
}

} // namespace vyx::cli
