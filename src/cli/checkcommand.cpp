// SPDX-License-Identifier: GPL-3.0-or-later
// check: what the instrument will show otherwise than the preview does.
#include "cli/cli.h"
#include "model/page.h"
#include "model/pageset.h"
#include "render/layoutchecks.h"
#include "render/pageloader.h"
#include "shell/argumentnames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vyx::cli {

namespace {

// The page as the designer opens it: the stack it shows after loading.
std::vector<LayoutFinding> findingsOf(QByteArrayView stream)
{
    StderrMessages messages;
    return checkPageStream(stream, messages);
}

} // namespace

void warnAboutLayout(const QString& path, QByteArrayView stream)
{
    for (const LayoutFinding& finding : findingsOf(stream))
        printError(
            QStringLiteral("warning: %1: %2").arg(inputName(path), printableText(finding.text)));
}

int runCheck(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks page files for what the instrument shows otherwise than the preview: items "
        "that overlap (and whether they stack the other way round once the page is opened "
        "again), items off the 240 x 320 page, free texts with characters the page font cannot "
        "draw, numeric fields whose digits are clipped. Prints one line per finding. Exit "
        "status: 0 every file is clean, 1 a finding, 2 bad usage or a file that cannot be "
        "read. With --set, every page of a page set."));
    parser.addPositionalArgument(QStringLiteral("FILE.dat"),
                                 QStringLiteral("page file; - reads standard input"),
                                 QStringLiteral("FILE.dat [FILE.dat ...]"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("print the findings as JSON: an array with an "
                                                 "object for every file read"));
    const QCommandLineOption set(QStringLiteral("set"),
                                 QStringLiteral("a page set: its pages instead of FILE.dat"),
                                 QStringLiteral("FILE.vyxset"));
    parser.addOptions({json, set});
    if (!parseCommand(parser, arguments, -1))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;
    QStringList files = parser.positionalArguments();
    if (parser.isSet(set)) {
        if (!files.isEmpty()) {
            printError(QStringLiteral("--set takes no FILE.dat: the set names the pages"));
            return BadUsage;
        }
        PageSet pageSet;
        QString error;
        if (!readPageSet(parser.value(set), pageSet, &error)) {
            printError(printableText(error));
            return BadUsage;
        }
        for (const QString& page : pageSet.pages) {
            if (!page.isEmpty())
                files << page;
        }
        if (files.isEmpty()) {
            printError(
                QStringLiteral("%1: the set names no page file").arg(shownName(parser.value(set))));
            return BadUsage;
        }
    }
    if (files.isEmpty()) {
        printError(QStringLiteral("check needs one FILE.dat or more. See \"vyxpages-cli check "
                                  "--help\"."));
        return BadUsage;
    }
    if (!standardInputOnce(files))
        return BadUsage;

    bool unreadable = false;
    bool found = false;
    QJsonArray report;
    for (const QString& path : files) {
        QByteArray data;
        if (!loadIntact(path, data)) {
            unreadable = true;
            continue;
        }
        const std::vector<LayoutFinding> findings = findingsOf(data);
        found = found || !findings.empty();
        if (parser.isSet(json)) {
            report.append(
                QJsonObject{{QStringLiteral("file"), inputName(path)},
                            {QStringLiteral("findings"), layoutFindingsToJson(findings)}});
            continue;
        }
        for (const LayoutFinding& finding : findings) {
            if (!printLine(
                    QStringLiteral("%1: %2").arg(inputName(path), printableText(finding.text))))
                return Failed;
        }
    }
    if (parser.isSet(json))
        writeOutput(QJsonDocument(report).toJson(QJsonDocument::Indented));
    return unreadable ? BadUsage : found ? Failed : Success;
}

} // namespace vyx::cli
