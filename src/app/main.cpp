// SPDX-License-Identifier: GPL-3.0-or-later
// vyxpages: the page designer and uploader.
#include "app/brandart.h"
#include "app/startuptrace.h"
#include "app/translations.h"
#include "app/tsmain.h"
#include "app/userdialogs.h"
#include "app/windowfont.h"
#include "shell/appinfo.h"
#include "shell/argumentnames.h"
#include "shell/runtimedir.h"
#include "shell/settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <future>

int main(int argc, char* argv[])
{
    vyx::markStartup("process start and libraries");
    vyx::ensurePrivateRuntimeDir();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Velmora VyxPages: page designer and uploader"));
    const QCommandLineOption help = parser.addHelpOption();
    const QString helpAll = QStringLiteral("help-all");
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A page file to open."),
                                 QStringLiteral("[FILE.dat]"));
    // Read before the window system is reached, so that --version, --help and a
    // mistyped option answer on a machine without a display too. A file name
    // keeps its bytes, UTF-8 or not.
    const QStringList arguments = vyx::decodeArguments(argc, argv);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "vyxpages: %s See \"vyxpages --help\".\n",
                     vyx::printableText(parser.errorText()).toLocal8Bit().constData());
        return 2;
    }
    if (parser.isSet(version)) {
        std::printf("vyxpages %s\n", qPrintable(vyx::VERSION));
        return 0;
    }
    const bool helpOnly = parser.isSet(help) || parser.isSet(helpAll);
    if (helpOnly)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        vyx::prepareFontConfiguration();

    QApplication app(argc, argv);
    vyx::markStartup("application and platform");
    QApplication::setApplicationName(QStringLiteral("VyxPages"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(vyx::VERSION);
    // The toolkit's own options are known once the application exists; the
    // parser prints them with the rest and ends the program.
    if (parser.isSet(helpAll))
        parser.process(arguments);
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    // After the options: what the program prints on the terminal stays English.
    const vyx::Translations translations(vyx::Settings().language());

    // The icon is drawn while the window is built, and set before it is shown.
    auto iconImages = std::async(std::launch::async, [] { return vyx::applicationIconImages(); });
    vyx::BoxMessages messages(nullptr);
    vyx::QtFileDialogs dialogs(nullptr);
    vyx::TSMain SMain(messages, dialogs);
    messages.setParent(&SMain);
    dialogs.setParent(&SMain);
    QApplication::setWindowIcon(vyx::applicationIcon(iconImages.get()));
    vyx::markStartup("waiting for the window icon");
    vyx::traceFirstPaint(SMain);
    SMain.show();
    vyx::markStartup("show: the window on the screen, folders");

    // Open while the window lives, so that a name the toolkit cannot spell is
    // read through the process's own link to the file.
    const QStringList files = parser.positionalArguments();
    const vyx::ReadableName file(files.value(0));
    if (!files.isEmpty()) {
        QTimer::singleShot(0, &SMain, [&SMain, &file, given = files.first()] {
            SMain.loadPageFile(file.error().isEmpty() ? file.path() : given);
        });
    }
    return app.exec();
}
