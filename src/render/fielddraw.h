// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace vyx {

// Size of a numeric field's picture and the origin of its digit area.
struct FieldGeometry
{
    int H = 0;
    int W = 0;
    int XNUM = 0;
    int YNUM = 0;
};

FieldGeometry CalcDimensions(int STR, int FNT, int WDT, int BOR, int LBL);

// Sizes `BMP` to the field and repaints all of it: background, digit mask,
// caption, frame (not highlighted).
void Draw(QImage& BMP, int STR, int FNT, int WDT, int REV, int BOR, int LBL);
// The same without the frame: what the instrument shows of a field without
// one (BOR 0), whose frame is only the designer's dotted outline.
void drawFieldFace(QImage& BMP, int STR, int FNT, int WDT, int REV, int BOR, int LBL);
void DrawNums(QImage& BMP, int STR, int REV, int FON, int WID, int XNUM, int YNUM);

// Edges of a field's picture that cut off part of what DrawNums draws.
enum ClippedEdge
{
    ClippedTop = 1,
    ClippedBottom = 2,
    ClippedLeft = 4,
    ClippedRight = 8
};
// The ClippedEdge flags of a field drawn with these attributes, found by
// drawing its digits on a larger ground: 0 when every digit pixel is inside.
int clippedDigitEdges(int STR, int FNT, int WDT, int REV, int BOR, int LBL);
void DrawLab(QImage& BMP, int STR, int REV, int LBL, int X, int Y);

} // namespace vyx
