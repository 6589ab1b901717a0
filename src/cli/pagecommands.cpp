// SPDX-License-Identifier: GPL-3.0-or-later
// info, dump and build: the page file seen from the command line.
#include "cli/cli.h"
#include "model/definitions.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "model/pagejson.h"
#include "render/pagebuilder.h"
#include "render/pageloader.h"
#include "shell/argumentnames.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace vyx::cli {

namespace {

// Lists a page file, dumps it as JSON and builds one from JSON. Info and dump load the bytes
// through loadIntact, stop if that fails, and finish with a note when a rebuild from the dump
// would differ; the note leaves the exit status at Success. Build goes the other way, from JSON
// bytes to an object, to a Page, to a file or standard output, and a step that reports an error
// ends it with Failed. The three commands check their arguments before they read input.
QString describe(const PageItem& item)
{
    const QString place = QStringLiteral("at %1,%2 size %3x%4")
                              .arg(item.left)
                              .arg(item.top)
                              .arg(item.width())
                              .arg(item.height());
    // For a text item the first two characters of hint are the size class and the colour, so they
    // are shown apart. Other items show hint whole, next to their id and instrument name.
    if (item.isText()) {
        return QStringLiteral("%1  text \"%2\" %3 size class %4 colour %5")
            .arg(item.name(), printableBytes(item.text()), place)
            .arg(QChar(item.hint[0]))
            .arg(QChar(item.hint[1]));
    }
    const QString kind = item.isGraphic() ? QStringLiteral("option") : QStringLiteral("attributes");
    return QStringLiteral("%1  id %2 %3 %4 %5 %6")
        .arg(item.name())
        .arg(item.tag)
        .arg(instrumentName(int(item.tag)), place, kind, QString::fromLatin1(item.hint));
}

// Tells when building the page's dump would not give this file back.
void noteRebuildProblem(const QString& path, QByteArrayView data)
{
    // An empty answer means the dump would give the same file back. The note goes out through
    // printError, which keeps it apart from the listing or JSON on standard output.
    const QString problem = dumpRebuildProblem(data);
    if (!problem.isEmpty())
        printError(QStringLiteral("%1: note: build of its dump gives another file: %2")
                       .arg(inputName(path), problem));
}

// Up to `largest` + 1 bytes of `file`, opened or not; empty with the reason.
QString readUpTo(QFile& file, bool opened, qint64 largest, QByteArray& bytes)
{
    // The caller opens the file within the call, so a failed open and a failed read come back the
    // same way, as errorString().
    if (!opened)
        return file.errorString();
    // One byte past the limit: a pipe has no size to ask for.
    bytes = file.read(largest + 1);
    // read() returns an empty array both at the end of a file and on failure, so the error state
    // decides. An empty file passes as a good read of no bytes.
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    // With a limit of 1048576, a read that brings 1048577 bytes is too large, while exactly
    // 1048576 is accepted.
    return bytes.size() > largest ? QStringLiteral("too large") : QString();
}

// Reads a JSON page from a file or, for "-", from standard input; prints why it cannot.
bool readJsonPage(const QString& path, QByteArray& json)
{
    // One mebibyte, applied to files and standard input alike.
    constexpr qint64 Largest = 1024 * 1024;
    QFile file;
    QString problem;
    if (isStandardStream(path)) {
        // Empty standard input gets a message of its own here. An empty file gets through this
        // function and is refused in runBuild, where it does not parse to an object.
        problem = readStandardInput(Largest, json);
        if (problem.isEmpty() && json.size() > Largest)
            problem = QStringLiteral("too large");
        else if (problem.isEmpty() && json.isEmpty())
            problem = emptyInputProblem(QStringLiteral("a JSON page"));
    } else {
        const ReadableName name(path);
        file.setFileName(name.path());
        // The file is opened only when the name has no error, since just one branch of the
        // conditional runs.
        problem = name.error().isEmpty()
                      ? readUpTo(file, file.open(QIODevice::ReadOnly), Largest, json)
                      : name.error();
    }
    if (problem.isEmpty())
        return true;
    printError(QStringLiteral("%1: %2").arg(inputName(path), problem));
    return false;
}

} // namespace

