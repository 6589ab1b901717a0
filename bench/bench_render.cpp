// Prints how long drawing and exporting a full page take: every instrument once
// and 20 free texts, as the designer and `vyxpages-cli export` draw them.
#include "model/definitions.h"
#include "model/page.h"
#include "render/artwork.h"
#include "render/itemfactory.h"
#include "render/pagepreview.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace vyx;

namespace {

// Palette start-up: every palette picture, drawn once (first use, uncached).
double paletteMilliseconds()
{
    QElapsedTimer timer;
    timer.start();
    int pictures = 0;
    for (const TInstrugraph& row : INSTRUGRAPH)
        pictures += !palettePicture(
                         QStringLiteral("gra%1%2").arg(row.ID, 2, 10, QLatin1Char('0')).arg(row.OP))
                         .isNull();
    for (const TInstruments& row : INSTRUMENTS)
        pictures +=
            !palettePicture(QStringLiteral("img%1").arg(row.ID, 2, 10, QLatin1Char('0'))).isNull();
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("palette: %d pictures in %.2f ms\n", pictures, ms);
    return ms;
}

void fillPage(Page& page)
{
    int x = 0;
    int y = 0;
    for (std::size_t row = 0; row < INSTRUGRAPH.size(); ++row) {
        if (page.IsFirst(INSTRUGRAPH[row].ID))
            page.addItem(makeGraphicItem(int(row), {INSTRUGRAPH[row].DEFW, INSTRUGRAPH[row].DEFH},
                                         {x % 200, y % 300}));
        x += 37;
        y += 23;
    }
    for (std::size_t row = 0; row < INSTRUMENTS.size(); ++row) {
        const TInstruments& r = INSTRUMENTS[row];
        if (!InstrumentIsGraphic(r.ID))
            page.addItem(makeNumericItem(r.ID, defaultAttributes(int(row)), {x % 170, y % 276}));
        x += 41;
        y += 29;
    }
    for (int i = 0; i < MAX_TEXT_ITEMS; ++i)
        page.addItem(makeTextItem(i % 3, i % 2 ? 3 : 0, QByteArray("Text ") + QByteArray::number(i),
                                  {(i * 31) % 180, (i * 17) % 290}));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    paletteMilliseconds();

    constexpr int Rounds = 50;
    QElapsedTimer timer;
    double drawMs = 0;
    double composeMs = 0;
    std::size_t items = 0;
    for (int round = 0; round < Rounds; ++round) {
        Page page;
        timer.start();
        fillPage(page);
        drawMs += timer.nsecsElapsed() / 1e6;
        items = page.items().size();
        timer.start();
        const QImage picture = pagePicture(page);
        composeMs += timer.nsecsElapsed() / 1e6;
    }
    std::printf("full page (%zu items): drawing %.2f ms, composing %.2f ms, total %.2f ms "
                "(aim: under 20 ms)\n",
                items, drawMs / Rounds, composeMs / Rounds, (drawMs + composeMs) / Rounds);

    QTemporaryDir dir;
    Page page;
    fillPage(page);
    for (const char* format : {"BMP", "PNG"}) {
        const QString path =
            dir.filePath(QStringLiteral("page.") + QLatin1String(format).toString().toLower());
        timer.start();
        for (int round = 0; round < Rounds; ++round) {
            QString error;
            if (!savePagePicture(page, path, format, &error)) {
                std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
                return 1;
            }
        }
        std::printf("export as %s: %.2f ms\n", format, timer.nsecsElapsed() / 1e6 / Rounds);
    }
    return 0;
}
