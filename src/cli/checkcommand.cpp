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
    // Whatever the loader reports goes to standard error through this object, so standard output
    // carries findings or JSON alone.
    StderrMessages messages;
    return checkPageStream(stream, messages);
}

// One page read whole, waiting for its check. Pages are collected before the first is checked, so
// errors about reading come ahead of the findings.
struct CheckedPage
{
    QString path;
    QByteArray stream;
};

// The pages a set names, read by the rule of every set command: regular files
// only, never waited for. A slot whose file cannot be read is told and sets
// `unreadable`; false when the set itself cannot be read or names no page.
bool readSetPages(const QString& setPath, QList<CheckedPage>& pages, bool& unreadable)
{
    PageSet pageSet;
    QString error;
    if (!readPageSet(setPath, pageSet, &error)) {
        printError(printableText(error));
        return false;
    }
    // Set by a slot that is filled at all, readable or not. A set whose one page file is missing
    // therefore returns true with `unreadable` set, and the caller does not take it for an empty
    // set.
    bool named = false;
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        const SlotFile file = readSlotFile(pageSet.pages[slot]);
        named = named || file.kind != SlotFile::Kind::Empty;
        if (file.kind == SlotFile::Kind::Page) {
            pages.append({file.path, file.stream});
        } else if (file.kind != SlotFile::Kind::Empty) {
            // The loop goes on after a bad slot, so one run tells them all and the readable pages
            // still get checked. With a page in slot 1 and a missing file in slot 2, `pages` holds
            // one entry and the exit status is 2.
            printError(printableText(slotFileLine(slot, file)));
            unreadable = true;
        }
    }
    if (!named)
        printError(QStringLiteral("%1: the set names no page file").arg(shownName(setPath)));
    return named;
}

} // namespace

// Uses the same findingsOf() as runCheck(), so both commands judge a page alike. Findings here are
// advice: nothing is returned, and a page without any prints nothing.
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
    // The count is left open with -1 because it depends on --set, which is known after parsing.
    // False covers both printed help and a bad command line; the help option tells them apart.
    if (!parseCommand(parser, arguments, -1))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(set) && !files.isEmpty()) {
        printError(QStringLiteral("--set takes no FILE.dat: the set names the pages"));
        return BadUsage;
    }
    if (!parser.isSet(set) && files.isEmpty()) {
        printError(QStringLiteral("check needs one FILE.dat or more. See \"vyxpages-cli check "
                                  "--help\"."));
        return BadUsage;
    }
    // Tested before the first read: a second "-" would find the input already used up.
    if (!standardInputOnce(files))
        return BadUsage;

    QList<CheckedPage> pages;
    bool unreadable = false;
    if (parser.isSet(set)) {
        if (!readSetPages(parser.value(set), pages, unreadable))
            return BadUsage;
    } else {
        // A file that fails does not end the loop. loadIntact() has printed the reason, and the
        // flag carries the failure to the exit status.
        for (const QString& path : files) {
            QByteArray data;
            if (loadIntact(path, data))
                pages.append({path, data});
            else
                unreadable = true;
        }
    }

    bool found = false;
    QJsonArray report;
    for (const CheckedPage& page : std::as_const(pages)) {
        const std::vector<LayoutFinding> findings = findingsOf(page.stream);
        found = found || !findings.empty();
        if (parser.isSet(json)) {
            // A page without findings still gets its object, with nothing listed, so a reader of
            // the JSON can tell it from a file that could not be read.
            report.append(
                QJsonObject{{QStringLiteral("file"), inputName(page.path)},
                            {QStringLiteral("findings"), layoutFindingsToJson(findings)}});
            continue;
        }
        for (const LayoutFinding& finding : findings) {
            if (!printLine(QStringLiteral("%1: %2").arg(inputName(page.path),
                                                        printableText(finding.text))))
                return Failed;
        }
    }
    // The array is written once, after the loop, since it is valid JSON only when whole. If no
    // file could be read it is printed empty.
    if (parser.isSet(json))
        writeOutput(QJsonDocument(report).toJson(QJsonDocument::Indented));
    // An unreadable file outranks a finding: with one of each the status is 2, because the check
    // was not complete.
    return unreadable ? BadUsage : found ? Failed : Success;
}

} // namespace vyx::cli
