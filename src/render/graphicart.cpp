// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/graphicart.h"

#include "model/definitions.h"
#include "render/pagefonts.h"
#include "render/pixelart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

namespace vyx {

namespace {

// Draws a black and white sample picture for a graphic element, with fixed readings such as an
// altitude of 1250 or a bearing of 55. drawGraphicPicture picks the function for an id, which
// starts from a blank 32-bit image and returns it finished. Two ways of drawing are mixed: ring,
// stamp and setPixel are given the image itself, while lines, fills and text go through the
// painter of a Canvas. No state is kept between calls. Many coordinates are fixed pixels that do
// not scale with the size asked for.
const QRgb Ink = qRgb(0, 0, 0);
const QRgb Ground = qRgb(255, 255, 255);

// A white 32-bit picture and a painter with hard pixels and a black pen.
struct Canvas
{
    // The painter keeps a pointer to the image, so the image must not be replaced while the Canvas
    // is in use. Pen width 0 is Qt's cosmetic pen, one pixel wide.
    explicit Canvas(QImage& image) : painter(&image)
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
    }
    QPainter painter;
};

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Ground);
    return image;
}

// A point at `radius` from `centre`, `degrees` clockwise from straight up.
QPointF polar(QPointF centre, double radius, double degrees)
{
    // Picture rows grow downwards, hence the minus on the cosine: 0 degrees gives an offset of (0,
    // -radius), 90 gives (radius, 0).
    const double a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

// Text centred on `centre` both ways.
void centredText(QPainter& p, int cell, QPointF centre, const QString& text)
{
    // The cell height stands for the height of the text: cell 13 centred on 8.5 starts at row 2.
    const int width = pageTextWidth(cell, text);
    drawPageText(p, cell,
                 QPoint(int(std::lround(centre.x() - width / 2.0)),
                        int(std::lround(centre.y() - cell / 2.0))),
                 text);
}

// Text whose right edge is at `right`, centred vertically on `middle`.
void rightAlignedText(QPainter& p, int cell, int right, int middle, const QString& text)
{
    drawPageText(p, cell, QPoint(right - pageTextWidth(cell, text), middle - cell / 2), text);
}

// The outline takes the painter's present pen, so its colour and width must be right before the
// call. Only the brush is changed, and restore puts it back.
void fillPolygon(QPainter& p, const QPolygonF& polygon)
{
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(polygon);
    p.restore();
}

// The own aircraft seen from above: wings, fuselage and tail.
void glider(QPainter& p, QPoint c, int span)
{
    p.fillRect(c.x() - span, c.y(), 2 * span + 1, 2, Qt::black);
    p.fillRect(c.x() - 1, c.y() - span / 3, 2, span + span / 3, Qt::black);
    p.fillRect(c.x() - span / 3, c.y() + span - 1, 2 * (span / 3) + 1, 2, Qt::black);
}

// Vertical bar graph: a framed bar, a scale of ticks with values beside it.
struct BarScale
{
    int barX;      // left edge of the 12-px bar
    int tickX;     // where the ticks start (they run away from the bar)
    int tickSign;  // +1: ticks grow right, -1: left
    int zeroY;     // scale value 0
    int pitch;     // pixels per labelled step
    int firstStep; // steps shown, from..to
    int lastStep;
    int stepValue; // value of one step
};

// Draws frame, fill and scale for a bar on either side of its ticks. The two fill rows may come in
// any order, and both are painted.
void barGraph(QImage& image, const BarScale& s, int fillFromY, int fillToY)
{
    Canvas c(image);
    QPainter& p = c.painter;
    p.drawRect(s.barX, 0, 11, image.height() - 1);
    p.fillRect(s.barX + 2, qMin(fillFromY, fillToY), 8, std::abs(fillToY - fillFromY) + 1,
               Qt::black);
    for (int step = s.firstStep; step <= s.lastStep; ++step) {
        const int y = s.zeroY - step * s.pitch;
        p.drawLine(s.tickX, y, s.tickX + s.tickSign * 6, y);
        if (step < s.lastStep) {
            // Half ticks stand above their step, so the last step gets none and the scale ends on
            // a labelled tick.
            const int half = y - s.pitch / 2;
            p.drawLine(s.tickX, half, s.tickX + s.tickSign * 3, half);
        }
        // Values below zero lose their sign: step -3 of the vario is labelled 3.
        const QString label = QString::number(std::abs(step * s.stepValue));
        if (s.tickSign > 0)
            drawPageText(p, 12, QPoint(s.tickX + 9, y - 6), label);
        else
            rightAlignedText(p, 12, s.tickX - 8, y, label);
    }
}

// At 20 pixels per unit the fill of 46 pixels stands for 2.3, and the pointer 27 rows above zero
// for 1.35.
QImage varioBar(QSize size)
{
    QImage image = blank(size);
    const int zero = size.height() / 2;
    barGraph(image, {0, 13, 1, zero, 20, -4, 4, 1}, zero, zero - 46);
    {
        // barGraph ended its painter on return. An image takes one active painter at a time, so a
        // second Canvas can be opened only now.
        Canvas c(image);
        // Zero mark across the bar, and the averager's pointer beside it.
        c.painter.drawLine(0, zero, 12, zero);
        fillPolygon(c.painter, QPolygonF({QPointF(13, zero - 27), QPointF(19, zero - 31),
                                          QPointF(19, zero - 23)}));
    }
    return image;
}

// The bar sits on the right edge and its ticks run left. A step of 20 units takes 40 pixels, so
// the fill of 76 pixels shows 38.
QImage speedBar(QSize size)
{
    QImage image = blank(size);
    const int zero = size.height() - 12;
    barGraph(image, {size.width() - 12, size.width() - 14, -1, zero, 40, 0, 4, 20}, zero,
             zero - 76);
    return image;
}

QImage gMeter(QSize size)
{
    QImage image = blank(size);
    Canvas c(image);
    QPainter& p = c.painter;
    const int w = size.width();
    const int h = size.height();
    p.drawRect(0, 0, w - 1, h - 1);
    const int oneG = h / 2;
    // The height is worked out from the top of the fill, 12 rows above the middle, so the last
    // filled row is h - 4 for any such top.
    p.fillRect(2, oneG - 12, w - 4, h - 3 - (oneG - 12), Qt::black);
    for (int y = oneG - 20; y < h; y += 20) {
        image.setPixel(1, y, Ink);
        image.setPixel(w - 2, y, Ground);
    }
    p.drawLine(0, oneG, w - 1, oneG);
    return image;
}

QImage altimeterRoller(QSize size)
{
    QImage image = blank(size);
    Canvas c(image);
    QPainter& p = c.painter;
    const int w = size.width();
    const int h = size.height();
    const int middle = h / 2;
    p.drawRect(0, 0, w - 1, h - 1);
    // The drum: a tick every 10 m, a value every 50 m, 30 px apart.
    for (int dy = -middle / 6 * 6; dy <= middle; dy += 6) {
        const int y = middle + dy;
        // This works because the loop starts on a multiple of 6 and so meets 0 and the multiples
        // of 30. For middle 50 it starts at -48; from -50 it would step over 0.
        const bool major = dy % 30 == 0;
        p.drawLine(1, y, major ? 9 : 5, y);
        // Higher values lie above: dy -30 reads 1300, dy 30 reads 1200. The middle gets no label,
        // as the window is painted over it.
        if (major && dy != 0)
            drawPageText(p, 13, QPoint(14, y - 6), QString::number(1250 - dy / 30 * 50));
    }
    // The window with the present altitude, white on black, and its pointer.
    p.fillRect(12, middle - 12, w - 12, 25, Qt::black);
    // White is for the digits only; without the change back to black, fillPolygon would outline
    // the pointer in white.
    p.setPen(Qt::white);
    centredText(p, 20, QPointF(12 + (w - 12) / 2.0, middle + 0.5), QStringLiteral("1250"));
    p.setPen(Qt::black);
    fillPolygon(p,
                QPolygonF({QPointF(3, middle - 6), QPointF(11, middle), QPointF(3, middle + 6)}));
    return image;
}

// Indexed by degrees / 30, in tens of degrees with letters for the four main points: 210 / 30 = 7
// gives 21.
const char* const HeadingLabels[] = {"N", "3",  "6",  "E", "12", "15",
                                     "S", "21", "24", "W", "30", "33"};

// At two pixels per degree each half of the strip shows centre / 2 degrees. The loop goes 5
// degrees further on both sides, so a label whose tick lies just outside can still show in part.
QImage compassRoller(QSize size)
{
    QImage image = blank(size);
    Canvas c(image);
    QPainter& p = c.painter;
    const int w = size.width();
    const int h = size.height();
    const int centre = w / 2;
    const int heading = 20; // degrees shown under the pointer
    p.drawRect(0, 0, w - 1, h - 1);
    // Two pixels per degree, a tick every 5 degrees, a heading every 30.
    for (int degree = heading - centre / 2 - 5; degree <= heading + centre / 2 + 5; ++degree) {
        // C++ keeps the sign in %, so 360 is added before the second %: -25 becomes 335. The label
        // index relies on a range of 0 to 359.
        const int normalized = (degree % 360 + 360) % 360;
        if (normalized % 5 != 0)
            continue;
        const int x = centre + (degree - heading) * 2;
        const int length = normalized % 30 == 0 ? 8 : normalized % 10 == 0 ? 5 : 3;
        p.drawLine(x, h - 2, x, h - 1 - length);
        if (normalized % 30 == 0)
            centredText(p, 13, QPointF(x + 0.5, 8.5),
                        QLatin1String(HeadingLabels[normalized / 30]));
    }
    fillPolygon(p, QPolygonF({QPointF(centre - 5, 1), QPointF(centre + 5, 1), QPointF(centre, 6)}));
    return image;
}

// The radius comes from the height alone, so the width must be at least as large for the whole
// ring to fit. Labels stay upright, since only their centres go round.
QImage compassRose(QSize size)
{
    QImage image = blank(size);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double radius = size.height() / 2.0 - 1;
    ring(image, centre.x(), centre.y(), radius - 1.2, radius, Ink);
    Canvas c(image);
    QPainter& p = c.painter;
    for (int degree = 0; degree < 360; degree += 10) {
        const double inner = radius - (degree % 30 == 0 ? 10 : 5);
        p.drawLine(polar(centre, radius - 1, degree), polar(centre, inner, degree));
        if (degree % 90 == 0)
            centredText(p, 17, polar(centre, radius - 20, degree),
                        QLatin1String(HeadingLabels[degree / 30]));
        else if (degree % 30 == 0)
            centredText(p, 12, polar(centre, radius - 19, degree),
                        QLatin1String(HeadingLabels[degree / 30]));
    }
    // Bearing to the waypoint: a bold arrow from the centre.
    const double bearing = 55;
    // The shaft ends at radius - 34, inside the head, whose base corners are at radius - 37, so no
    // gap shows between them.
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(polar(centre, 14, bearing), polar(centre, radius - 34, bearing));
    // Back to one pixel before the head is drawn, as a 3-pixel outline would swell the triangle.
    p.setPen(QPen(Qt::black, 0));
    fillPolygon(
        p, QPolygonF({polar(centre, radius - 27, bearing), polar(centre, radius - 37, bearing - 9),
                      polar(centre, radius - 37, bearing + 9)}));
    // Lubber mark at the top and the own aircraft in the middle.
    fillPolygon(p, QPolygonF({QPointF(centre.x() - 5, 2), QPointF(centre.x() + 5, 2),
                              QPointF(centre.x(), 9)}));
    glider(p, centre.toPoint(), 10);
    return image;
}

// The card's centre lies 6 rows below the picture and its radius equals the height, so the arc
// peaks at row 6 and only -90 to 90 degrees are drawn. The last triangle uses the rows above the
// arc.
QImage hsi(QSize size)
{
    QImage image = blank(size);
    const int w = size.width();
    const int h = size.height();
    const QPointF centre(w / 2.0, h + 6.0);
    const double radius = h;
    ring(image, centre.x(), centre.y(), radius - 1.2, radius, Ink);
    Canvas c(image);
    QPainter& p = c.painter;
    for (int degree = -90; degree <= 90; degree += 10) {
        // Makes the left half usable as a label index: -30 becomes 330, and 330 / 30 = 11 gives
        // 33.
        const int normalized = (degree + 360) % 360;
        const double inner = radius - (normalized % 30 == 0 ? 9 : 5);
        p.drawLine(polar(centre, radius - 1, degree), polar(centre, inner, degree));
        if (normalized % 30 == 0)
            centredText(p, 13, polar(centre, radius - 17, degree),
                        QLatin1String(HeadingLabels[normalized / 30]));
    }
    const int cx = w / 2;
    // Course needle with its head, the deviation bar displaced right of it.
    p.fillRect(cx - 1, 40, 3, 6, Qt::black);
    p.fillRect(cx - 1, h - 14, 3, 13, Qt::black);
    fillPolygon(p, QPolygonF({QPointF(cx + 0.5, 31), QPointF(cx - 5, 40), QPointF(cx + 6, 40)}));
    // The bar fills rows 46 to h - 17, between the needle's head and tail, so h must be above 62.
    // Its middle column, cx + 15, is that of the first dot on the right: a deviation of one dot.
    p.fillRect(cx + 14, 46, 3, h - 14 - 46 - 2, Qt::black);
    // Deviation dots, two on each side.
    for (const int dx : {-30, -15, 15, 30})
        ring(image, cx + 0.5 + dx, 57.5, 0, 2.3, Ink);
    // TO flag.
    fillPolygon(p, QPolygonF({QPointF(cx - 10, 46), QPointF(cx - 15, 53), QPointF(cx - 5, 53)}));
    fillPolygon(p, QPolygonF({QPointF(cx - 4, 0), QPointF(cx + 5, 0), QPointF(cx + 0.5, 5)}));
    return image;
}

// Track, aircraft and waypoint have fixed coordinates, up to x 194 and y 132, while the frame,
// north arrow and scale bar follow the size. A smaller picture would lose part of the scene.
QImage plotter(QSize size)
{
    QImage image = blank(size);
    const int w = size.width();
    const int h = size.height();
    // The track flown, circling in two thermals.
    const QPolygonF track({QPointF(12, 132), QPointF(30, 120), QPointF(44, 118), QPointF(54, 104),
                           QPointF(60, 96), QPointF(72, 92), QPointF(90, 84), QPointF(104, 70),
                           QPointF(112, 62), QPointF(128, 58), QPointF(146, 52), QPointF(160, 44)});
    // Both points are also corners of the track, so the two lists have to change together.
    for (const QPointF& thermal : {QPointF(60, 96), QPointF(112, 62)}) {
        ring(image, thermal.x() - 6, thermal.y() - 2, 5.2, 6.4, Ink);
        ring(image, thermal.x() - 4, thermal.y() - 4, 5.2, 6.4, Ink);
    }
    Canvas c(image);
    QPainter& p = c.painter;
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawPolyline(track);
    // Course line from the aircraft to the waypoint, dotted.
    const QPointF waypoint(186, 104);
    const QPointF aircraft = track.last();
    // The fraction runs from 10/60 to 55/60: 16 dots that leave the ends free for the aircraft's
    // triangle and the waypoint's ring.
    for (int i = 10; i < 58; i += 3) {
        const QPointF at = aircraft + (waypoint - aircraft) * (i / 60.0);
        image.setPixel(at.toPoint(), Ink);
    }
    ring(image, waypoint.x(), waypoint.y(), 4.2, 5.4, Ink);
    p.drawLine(waypoint + QPointF(-8, 0), waypoint + QPointF(8, 0));
    p.drawLine(waypoint + QPointF(0, -8), waypoint + QPointF(0, 8));
    drawPageText(p, 13, QPoint(int(waypoint.x()) - 14, int(waypoint.y()) + 9),
                 QStringLiteral("WP3"));
    // The aircraft heading up and right, as a solid triangle.
    fillPolygon(p, QPolygonF({aircraft + QPointF(8, -6), aircraft + QPointF(-6, -2),
                              aircraft + QPointF(2, 6)}));
    // North arrow and scale bar.
    fillPolygon(p, QPolygonF({QPointF(w - 14, 5), QPointF(w - 19, 17), QPointF(w - 9, 17)}));
    centredText(p, 13, QPointF(w - 13.5, 25), QStringLiteral("N"));
    p.drawLine(6, h - 8, 46, h - 8);
    p.drawLine(6, h - 11, 6, h - 5);
    p.drawLine(46, h - 11, 46, h - 5);
    drawPageText(p, 12, QPoint(50, h - 14), QStringLiteral("2km"));
    return image;
}

// The ring is centred by size, but the arrow is a fixed pattern of 21 columns stamped from the
// corner. They line up at a width of 21, where column 10 is the middle.
QImage followMe(QSize size)
{
    QImage image = blank(size);
    ring(image, size.width() / 2.0, size.height() / 2.0, 8.8, 10.5, Ink);
    // clang-format off
    stamp(image, {0, 0},
          {".....................",
           ".....................",
           ".....................",
           "..........#..........",
           ".........###.........",
           "........#####........",
           ".......#######.......",
           "......#########......",
           ".....###########.....",
           "........#####........",
           "........#####........",
           "........#####........",
           "........#####........",
           "........#####........",
           "........#####........",
           "........#####........"},
          Ink);
    // clang-format on
    return image;
}

// Horizontal battery, three of its four segments full.
QImage batteryAcross()
{
    // The body takes columns 0 to 34 and the contact 35 to 37. Segments start at 2, 10 and 18; the
    // empty fourth would start at 26.
    QImage image = blank({38, 10});
    Canvas c(image);
    c.painter.drawRect(0, 0, 34, 9);
    c.painter.fillRect(35, 3, 3, 4, Qt::black);
    for (int segment = 0; segment < 3; ++segment)
        c.painter.fillRect(2 + segment * 8, 2, 7, 6, Qt::black);
    return image;
}

QImage gpsAcross()
{
    QImage image = blank({23, 9});
    // A position fix cross, then the signal strength in rising bars.
    // clang-format off
    stamp(image, {0, 0},
          {"....#....",
           "..#####..",
           ".#..#..#.",
           ".#..#..#.",
           "#########",
           ".#..#..#.",
           ".#..#..#.",
           "..#####..",
           "....#...."},
          Ink);
    // clang-format on
    for (int bar = 0; bar < 4; ++bar) {
        // The bars are 3, 5, 7 and 9 high and stand on row 8. With two columns each and one
        // between, they take columns 11 to 21.
        const int height = 3 + bar * 2;
        for (int y = 9 - height; y < 9; ++y) {
            image.setPixel(11 + bar * 3, y, Ink);
            image.setPixel(12 + bar * 3, y, Ink);
        }
    }
    return image;
}

// The three letters of "REC" in a 5 x 7 pixel face.
const std::initializer_list<const char*> LetterR = {"####.", "#...#", "#...#", "####.",
                                                    "#.#..", "#..#.", "#...#"};
const std::initializer_list<const char*> LetterE = {"#####", "#....", "#....", "####.",
                                                    "#....", "#....", "#####"};
const std::initializer_list<const char*> LetterC = {".###.", "#...#", "#....", "#....",
                                                    "#....", "#...#", ".###."};

// The upright form stacks the letters instead of turning the picture, so they stay readable. One
// free pixel between letters makes steps of 6 across and 8 down.
QImage recorder(int option)
{
    if (option == 0) {
        QImage image = blank({30, 10});
        ring(image, 4.5, 5, 0, 4.6, Ink);
        stamp(image, {12, 2}, LetterR, Ink);
        stamp(image, {18, 2}, LetterE, Ink);
        stamp(image, {24, 2}, LetterC, Ink);
        return image;
    }
    QImage image = blank({10, 34});
    ring(image, 5, 4.5, 0, 4.6, Ink);
    stamp(image, {3, 11}, LetterR, Ink);
    stamp(image, {3, 19}, LetterE, Ink);
    stamp(image, {3, 27}, LetterC, Ink);
    return image;
}

// The pattern is 15 x 17 and is not scaled; size sets only the white ground, which has to hold it.
QImage volume(QSize size)
{
    QImage image = blank(size);
    // clang-format off
    stamp(image, {0, 0},
          {"...............",
           "...............",
           "......#........",
           ".....##....#...",
           "....###.....#..",
           "...####..#...#.",
           "#######...#..#.",
           "#######...#...#",
           "#######...#...#",
           "#######...#...#",
           "#######...#..#.",
           "...####..#...#.",
           "....###.....#..",
           ".....##....#...",
           "......#........",
           "...............",
           "..............."},
          Ink);
    // clang-format on
    return image;
}

// A fixed pattern of 8 x 15, symmetrical about row 7, so a change above it has to be repeated
// below.
QImage bluetooth(QSize size)
{
    QImage image = blank(size);
    // clang-format off
    stamp(image, {0, 0},
          {"...#....",
           "...##...",
           "...#.#..",
           "...#..#.",
           "#..#.#..",
           ".#.##...",
           "..##....",
           "...#....",
           "..##....",
           ".#.##...",
           "#..#.#..",
           "...#..#.",
           "...#.#..",
           "...##...",
           "...#...."},
          Ink);
    // clang-format on
    return image;
}

QImage waypointInfo(QSize size)
{
    QImage image = blank(size);
    // A pennant, the name of the next waypoint and the distance to it.
    // clang-format off
    stamp(image, {0, 1},
          {"#######",
           "########",
           "########",
           "#######",
           "######",
           "#",
           "#",
           "#",
           "#",
           "#",
           "#",
           "#",
           "#"},
          Ink);
    // clang-format on
    Canvas c(image);
    drawPageText(c.painter, 14, QPoint(10, 0), QStringLiteral("WP03"));
    const QString distance = QStringLiteral("7km");
    // Measured at the cell height it is drawn with, so that the text ends at the right edge.
    drawPageText(c.painter, 11, QPoint(size.width() - pageTextWidth(11, distance), 3), distance);
    return image;
}

// Every second pixel of an area, the monochrome screen's half tone.
void halfTone(QImage& image, const QRect& area, const QPointF& centre, double radius)
{
    // Pixels with an even x + y form a chequerboard. The factor 1.4 flattens the circle: radius 30
    // reaches 30 across but only about 21 up and down. The area must lie within the image, as
    // setPixel needs valid coordinates.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((x + y) % 2 == 0 &&
                std::hypot(x + 0.5 - centre.x(), (y + 0.5 - centre.y()) * 1.4) < radius)
                image.setPixel(x, y, Ink);
}

