// SPDX-License-Identifier: GPL-3.0-or-later
// export: the page preview as a picture file, the designer's bitmap export.
#include "cli/cli.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "model/pageset.h"
#include "model/savetarget.h"
#include "render/pageloader.h"
#include "render/pagepreview.h"
#include "render/setsheet.h"
#include "shell/argumentnames.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace vyx::cli {

namespace {

// The picture format a name ("bmp", "png", or a file name's extension) asks
// for; empty if none.
QByteArray formatOf(const QString& suffix)
{
    // Case does not matter, so "OUT.PNG" works. The result is the format name handed to
    // QImageWriter.
    if (suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0)
        return "BMP";
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return "PNG";
    // Callers treat empty as a mistake on the command line, before a page or set is read.
    return {};
}

bool writePictureToOutput(const QImage& picture, const char* format)
{
    // The picture is encoded in memory first, so a failure of the encoder leaves standard output
    // without half a picture.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture)) {
        printError(QStringLiteral("cannot write the picture: %1").arg(writer.errorString()));
        return false;
    }
    // True is returned even if this write fails: writeOutput() remembers the error, and
    // finishOutput() turns it into the exit status.
    writeOutput(bytes);
    return true;
}

int exportSheet(const QString& setPath, const QString& outPath, const QByteArray& format)
{
    PageSet pageSet;
    QString error;
    if (!readPageSet(setPath, pageSet, &error)) {
        printError(printableText(error));
        return Failed;
    }
    // A sheet with a hole where a page should be would pass for the set.
    bool missing = false;
    // The loop goes through all the slots before giving up, so one run names every page file that
    // needs attention. Empty slots pass, as the set leaves them free on purpose.
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        const SlotFile file = readSlotFile(pageSet.pages[slot]);
        if (file.kind != SlotFile::Kind::Page && file.kind != SlotFile::Kind::Empty) {
            printError(printableText(slotFileLine(slot, file)));
            missing = true;
        }
    }
    if (missing)
        return Failed;
    // The sheet is made from the set itself; the files read in the loop above served for the check
    // alone.
    const QImage sheet = setSheet(pageSet);
    if (isStandardStream(outPath))
        return writePictureToOutput(sheet, format.constData()) ? Success : Failed;
    WritableName target(outPath);
    // The order matters: nothing is written when the name was refused, and commit() comes last,
    // after replaceFile() has reported the whole picture written.
    const bool written = target.error().isEmpty() &&
                         replaceFile(
                             target.path(),
                             [&](QIODevice& device, QString* writeError) {
                                 // The writer is built on the device that replaceFile() supplies,
                                 // and its error text travels through `writeError` into `error`
                                 // for the message below.
                                 QImageWriter writer(&device, format);
                                 if (writer.write(sheet))
                                     return true;
                                 *writeError = writer.errorString();
                                 return false;
                             },
                             &error) &&
                         target.commit();
    if (!written) {
        // Asked again here because commit() can fail after a good write. The target's own error is
        // preferred; `error` speaks for the writing.
        printError(QStringLiteral("%1: %2").arg(shownName(outPath),
                                                target.error().isEmpty() ? error : target.error()));
        return Failed;
    }
    return Success;
}

} // namespace

