// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/fielddraw.h"

#include "model/definitions.h"
#include "render/artwork.h"
#include "render/decor.h"
#include "render/pagefonts.h"

#include <QHash>
#include <QPainter>

namespace vyx {

namespace {

// Lays out and paints the picture of a numeric field: a mask of digits, an optional caption and a
// frame. CalcDimensions turns the attributes into a size and a digit origin, and both the drawing
// and the clipping check take their numbers from it. Draw paints the face first and lays the frame
// on last. DrawNums and DrawLab each open their own painter on the image and end it on return, so
// they have to run one after the other. clippedDigitEdges repeats the digit step on a larger
// ground and remembers its answers.
constexpr int CaptionCell = 17;
const QColor CAPTION_SILVER(192, 192, 192);

// Left edges of the cells of hh:mm:ss from the digit origin; every third is a colon.
constexpr int TimeCellOffsets[] = {2, 14, 26, 32, 44, 56, 62, 74};

struct Pictogram
{
    QRect glyph;
    QPoint leftAt; // caption on the left: the glide pictogram goes below
    QPoint topAt;  // caption on top: the glide pictogram goes beside
};

// First caption cells of DIS_EFF_GND, DIS_EFR1 and DIS_EFRA.
const Pictogram EfficiencyPictograms[] = {
    {GLYPH_EFFICIENCY, {4, 4}, {2, 2}},
    {GLYPH_EFFICIENCY_TO_WP, {4, 4}, {6, 2}},
    {GLYPH_EFFICIENCY_TO_GOAL, {4, 3}, {6, 2}},
};

struct Caption
{
    int id;
    const char* word;  // caption on top
    const char* upper; // caption on the left, two stacked letters
    const char* lower;
};

const Caption Captions[] = {
    {DIS_WIND, "WIND", "", ""},
    {DIS_PRESS, "MB", "M", "B"},
    {DIS_ANEM, "IAS", "I", "A"},
    {DIS_GS, "GS", "G", "S"},
    {DIS_STS, "STS", "S", "S"},
    {DIS_VARIO, "VARIO", "V", "S"},
    {DIS_VARIO_INTEG, "V INTEG", "V", "I"},
    {DIS_VARIO_NETTO, "V NETTO", "V", "N"},
    {DIS_ALT1, "ALT 1", "A", "1"},
    {DIS_ALT2, "ALT 2", "A", "2"},
    {DIS_ALT3, "ALT 3", "A", "3"},
    {DIS_AGPS, "ALT GPS", "A", "G"},
    {DIS_HW1, "ALT H1", "H", "1"},
    {DIS_HWA, "ALT HA", "H", "A"},
    {DIS_DST0, "DST 0", "D", "0"},
    {DIS_DST1, "DST 1", "D", "1"},
    {DIS_DSTA, "DST A", "D", "A"},
    {DIS_DSTT, "DST T", "D", "T"},
    {DIS_TRK, "TRK", "T", "K"},
    {DIS_BRG0, "BRG 0", "B", "0"},
    {DIS_BRG1, "BRG 1", "B", "1"},
    {DIS_BRGT, "BRG T", "B", "T"},
    {DIS_RTC, "RTC", "R", "T"},
    {DIS_CHRONO, "CHRONO", "C", "H"},
    {DIS_ESTART, "ESTART", "E", "S"},
    {DIS_CDNS, "CSTART", "C", "S"},
    {DIS_ETE1, "ETIM 1", "E", "1"},
    {DIS_ETEA, "ETIM A", "E", "A"},
    {DIS_TIMS, "TSTART", "T", "S"},
    {DIS_TIM1, "TIM 1", "T", "1"},
    {DIS_TIMA, "TIM A", "T", "A"},
    {DIS_GMETER, "GMETER", "G", "M"},
    {DIS_ROLL, "ROLL", "R", "L"},
    {DIS_PITCH, "PITCH", "P", "T"},
    {DIS_YAW, "YAW", "Y", "W"},
    {DIS_HEAD, "HEADING", "H", "D"},
    {DIS_AGL, "ALT AGL", "H", "G"},
    {DIS_DST_CTR, "DST CTR", "D", "C"},
    {DIS_H_CTR, "ALT CTR", "H", "C"},
    {DIS_DST_XTE, "DST XTE", "X", "T"},
    {DIS_ALTI_QNE, "QNE", "Q", "E"},
    {DIS_ALTI_FL, "FL", "F", "L"},
};

// The pointer leads into the static table, so nobody frees it. nullptr means the id has no
// caption, and DrawLab then paints nothing.
const Caption* captionOf(int id)
{
    for (const Caption& caption : Captions) {
        if (caption.id == id)
            return &caption;
    }
    return nullptr;
}

// The glyph sheet as 32-bit pixels, so a cell copy is a plain blit.
const QImage& sheetPixels()
{
    static const QImage sheet = glyphSheet().convertToFormat(QImage::Format_RGB32);
    return sheet;
}

// Copies a glyph cell one to one, its own ground included; the picture's edge clips it.
void copyCell(QPainter& painter, const QRect& glyph, int x, int y)
{
    // Source mode replaces the pixels underneath instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(x, y), sheetPixels(), glyph);
}

} // namespace

// Starts from the bare digit area for font and width, then adds room for caption and frame and
// moves the digit origin along. For FNT 3, WDT 4, LBL 2, BOR 1 the size goes from 140 x 36 to 140
// x 50 and then 146 x 56, with the digits at 3, 17.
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
    // Three pixels on each side hold the deepest corner pattern of DrawBor, which reaches three
    // pixels in.
    if (BOR != 0) {
        g.W += 6;
        g.H += 6;
        g.XNUM += 3;
        g.YNUM += 3;
    }
    // The standard field keeps one width whatever its caption takes.
    if (FNT == 6 && WDT == 4 && LBL != 0 && BOR != 0) {
        // The sum would be 53 + 9 + 6 = 68 with a 9-pixel caption column and 53 + 6 = 59 with a
        // caption on top. Both become 69, and under a top caption the digits move from 3 to 12, or
        // to 13 for STR 8.
        g.W = 69;
        if (STR == 8)
            g.XNUM += 10;
        else if (LBL != 1)
            g.XNUM += 9;
    }
    return g;
}