// Only the frame and the aircraft follow the size. The terrain is laid out in fixed pixels, and
// the lake's area needs a picture of at least 166 x 164.
QImage map(QSize size)
{
    QImage image = blank(size);
    const int w = size.width();
    const int h = size.height();
    // A lake, a hill in contour lines, a valley road, a town and an airfield.
    halfTone(image, QRect(96, 104, 70, 60), QPointF(130, 134), 30);
    Canvas c(image);
    QPainter& p = c.painter;
    for (int level = 0; level < 4; ++level)
        p.drawEllipse(QPointF(48, 46), 36 - level * 9, 28 - level * 7);
    p.setPen(QPen(Qt::black, 2));
    p.drawPolyline(QPolygonF({QPointF(0, 120), QPointF(30, 110), QPointF(60, 96), QPointF(84, 94),
                              QPointF(110, 70), QPointF(140, 58), QPointF(168, 50)}));
    // One pixel again, or the airfield's line and the frame would come out as thick as the road.
    p.setPen(QPen(Qt::black, 0));
    for (const QPoint house : {QPoint(118, 76), QPoint(124, 80), QPoint(116, 84), QPoint(126, 72)})
        p.fillRect(QRect(house, QSize(4, 4)), Qt::black);
    p.fillRect(24, 140, 26, 3, Qt::black);
    p.drawLine(37, 136, 37, 146);
    glider(p, QPoint(w / 2 - 6, h / 2 + 4), 9);
    p.drawRect(0, 0, w - 1, h - 1);
    return image;
}

