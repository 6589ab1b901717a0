#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vyx {

// Frame of a numeric field in its style; with HIGHL the same pixels in red, so
// drawing again without HIGHL restores the plain frame exactly.
void DrawBor(QImage& BMP, quint8 BOR, quint8 REV, bool HIGHL);
// Placeholder box of the map and the thermal assist: W x H, caption at 3, 3.
void DrawGra(QImage& BMP, int W, int H, const QString& TXT);
// Free text: a picture exactly as large as the text, on a white ground that
// composition treats as transparent. TXT is UTF-8, S the size class, C the colour.
void DrawTxt(QImage& BMP, const QByteArray& TXT, int S, int C);

} // namespace vyx