int runInfo(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks a page file's digest and lists its items."));
    parser.addPositionalArgument(QStringLiteral("FILE.dat"),
                                 QStringLiteral("page file; - reads standard input"));
    // parseCommand returns false for a help request as well as for wrong arguments, and the help
    // option tells them apart: "info --help" ends with Success, "info" alone with BadUsage.
    if (!parseCommand(parser, arguments, 1))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;
    const QString path = parser.positionalArguments().first();
    QByteArray data;
    // Returning here, before the first printLine, means a file that fails to load gives no partial
    // listing.
    if (!loadIntact(path, data))
        return Failed;

    StderrMessages messages;
    Page page;
    DecodePageFile(data, page, messages);
    // The digest shown is the one stored in the file: its last DIGEST_BYTES bytes in upper-case
    // hex, two digits a byte, so 0x0a prints as "0A".
    printLine(QStringLiteral("%1: %2 bytes, digest %3, %4 field(s), %5 text(s)")
                  .arg(inputName(path))
                  .arg(data.size())
                  .arg(QString::fromLatin1(data.right(DIGEST_BYTES).toHex().toUpper()))
                  .arg(page.count(ItemKind::Field))
                  .arg(page.count(ItemKind::Text)));
    for (const auto& item : page.items())
        printLine(describe(*item));
    noteRebuildProblem(path, data);
    return Success;
}

int runDump(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a page file as JSON to standard output."));
    parser.addPositionalArgument(QStringLiteral("FILE.dat"),
                                 QStringLiteral("page file; - reads standard input"));
    if (!parseCommand(parser, arguments, 1))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;
    const QString path = parser.positionalArguments().first();
    QByteArray data;
    if (!loadIntact(path, data))
        return Failed;
    StderrMessages messages;
    // The dump is made from the file's records and does not go through a Page as info does.
    const QJsonObject json = pageRecordsToJson(readPageRecords(data, messages));
    // toJson() already gives UTF-8 bytes, so they are written as they are.
    writeOutput(QJsonDocument(json).toJson(QJsonDocument::Indented));
    noteRebuildProblem(path, data);
    return Success;
}

int runBuild(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Encodes a JSON page into a page file."));
    parser.addPositionalArgument(QStringLiteral("PAGE.json"),
                                 QStringLiteral("JSON page; - reads standard input"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("page file to write; - writes standard output"),
                                    QStringLiteral("FILE.dat"));
    parser.addOption(output);
    if (!parseCommand(parser, arguments, 1))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;
    // QCommandLineParser cannot mark an option as required, so a missing -o is caught by hand,
    // before any input is read.
    if (!parser.isSet(output)) {
        printError(QStringLiteral("missing -o FILE.dat. See \"vyxpages-cli build --help\"."));
        return BadUsage;
    }
    const QString jsonPath = parser.positionalArguments().first();
    QByteArray json;
    // readJsonPage has already printed the reason.
    if (!readJsonPage(jsonPath, json))
        return Failed;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Both tests are needed: "[]" parses without an error and is still no page object.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        // Valid JSON of the wrong shape has no parse error to show.
        const QString reason = parseError.error != QJsonParseError::NoError
                                   ? QStringLiteral("%1 at byte %2")
                                         .arg(parseError.errorString())
                                         .arg(parseError.offset)
                                   : QStringLiteral("the top level is an array, not an object");
        printError(
            QStringLiteral("%1: not a JSON page object: %2").arg(inputName(jsonPath), reason));
        return Failed;
    }
    Page page;
    QString error;
    // The page is complete before the output is touched, so bad JSON leaves an existing target
    // file as it was.
    if (!buildPageFromJson(document.object(), page, &error)) {
        printError(QStringLiteral("%1: %2").arg(inputName(jsonPath), error));
        return Failed;
    }
    const QString outPath = parser.value(output);
    if (isStandardStream(outPath)) {
        writeOutput(EncodePageFile(page));
        return Success;
    }
    WritableName target(outPath);
    QByteArray stream;
    // The order matters: a name error skips the write, and a failed write skips commit(), so
    // commit() runs only after the page was written.
    if (!target.error().isEmpty() || !writePageFile(target.path(), page, stream, &error) ||
        !target.commit()) {
        // An error held by target, from the name or from commit(), is shown first; otherwise the
        // text is the one from writePageFile.
        printError(QStringLiteral("%1: %2").arg(shownName(outPath),
                                                target.error().isEmpty() ? error : target.error()));
        return Failed;
    }
    return Success;
}

} // namespace vyx::cli