// One value taken from the width serves as the centre on both axes, so the rings are centred only
// in a square picture.
QImage thermalAssist(QSize size)
{
    QImage image = blank(size);
    const double centre = size.width() / 2.0;
    ring(image, centre, centre, 19.8, 21, Ink);
    // The rings of past circles with the lift found on them: bigger dots, more lift.
    for (int degree = 0; degree < 360; degree += 30) {
        const QPointF at = polar(QPointF(centre, centre), 12, degree);
        // The cosine peaks at 45 degrees, where the radius would be 2.6, and falls to 1.0 on the
        // opposite side. The dots at 30 and 60 degrees get about 2.57.
        const double lift = 1.0 + 1.6 * (1 + std::cos(qDegreesToRadians(degree - 45.0))) / 2;
        ring(image, at.x(), at.y(), 0, lift, Ink);
    }
    ring(image, centre + 6, centre - 6, 0, 4.2, Ink);
    Canvas c(image);
    // From -3 to +2 makes six pixels, symmetrical about a centre that falls between two pixels, as
    // it does for an even width.
    c.painter.drawLine(int(centre) - 3, int(centre), int(centre) + 2, int(centre));
    c.painter.drawLine(int(centre), int(centre) - 3, int(centre), int(centre) + 2);
    return image;
}

