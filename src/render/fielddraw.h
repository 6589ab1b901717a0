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
void DrawLab(QImage& BMP, int STR, int REV, int LBL, int X, int Y);

} // namespace vyx
