// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long drawing, exporting and checking a full page take: every
// instrument once and 20 free texts, as the designer and `vyxpages-cli` do.
#include "fullpage.h"
#include "model/definitions.h"
#include "model/page.h"
#include "render/artwork.h"
#include "render/itemfactory.h"
#include "render/layoutchecks.h"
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

// The layout checks the designer runs after every edit. The first run draws the
// digits of each field kind once to learn what they clip; later runs reuse that.
void layoutCheckMilliseconds(const Page& page)
{
    QElapsedTimer timer;
    timer.start();
    std::size_t findings = checkLayout(page).size();
    const double firstMs = timer.nsecsElapsed() / 1e6;
    constexpr int Rounds = 200;
    timer.start();
    for (int round = 0; round < Rounds; ++round)
        findings = checkLayout(page).size();
    std::printf("layout check of the full page (%zu items, %zu findings): first %.2f ms, then "
                "%.3f ms (aim: under 1 ms)\n",
                page.items().size(), findings, firstMs, timer.nsecsElapsed() / 1e6 / Rounds);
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
        bench::fillFullPage(page);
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
    bench::fillFullPage(page);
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
    layoutCheckMilliseconds(page);
    return 0;
}
