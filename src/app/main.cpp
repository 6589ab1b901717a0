// vyxpages: the page designer and uploader.
#include "app/brandart.h"
#include "app/tsmain.h"
#include "app/userdialogs.h"
#include "shell/appinfo.h"
#include "shell/runtimedir.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    vyx::ensurePrivateRuntimeDir();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Velmora VyxPages: page designer and uploader"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A page file to open."),
                                 QStringLiteral("[FILE.dat]"));
    // Read before the window system is reached, so that --version, --help and a
    // mistyped option answer on a machine without a display too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "vyxpages: %s See \"vyxpages --help\".\n",
                     qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(version)) {
        std::printf("vyxpages %s\n", qPrintable(vyx::VERSION));
        return 0;
    }
    if (parser.isSet(help))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VyxPages"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(vyx::VERSION);
    QApplication::setWindowIcon(vyx::applicationIcon());
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }

    vyx::BoxMessages messages(nullptr);
    vyx::QtFileDialogs dialogs(nullptr);
    vyx::TSMain SMain(messages, dialogs);
    messages.setParent(&SMain);
    dialogs.setParent(&SMain);
    SMain.show();

    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) {
        QTimer::singleShot(0, &SMain, [&SMain, file = files.first()] { SMain.loadPageFile(file); });
    }
    // The start-up benchmark measures up to here: the window is on screen.
    if (qEnvironmentVariableIsSet("VYX_REPORT_SHOWN")) {
        QTimer::singleShot(0, &SMain, [] {
            std::printf("shown\n");
            std::fflush(stdout);
            QApplication::quit();
        });
    }
    return app.exec();
}