void drawFieldFace(QImage& BMP, int STR, int FNT, int WDT, int REV, int BOR, int LBL)
{
    const FieldGeometry g = CalcDimensions(STR, FNT, WDT, BOR, LBL);
    BMP = QImage(g.W, g.H, QImage::Format_RGB32);
    BMP.fill(REV == 1 ? Qt::black : Qt::white);
    DrawNums(BMP, STR, REV, FNT, WDT, g.XNUM, g.YNUM);
    DrawLab(BMP, STR, REV, LBL, 0, 0);
}

void Draw(QImage& BMP, int STR, int FNT, int WDT, int REV, int BOR, int LBL)
{
    drawFieldFace(BMP, STR, FNT, WDT, REV, BOR, LBL);
    DrawBor(BMP, quint8(BOR), quint8(REV), false);
}

// Paints placeholder digits in one of four ways: wind, times, glyph cells, or page text for the
// remaining fonts. It neither sizes nor clears the picture, so the caller fills the ground first.
void DrawNums(QImage& BMP, int STR, int REV, int FON, int WID, int XNUM, int YNUM)
{
    if (BMP.isNull())
        return;
    QPainter painter(&BMP);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(REV == 0 ? Qt::black : Qt::white);

    int cell = DEFAULT_CELL_HEIGHT;
    // The two large fonts are moved right and up, so the origin may turn negative: from YNUM 3 the
    // 80-pixel cell starts at -9, and the picture cuts off its top rows.
    if (FON == ARIAL_BOLD_48) {
        cell = 52;
        XNUM += 18;
        YNUM -= 6;
    } else if (FON == ARIAL_BOLD_72) {
        cell = 80;
        XNUM += 25;
        YNUM -= 12;
    }

    if (STR == DIS_WIND) {
        copyCell(painter, GLYPH_WIND_ARROW, XNUM, YNUM);
        copyCell(painter, GLYPH_DIGIT23, XNUM + 25, YNUM);
        copyCell(painter, GLYPH_DIGIT23, XNUM + 37, YNUM);
        return;
    }
    if (STR >= DIS_RTC && STR <= DIS_TIMA) {
        // Times are drawn only in this font and not reversed; otherwise the digit area stays
        // empty.
        if (FON != FONT_TAV_23 || REV != 0)
            return;
        // hh:mm:ss for the clock, mm:ss for the other times.
        const int cells = STR == DIS_RTC ? 8 : 5;
        // mm:ss uses the first five offsets: digits at 2 and 14, a colon at 26, digits at 32 and
        // 44.
        for (int i = 0; i < cells; ++i) {
            const int x = XNUM + TimeCellOffsets[i];
            if (i % 3 == 2)
                copyCell(painter, GLYPH_COLON, x, YNUM + 7);
            else
                copyCell(painter, GLYPH_DIGIT23, x, YNUM + 2);
        }
        return;
    }
    const int digits = WID == WIDTH_4CHR ? 4 : 3;
    if (FON == FONT_TAV_23 || FON == FONT_TAV_24) {
        const bool small = FON == FONT_TAV_23;
        const QRect glyph = small ? (REV == 0 ? GLYPH_DIGIT23 : GLYPH_DIGIT23_REVERSE)
                                  : (REV == 0 ? GLYPH_DIGIT24 : GLYPH_DIGIT24_REVERSE);
        const int pitch = small ? 12 : 14;
        for (int i = 0; i < digits; ++i)
            copyCell(painter, glyph, XNUM + 2 + i * pitch, YNUM + 2);
        return;
    }
    drawPageText(painter, cell, {XNUM, YNUM}, QString(digits, QLatin1Char('0')));
}

