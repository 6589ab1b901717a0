// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowfont.h"

#include "render/pagefonts.h"

#ifdef VYX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <thread>
#endif

namespace vyx {

namespace {

QString windowFamily()
{
    static const QString family = [] {
        // The bold face joins the same family, for bold captions.
        fontFileFamily(QStringLiteral("LiberationSans-Bold.ttf"));
        return fontFileFamily(QStringLiteral("LiberationSans-Regular.ttf"));
    }();
    return family;
}

} // namespace

QFont windowFont(int pixelSize)
{
    QFont font(windowFamily());
    font.setPixelSize(pixelSize);
    return font;
}

void prepareFontConfiguration()
{
#ifdef VYX_HAVE_FONTCONFIG
    // Fontconfig's set-up may run on any thread; the toolkit finds it done.
    std::thread([] { FcInit(); }).detach();
#endif
}

} // namespace vyx
