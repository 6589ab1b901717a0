#include "cli/cli.h"

#include "model/pagefile.h"

#include <cstdio>

namespace vyx::cli {

void printError(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void printLine(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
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
    if (!parser.parse(arguments)) {
        printError(parser.errorText());
        printError(parser.helpText());
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        printLine(parser.helpText());
        return false;
    }
    if (parser.positionalArguments().size() != positionals) {
        printError(QStringLiteral("expected %1 argument(s)").arg(positionals));
        printError(parser.helpText());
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
