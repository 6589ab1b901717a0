// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long the Pages window takes to show a set of twelve full pages:
// from opening the set (every page file read and drawn at half size) to the
// window on screen with its tiles painted. Aim: under 100 ms.
#include "editor/document.h"
#include "fullpage.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "model/pageset.h"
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
    for (int run = 1; run <= Runs; ++run) {
        Page page;
        QByteArray pageStream;
        SilentMessages messages;
        Document document(page, pageStream, Settings(), messages);
        PagesWindow window(document, messages, Settings());
        QElapsedTimer clock;
        clock.start();
        window.openSet(setFile);
        window.show();
        while (!window.windowHandle() || !window.windowHandle()->isExposed())
            QApplication::processEvents();
        window.repaint();
        const double shownMs = double(clock.nsecsElapsed()) / 1e6;
        std::printf("  run %d: twelve pages shown in %.1f ms\n", run, shownMs);
        best = run == 1 ? shownMs : qMin(best, shownMs);
    }
    std::printf("Pages window with twelve full pages: best %.1f ms (aim: under 100 ms)\n", best);
    return 0;
}
