#pragma once

#include <QImage>

namespace vyx {

// The decorative strip on the window's left (190 x 470).
QImage decorativeStrip();
// The product logo across the header (446 x 48), on white.
QImage productLogo();

} // namespace vyx
