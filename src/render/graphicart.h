// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace vyx {

// The palette picture of a graphic instrument at its catalog size: a monochrome
// likeness of what the instrument shows. Null for an unknown pair.
QImage drawGraphicPicture(int id, int option, QSize size);

} // namespace vyx
