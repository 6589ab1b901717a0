// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/brandart.h"

#include "app/windowfont.h"
#include "render/contrast.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace vyx {

namespace {

// Draws the program's pictures in code, so no image files are read here. drawWing() and
// drawRidge() are shared building blocks that fill with a given colour and leave the painter's pen
// and brush changed. decorativeStrip() and productLogo() each return a finished opaque picture,
// while paintApplicationIcon() draws on a painter it is handed. The icon images are made from that
// last one, once per size, and applicationIcon() then turns them into pixmaps as a separate step,
// so that the drawing itself can run off the GUI thread.
const QColor Brand(57, 135, 165);
const QColor BrandDark(18, 52, 72);

// A paraglider canopy seen from below: an arc of cells with lines to the pilot.
void drawWing(QPainter& painter, QPointF centre, double span, const QColor& colour,
              double lineWidth = 0.8)
{
    const double half = span / 2;
    QPainterPath canopy;
    canopy.moveTo(centre + QPointF(-half, 0));
    // A quadratic curve rises only half as high as its control point. The upper edge therefore
    // peaks at 0.275 of `half` above the centre and the lower edge at 0.175. The lines below start
    // from that 0.175, so a change to the 0.35 here must be made there too.
    canopy.quadTo(centre + QPointF(0, -half * 0.55), centre + QPointF(half, 0));
    canopy.quadTo(centre + QPointF(0, -half * 0.35), centre + QPointF(-half, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(canopy);
    const QPointF pilot = centre + QPointF(0, half * 0.75);
    painter.setPen(QPen(colour, lineWidth));
    for (const double along : {-0.9, -0.45, 0.0, 0.45, 0.9}) {
        // For a span of 92, `half` is 46: the outermost line starts 41.4 to the side and about 1.5
        // above the centre, the middle one 8.05 above it, and they meet 34.5 below.
        const double x = half * along;
        // On the canopy's lower edge, the quadratic curve through (±half, 0).
        const double y = -half * 0.175 * (1 - along * along);
        painter.drawLine(centre + QPointF(x, y), pilot);
    }
    painter.setBrush(colour);
    painter.drawEllipse(pilot, span * 0.035, span * 0.035);
}

// `peaks` are fractions of `area`, with y growing downwards, and must run from left to right or
// the outline crosses itself. In an area at (0, 330) of 190 x 140, the peak {0.22, 0.1} lands at
// (41.8, 344).
void drawRidge(QPainter& painter, const QRectF& area, const QList<QPointF>& peaks,
               const QColor& colour)
{
    QPainterPath ridge;
    ridge.moveTo(area.left(), area.bottom());
    for (const QPointF& peak : peaks)
        ridge.lineTo(area.left() + peak.x() * area.width(), area.top() + peak.y() * area.height());
    ridge.lineTo(area.right(), area.bottom());
    ridge.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(ridge);
}

} // namespace

QImage decorativeStrip()
{
    QImage image(190, 470, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0.0, BrandDark);
    sky.setColorAt(0.55, Brand);
    sky.setColorAt(1.0, QColor(150, 200, 218));
    // A new QImage holds undefined pixels, so the sky has to cover the whole picture before
    // anything else is drawn.
    painter.fillRect(image.rect(), sky);

    // A thermal: rising rings drawn faintly behind the wing.
    painter.setBrush(Qt::NoBrush);
    // The rings widen and grow less faint as they rise: the first is 44 wide at y 262 with alpha
    // 14, the last 132 wide at y 142 with alpha 42.
    for (int ring = 0; ring < 5; ++ring) {
        painter.setPen(QPen(QColor(255, 255, 255, 14 + ring * 7), 1.0));
        const double w = 44 + ring * 22;
        painter.drawEllipse(QRectF(95 - w / 2, 262 - ring * 30, w, w * 0.22));
    }
    drawWing(painter, QPointF(98, 118), 92, QColor(255, 255, 255, 235));

    const QRectF ground(0, 330, image.width(), 140);
    // The far ridge goes first, so that the darker near one covers its foot.
    drawRidge(painter, ground,
              {{0, 0.45}, {0.22, 0.1}, {0.38, 0.35}, {0.62, 0.0}, {0.85, 0.3}, {1, 0.2}},
              QColor(32, 84, 108));
    drawRidge(painter, ground, {{0, 0.7}, {0.3, 0.42}, {0.55, 0.66}, {0.8, 0.38}, {1, 0.6}},
              BrandDark);

    QFont title = windowFont(34);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 392, image.width(), 40), Qt::AlignCenter, QStringLiteral("VYX"));
    QFont subtitle = windowFont(11);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(subtitle);
    painter.setPen(QColor(210, 232, 240));
    painter.drawText(QRectF(0, 432, image.width(), 18), Qt::AlignCenter,
                     QStringLiteral("PAGE DESIGNER"));
    return image;
}