int clippedDigitEdges(int STR, int FNT, int WDT, int REV, int BOR, int LBL)
{
    // Few combinations occur; each is drawn once.
    static QHash<QList<int>, int> known;
    // All six attributes belong in the key, as each can change the size, the origin or the digits.
    const QList<int> key{STR, FNT, WDT, REV, BOR, LBL};
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;

    // A margin wider than the largest digit cell catches whatever leaves the picture.
    constexpr int Margin = 100;
    const FieldGeometry g = CalcDimensions(STR, FNT, WDT, BOR, LBL);
    const QRgb ground = REV == 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    QImage canvas(g.W + 2 * Margin, g.H + 2 * Margin, QImage::Format_RGB32);
    canvas.fill(ground);
    DrawNums(canvas, STR, REV, FNT, WDT, g.XNUM + Margin, g.YNUM + Margin);
    int edges = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Whatever differs from the ground colour counts as drawn, a glyph cell's own ground
            // included.
            if (line[x] == ground)
                continue;
            // For a field 24 high, rows 100 to 123 are inside: a pixel in row 99 sets ClippedTop,
            // one in row 124 ClippedBottom. A pixel beyond a corner sets two flags.
            edges |= (y < Margin ? ClippedTop : 0) | (y >= Margin + g.H ? ClippedBottom : 0) |
                     (x < Margin ? ClippedLeft : 0) | (x >= Margin + g.W ? ClippedRight : 0);
        }
    }
    known.insert(key, edges);
    return edges;
}

// X, Y is the corner of the caption area, for which CalcDimensions has made room. An LBL that is
// neither off nor left is drawn as a caption on top.
void DrawLab(QImage& BMP, int STR, int REV, int LBL, int X, int Y)
{
    if (BMP.isNull() || LBL == LAB_OFF)
        return;
    QPainter painter(&BMP);
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (STR >= DIS_EFF_GND && STR <= DIS_EFRA) {
        // The id indexes the table directly, so its rows must keep the order of the ids.
        const Pictogram& first = EfficiencyPictograms[STR - DIS_EFF_GND];
        const bool left = LBL == LAB_LEFT;
        const QPoint at = left ? first.leftAt : first.topAt;
        const QPoint glideAt = left ? QPoint(4, 17) : QPoint(22, 2);
        copyCell(painter, first.glyph, X + at.x(), Y + at.y());
        copyCell(painter, GLYPH_GLIDE, X + glideAt.x(), Y + glideAt.y());
        return;
    }
    const Caption* caption = captionOf(STR);
    if (!caption)
        return;
    painter.setPen(REV == 0 ? CAPTION_SILVER : QColor(Qt::white));
    if (LBL == LAB_LEFT) {
        drawPageText(painter, CaptionCell, {X + 1, Y}, QLatin1String(caption->upper));
        drawPageText(painter, CaptionCell, {X + 1, Y + 12}, QLatin1String(caption->lower));
    } else {
        drawPageText(painter, CaptionCell, {X + 2, Y}, QLatin1String(caption->word));
    }
}

} // namespace vyx
