// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/contrast.h"

#include <algorithm>
#include <cmath>

namespace vyx {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// How light a colour looks, from 0 (black) to 1 (white), as WCAG 2 defines it.
double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& one, const QColor& other)
{
    // Values, not std::minmax: its pair would refer to the temporaries.
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor mixed(const QColor& from, const QColor& to, double amount)
{
    const auto channel = [amount](double a, double b) { return a + (b - a) * amount; };
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(channel(a.redF(), b.redF())),
                            float(channel(a.greenF(), b.greenF())),
                            float(channel(a.blueF(), b.blueF())));
}

QColor readableOn(const QColor& colour, const QColor& ground)
{
    // Towards white or black, whichever end stands further from the ground,
    // in small steps so the hue stays recognisable.
    const QColor end = contrastRatio(Qt::white, ground) > contrastRatio(Qt::black, ground)
                           ? QColor(Qt::white)
                           : QColor(Qt::black);
    for (int step = 0; step <= 20; ++step) {
        const QColor shade = mixed(colour, end, step / 20.0);
        if (contrastRatio(shade, ground) >= READABLE_CONTRAST)
            return shade;
    }
    return end;
}

QPalette onBase(QPalette colours)
{
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Window, colours.color(group, QPalette::Base));
        colours.setColor(group, QPalette::WindowText, colours.color(group, QPalette::Text));
    }
    return colours;
}

} // namespace vyx
