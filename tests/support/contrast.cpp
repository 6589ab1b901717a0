// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/contrast.h"

#include "render/contrast.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace vyx::test {

namespace {

// Below this a colour is a shade of the ground (a gradient, a bevel), not text.
constexpr double ApartFromGround = 1.5;
// Fewer pixels than this are strays, not the text.
constexpr int TextPixels = 3;

QRgb commonest(const QHash<QRgb, int>& counts)
{
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

} // namespace

double textContrast(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x]];
    }
    if (counts.isEmpty())
        return 1;
    const QColor ground = QColor::fromRgb(commonest(counts));
    std::vector<double> contrasts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrasts.insert(contrasts.end(), std::size_t(it.value()),
                         contrastRatio(QColor::fromRgb(it.key()), ground));
    // As far from the ground as a few pixels at least reach.
    const auto reached = contrasts.end() - std::min<std::ptrdiff_t>(TextPixels, contrasts.size());
    std::nth_element(contrasts.begin(), reached, contrasts.end());
    return *reached < ApartFromGround ? 1 : *reached;
}

} // namespace vyx::test
