// export: the page preview as a picture file, the designer's bitmap export.
#include "cli/cli.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "render/pageloader.h"
#include "render/pagepreview.h"

#include <QFileInfo>

namespace vyx::cli {

namespace {

// The picture format that the output name's extension asks for; empty if none.
QByteArray formatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return "BMP";
    if (suffix == QLatin1String("png"))
        return "PNG";
    return {};
}

} // namespace

int runExport(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the page preview of a page file as a picture: 244 x 324, "
                       "24-bit BMP or PNG as the output's extension says."));
    parser.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("page file"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("picture to write (.bmp or .png)"),
                                    QStringLiteral("OUT.bmp"));
    parser.addOption(output);
    if (!parseCommand(parser, arguments, 1))
        return parser.isSet(QStringLiteral("help")) ? Success : BadUsage;
    if (!parser.isSet(output)) {
        printError(QStringLiteral("export needs -o OUT.bmp or -o OUT.png"));
        return BadUsage;
    }
    const QString outPath = parser.value(output);
    const QByteArray format = formatOf(outPath);
    if (format.isEmpty()) {
        printError(QStringLiteral("%1: the picture must end in .bmp or .png").arg(outPath));
        return BadUsage;
    }
    QByteArray data;
    if (!loadIntact(parser.positionalArguments().first(), data))
        return Failed;

    StderrMessages messages;
    Page page;
    DecodePageFile(data, page, messages);
    QString error;
    if (!savePagePicture(page, outPath, format.constData(), &error)) {
        printError(QStringLiteral("%1: %2").arg(outPath, error));
        return Failed;
    }
    return Success;
}

} // namespace vyx::cli
