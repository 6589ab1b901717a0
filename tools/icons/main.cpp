// vyxicons: renders the program's icon into a hicolor icon tree at build time.
#include "app/brandart.h"
#include "shell/runtimedir.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vyx::ensurePrivateRuntimeDir();
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: vyxicons OUTDIR\n");
        return 2;
    }
    for (const int size : vyx::ApplicationIconSizes) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(arguments[1]).arg(size);
        const QString file = dir + QStringLiteral("/vyxpages.png");
        if (!QDir().mkpath(dir) || !vyx::applicationIconImage(size).save(file)) {
            std::fprintf(stderr, "vyxicons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
