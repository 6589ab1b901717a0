// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowfont.h"

#include "render/pagefonts.h"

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

} // namespace vyx
