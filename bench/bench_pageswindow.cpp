// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long the Pages window takes to show a set of twelve full pages:
// from opening the set (every page file read and drawn at half size) to the
// window on screen with its tiles painted. Aim: under 100 ms. Then how long a
// page file rewritten by another program takes to show on its tile, from the
// write to the tile drawn anew. Aim: under 100 ms.
#include "editor/document.h"
#include "editor/setdocument.h"
#include "fullpage.h"
#include "link/uploadjob.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "model/pageset.h"
#include "model/savetarget.h"
#include "shell/instrumentrecords.h"
#include "views/pageswindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>

using namespace vyx;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    QApplication app(argc, argv);

    Page full;
    bench::fillFullPage(full);
    const QByteArray stream = EncodePageFile(full);
    PageSet set;
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        set.pages[slot] = home.filePath(QStringLiteral("page%1.dat").arg(slot + 1));
        QFile file(set.pages[slot]);
        if (!file.open(QIODevice::WriteOnly) || file.write(stream) != stream.size())
            return 1;
    }
    const QString setFile = home.filePath(QStringLiteral("full.vyxset"));
    QString error;
    if (!writePageSet(setFile, set, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    constexpr int Runs = 5;
    double best = 0;
    double bestRedraw = 0;
    Page other;
    const QByteArray otherStream = EncodePageFile(other);
    for (int run = 1; run <= Runs; ++run) {
        SilentMessages messages;
        Document document(Settings(), messages);
        SetDocument setDocument(Settings(), messages);
        const InstrumentRecords records;
        UploadJob job(Settings(), records);
        PagesWindow window(setDocument, document, job, messages, Settings());
        QElapsedTimer clock;
        clock.start();
        window.openSet(setFile);
        window.show();
        while (!window.windowHandle() || !window.windowHandle()->isExposed())
            QApplication::processEvents();
        window.repaint();
        const double shownMs = double(clock.nsecsElapsed()) / 1e6;

        // Another program rewrites slot 1's page, whole, as a safe writer does.
        const QImage before = window.tile(0)->grab().toImage();
        clock.restart();
        QString writeError;
        if (!replaceFile(set.pages[0], otherStream, &writeError))
            return 1;
        while (window.tile(0)->grab().toImage() == before)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double redrawMs = double(clock.nsecsElapsed()) / 1e6;
        // The next run starts from the full page again.
        if (!replaceFile(set.pages[0], stream, &writeError))
            return 1;

        std::printf("  run %d: twelve pages shown in %.1f ms; a rewritten page redrawn %.1f ms "
                    "after the write\n",
                    run, shownMs, redrawMs);
        best = run == 1 ? shownMs : qMin(best, shownMs);
        bestRedraw = run == 1 ? redrawMs : qMin(bestRedraw, redrawMs);
    }
    std::printf("Pages window with twelve full pages: best %.1f ms (aim: under 100 ms)\n", best);
    std::printf("A page rewritten elsewhere: redrawn after best %.1f ms (aim: under 100 ms)\n",
                bestRedraw);
    return 0;
}
