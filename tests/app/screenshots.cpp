// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the designer to look at, not a test: the main window's two
// tabs, the Pages window and the help window, saved as PNG files at the
// screen's own scale, in Fusion with the theme VYX_SCREENSHOT_THEME names
// ("dark", or the style's own light one), in the language
// VYX_SCREENSHOT_LANGUAGE names ("de", "fr"; the system's when unset). For
// instance, sharp at twice the size:
//   QT_SCALE_FACTOR=2 VYX_SCREENSHOT_THEME=dark VYX_SCREENSHOT_LANGUAGE=de \
//   xvfb-run -a -s "-screen 0 2400x1400x24" vyxscreenshots OUT [PAGE.dat]
#include "app/helpwindow.h"
#include "app/translations.h"
#include "app/tsmain.h"
#include "app/userdialogs.h"
#include "darkpalette.h"
#include "views/pageswindow.h"
#include "views/palette.h"
#include "views/rollout.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace vyx;

namespace {

bool save(QWidget& window, const QString& folder, const QString& name)
{
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QCoreApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path))
        return false;
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: vyxscreenshots FOLDER [PAGE.dat]\n");
        return 2;
    }
    // A home of its own: nothing of the user's is read or written.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("VYXPAGES_NO_NETWORK", "1");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (qgetenv("VYX_SCREENSHOT_THEME") == "dark")
        QApplication::setPalette(test::darkPalette());
    const Translations translations(qEnvironmentVariable("VYX_SCREENSHOT_LANGUAGE"));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    BoxMessages messages(nullptr);
    QtFileDialogs dialogs(nullptr);
    TSMain main(messages, dialogs);
    main.show();
    if (argc > 2)
        main.loadPageFile(QString::fromLocal8Bit(argv[2]));
    for (RollOut* section : main.samplePalette()->sections()) {
        // The variometers' section, in any language.
        if (!section->isAncestorOf(main.samplePalette()->sample(QStringLiteral("img23"))))
            continue;
        section->setExpanded(true);
        QTest::qWaitFor([section] { return section->height() == section->expandedHeight(); });
    }
    auto* tabs = main.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    bool saved = save(main, folder, QStringLiteral("designer"));
    tabs->setCurrentIndex(1);
    saved = saved && save(main, folder, QStringLiteral("uploader"));
    tabs->setCurrentIndex(0);
    PagesWindow* pages = main.pagesWindow();
    pages->show();
    saved = saved && save(*pages, folder, QStringLiteral("pages"));
    main.showHelp();
    saved = saved && save(*main.helpWindow(), folder, QStringLiteral("help"));
    return saved ? 0 : 1;
}