QImage productLogo(const QPalette& colours)
{
    const QColor ground = colours.color(QPalette::Base);
    const QColor text = colours.color(QPalette::Text);
    QImage image(446, 48, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    drawWing(painter, QPointF(30, 24), 36, Brand);

    QFont brand = windowFont(24);
    brand.setBold(true);
    painter.setFont(brand);
    painter.setPen(Brand);
    const QRectF brandBox(58, 2, 200, 30);
    QRectF used;
    // `used` receives the box the word really took, which depends on the font found; the product
    // name starts 8 pixels after it rather than at a fixed place.
    painter.drawText(brandBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmora"), &used);

    QFont product = windowFont(24);
    painter.setFont(product);
    painter.setPen(mixed(text, ground, 0.27));
    painter.drawText(QRectF(used.right() + 8, 2, 200, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("VyxPages"));

    painter.setPen(QPen(mixed(text, ground, 0.88), 1));
    painter.drawLine(0, image.height() - 1, image.width(), image.height() - 1);
    return image;
}

// Everything is a fraction of `size`, so one drawing serves each size. The ground outside the
// rounded tile is left as the caller prepared it, and the painter's state is not restored.
void paintApplicationIcon(QPainter& painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    QLinearGradient sky(tile.topLeft(), tile.bottomLeft());
    sky.setColorAt(0.0, BrandDark);
    sky.setColorAt(1.0, Brand);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRoundedRect(tile, s * 0.2, s * 0.2);

    // Thermal rings under the wing, only where there are pixels enough to show them.
    if (size >= 48) {
        painter.setBrush(Qt::NoBrush);
        // Unlike those of the strip, these rings narrow as they rise: at size 64 from 32 wide with
        // alpha 40 to about 16.6 wide with alpha 90.
        for (int ring = 0; ring < 3; ++ring) {
            painter.setPen(QPen(QColor(255, 255, 255, 40 + ring * 25), s / 64));
            const double w = s * (0.5 - ring * 0.12);
            painter.drawEllipse(QRectF(s / 2 - w / 2, s * (0.8 - ring * 0.09), w, w * 0.22));
        }
    }
    // The lines thicken with the icon but stay at least 0.8 wide: s / 48 passes that only above
    // 38.4 pixels, so 16, 24 and 32 use 0.8 and 256 uses about 5.3.
    drawWing(painter, QPointF(s / 2, s * 0.42), s * 0.78, Qt::white, qMax(0.8, s / 48));
}

QImage applicationIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Cleared first, because the corners outside the tile are never painted and would otherwise
    // show undefined pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintApplicationIcon(painter, size);
    return image;
}

// Keeps to QImage, which may be painted outside the GUI thread; main() runs this on a worker while
// the window is built.
std::vector<QImage> applicationIconImages()
{
    std::vector<QImage> images;
    for (const int size : ApplicationIconSizes)
        images.push_back(applicationIconImage(size));
    return images;
}

QIcon applicationIcon(const std::vector<QImage>& images)
{
    QIcon icon;
    // QPixmap needs the GUI application, so the conversion waits until here. Each size stays a
    // picture of its own for QIcon to choose from.
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace vyx
