// vyxpages: the page designer and uploader.
#include "app/tsmain.h"
#include "app/userdialogs.h"
#include "shell/appinfo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VyxPages"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(vyx::VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Velmora VyxPages: page designer and uploader"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A page file to open."),
                                 QStringLiteral("[FILE.dat]"));
    parser.process(app);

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
