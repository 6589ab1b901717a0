#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace vyx {

// The 240 x 320 glyph sheet from which numeric fields copy their cells.
const QImage& glyphSheet();
// Size of a graphic instrument's palette picture; empty for an unknown pair.
QSize graphicPictureSize(int id, int option);
// The palette picture named "gra" + id + option or "img" + id; null if unknown.
QImage palettePicture(const QString& name);

} // namespace vyx