// A quarter turn anticlockwise, as the y axis points down: the battery's 38 x 10 becomes 10 x 38,
// with its contact on top.
QImage turned(const QImage& image)
{
    return image.transformed(QTransform().rotate(-90));
}

} // namespace

// size matters only to the functions that take it; battery, GPS and recorder have fixed sizes and
// lie across for option 0, upright otherwise. An id not listed yields a null image, which the
// caller has to expect.
QImage drawGraphicPicture(int id, int option, QSize size)
{
    switch (id) {
    case DIS_VARIO_BARGRAPH:
        return varioBar(size);
    case DIS_ALTIMETRO_RULLO:
        return altimeterRoller(size);
    case DIS_ANEM_GS_BARGRAPH:
        return speedBar(size);
    case DIS_BUSSOLA_RULLO:
        return compassRoller(size);
    case DIS_BUSSOLA_CIRCOLARE:
        return compassRose(size);
    case DIS_GMETER_BARGRAPH:
        return gMeter(size);
    case DIS_HSI:
        return hsi(size);
    case DIS_PLOTTER:
        return plotter(size);
    case DIS_ICONA_NAV_DIR:
        return followMe(size);
    case DIS_ICONA_BATTERIA:
        return option == 0 ? batteryAcross() : turned(batteryAcross());
    case DIS_ICONA_GPS:
        // Turned alone, the cross would end up at the bottom; the vertical flip brings it to the
        // top. Together they swap columns and rows: pixel 20, 8 goes to 8, 20.
        return option == 0 ? gpsAcross() : turned(gpsAcross()).mirrored(false, true);
    case DIS_ICONA_REC:
        return recorder(option);
    case DIS_ICONA_VOLUME:
        return volume(size);
    case DIS_ICONA_BT:
        return bluetooth(size);
    case DIS_MAPPA:
        return map(size);
    case DIS_INFO_ROUTE:
        return waypointInfo(size);
    case DIS_THERMAL_ASSIST:
        return thermalAssist(size);
    default:
        return {};
    }
}

} // namespace vyx
