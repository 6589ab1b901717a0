#include "render/fielddraw.h"

#include "render/decor.h"

namespace vyx {

FieldGeometry CalcDimensions(int STR, int FNT, int WDT, int BOR, int LBL)
{
    FieldGeometry g;
    switch (FNT) {
    case 4:
        g.H = 54;
        g.W = WDT == 8 ? 168 : WDT == 4 ? 197 : 168;
        break;
    case 3:
        g.H = 36;
        g.W = WDT == 8 ? 224 : WDT == 4 ? 140 : 112;
        break;
    case 7:
        g.H = 25;
        g.W = WDT == 8 ? 120 : WDT == 4 ? 67 : 60;
        break;
    default:
        g.H = 24;
        g.W = WDT == 8 ? 83 : WDT == 4 ? 53 : 40;
        break;
    }
    if (LBL == 1) {
        const int column = (STR >= 36 && STR <= 38) ? 20 : 9;
        g.W += column;
        g.XNUM = column;
    } else if (LBL == 2) {
        g.H += 14;
        g.YNUM = 14;
    }
    if (BOR != 0) {
        g.W += 6;
        g.H += 6;
        g.XNUM += 3;
        g.YNUM += 3;
    }
    // The standard field keeps one width whatever its caption takes.
    if (FNT == 6 && WDT == 4 && LBL != 0 && BOR != 0) {
        g.W = 69;
        if (STR == 8)
            g.XNUM += 10;
        else if (LBL != 1)
            g.XNUM += 9;
    }
    return g;
}

void Draw(QImage& BMP, int STR, int FNT, int WDT, int REV, int BOR, int LBL)
{
    const FieldGeometry g = CalcDimensions(STR, FNT, WDT, BOR, LBL);
    BMP = QImage(g.W, g.H, QImage::Format_RGB32);
    BMP.fill(REV == 1 ? Qt::black : Qt::white);
    DrawNums(BMP, STR, REV, FNT, WDT, g.XNUM, g.YNUM);
    DrawLab(BMP, STR, REV, LBL, 0, 0);
    DrawBor(BMP, quint8(BOR), quint8(REV), false);
}

void DrawNums(QImage&, int, int, int, int, int, int) {}

void DrawLab(QImage&, int, int, int, int, int) {}

} // namespace vyx
