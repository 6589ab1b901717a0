// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace vyx {

// Colours of frames and outlines.
inline const QColor FRAME_GREY(128, 128, 128);
inline const QColor OUTLINE_SILVER(192, 192, 192);
inline const QColor HIGHLIGHT_RED(255, 0, 0);
inline const QColor TEXT_GREY(128, 128, 128);

// Frame of a numeric field in its style; with HIGHL the same pixels in red, so
// drawing again without HIGHL restores the plain frame exactly.
void DrawBor(QImage& BMP, quint8 BOR, quint8 REV, bool HIGHL);
// Placeholder box of the map and the thermal assist: W x H, caption at 3, 3.
void DrawGra(QImage& BMP, int W, int H, const QString& TXT);
// Free text: a picture exactly as large as the text, on a white ground that
// composition treats as transparent. TXT is UTF-8, S the size class, C the colour.
void DrawTxt(QImage& BMP, const QByteArray& TXT, int S, int C);

// A dotted outline on the picture's edge pixels, one dot every second pixel of
// each side; drawn again in another colour it covers exactly the same pixels.
void drawDottedEdge(QImage& BMP, const QColor& colour);

} // namespace vyx
