// SPDX-License-Identifier: GPL-3.0-or-later
// vyxicons: renders the program's icon into a hicolor icon tree at build time:
// a PNG for each size and a scalable SVG, all from the same artwork code.
#include "app/brandart.h"
#include "shell/runtimedir.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

namespace {

bool writeSvg(const QString& file)
{
    // Drawn at the largest size, so every detail of the artwork is in it.
    const int size = vyx::ApplicationIconSizes.back();
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QStringLiteral("VyxPages"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    vyx::paintApplicationIcon(painter, size);
    return painter.end() && QFileInfo(file).size() > 0;
}

} // namespace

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
    const QString root = arguments[1] + QStringLiteral("/hicolor");
    for (const int size : vyx::ApplicationIconSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = dir + QStringLiteral("/vyxpages.png");
        if (!QDir().mkpath(dir) || !vyx::applicationIconImage(size).save(file)) {
            std::fprintf(stderr, "vyxicons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    const QString svgDir = root + QStringLiteral("/scalable/apps");
    const QString svgFile = svgDir + QStringLiteral("/vyxpages.svg");
    if (!QDir().mkpath(svgDir) || !writeSvg(svgFile)) {
        std::fprintf(stderr, "vyxicons: cannot write %s\n", qPrintable(svgFile));
        return 1;
    }
    return 0;
}
