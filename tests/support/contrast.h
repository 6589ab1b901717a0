// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace vyx::test {

// The contrast ratio of a text with its ground in a picture of the text: the
// ground is the commonest colour, the text as far from it as a few pixels at
// least reach (antialiased edges lie between the two; the text's own colour
// fills its stems); 1 when nothing stands clearly apart.
double textContrast(const QImage& picture);

} // namespace vyx::test