int runExport(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the page preview of a page file as a picture: 244 x 324, 24-bit BMP or PNG as "
        "the output's extension or --format says. With --clean, the 240 x 320 screen as the "
        "instrument shows it, without the designer's marks (the selection outline and the dotted "
        "outlines of items without a frame of their own). With --set, one sheet of a page "
        "set's twelve slots, six by two, each under its slot's name."));
    parser.addPositionalArgument(QStringLiteral("FILE.dat"),
                                 QStringLiteral("page file; - reads standard input"));
    const QCommandLineOption set(QStringLiteral("set"),
                                 QStringLiteral("a page set: one sheet of its twelve slots "
                                                "instead of FILE.dat"),
                                 QStringLiteral("FILE.vyxset"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("picture to write (.bmp or .png); - writes "
                                                   "standard output"),
                                    QStringLiteral("OUT.bmp"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("bmp or png, for an output name without that "
                                                   "extension such as -"),
                                    QStringLiteral("FORMAT"));
    const QCommandLineOption clean(QStringLiteral("clean"),
                                   QStringLiteral("the instrument's 240 x 320 screen alone, "
                                                  "without the designer's marks"));
    parser.addOptions({output, format, clean, set});
    if (!parseCommand(parser, arguments, -1))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;
    const int pageFiles = int(parser.positionalArguments().size());
    // A set replaces the page file, so the count must be 0 with --set and 1 without. "--set
    // a.vyxset page.dat" gives 1 where 0 is wanted and is refused.
    if (pageFiles != (parser.isSet(set) ? 0 : 1)) {
        printError(parser.isSet(set)
                       ? QStringLiteral("--set takes no FILE.dat: the set names the pages")
                       : QStringLiteral("expected 1 argument(s), got %1. See \"vyxpages-cli "
                                        "export --help\".")
                             .arg(pageFiles));
        return BadUsage;
    }
    // The output has no default: even standard output must be asked for, with "-o -".
    if (!parser.isSet(output)) {
        printError(QStringLiteral(
            "missing -o OUT.bmp or -o OUT.png. See \"vyxpages-cli export --help\"."));
        return BadUsage;
    }
    const QString outPath = parser.value(output);
    QByteArray pictureFormat;
    // --format wins over the extension: "--format bmp -o page.png" writes a BMP under that name.
    if (parser.isSet(format)) {
        pictureFormat = formatOf(parser.value(format));
        if (pictureFormat.isEmpty()) {
            printError(QStringLiteral("--format \"%1\" is not bmp or png")
                           .arg(printableText(parser.value(format))));
            return BadUsage;
        }
    } else {
        // The suffix is what follows the last dot, so "page.v2.png" gives "png". The name "-" has
        // none, which is why standard output needs --format.
        pictureFormat = formatOf(QFileInfo(outPath).suffix());
        if (pictureFormat.isEmpty()) {
            printError(QStringLiteral("%1: the picture must end in .bmp or .png, or --format "
                                      "must name one")
                           .arg(shownName(outPath)));
            return BadUsage;
        }
    }
    // From here on the command line is known to be right, so failures return Failed instead of
    // BadUsage.
    if (parser.isSet(set))
        return exportSheet(parser.value(set), outPath, pictureFormat);
    QByteArray data;
    if (!loadIntact(parser.positionalArguments().first(), data))
        return Failed;

    StderrMessages messages;
    Page page;
    // Decoding follows loadIntact(), so `data` has passed the page file check. What the decoder
    // has to say goes to standard error and cannot mix with a picture on standard output.
    DecodePageFile(data, page, messages);
    const Marks marks = parser.isSet(clean) ? Marks::LeftOut : Marks::Shown;
    // The two outputs take the choice of marks differently: here the picture is picked by
    // function, while savePagePicture() below receives `marks` and does the drawing and writing
    // itself.
    if (isStandardStream(outPath)) {
        return writePictureToOutput(marks == Marks::Shown ? pagePicture(page) : screenPicture(page),
                                    pictureFormat.constData())
                   ? Success
                   : Failed;
    }
    WritableName target(outPath);
    QString error;
    // Each step runs only if the one before succeeded: the name is accepted, the picture saved
    // under the target's path, then committed. A failure at any of them ends in the one message
    // below.
    if (!target.error().isEmpty() ||
        !savePagePicture(page, target.path(), pictureFormat.constData(), &error, marks) ||
        !target.commit()) {
        printError(QStringLiteral("%1: %2").arg(shownName(outPath),
                                                target.error().isEmpty() ? error : target.error()));
        return Failed;
    }
    return Success;
}

} // namespace vyx::cli
