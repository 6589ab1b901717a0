// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/decor.h"

#include "render/pagefonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace vyx {

namespace {

constexpr int PlaceholderCaptionCell = 14;

// Sets one pixel; pixels outside the picture are clipped, as the canvas does.
void plot(QImage& image, int x, int y, QRgb colour)
{
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
}

// Plots a pixel and its mirrors in the other three corners.
void plotMirrored(QImage& image, int x, int y, QRgb colour)
{
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    plot(image, x, y, colour);
    plot(image, right - x, y, colour);
    plot(image, x, bottom - y, colour);
    plot(image, right - x, bottom - y, colour);
}

void horizontalRun(QImage& image, int y, int x0, int x1, QRgb colour)
{
    for (int x = x0; x <= x1; ++x)
        plot(image, x, y, colour);
}

void verticalRun(QImage& image, int x, int y0, int y1, QRgb colour)
{
    for (int y = y0; y <= y1; ++y)
        plot(image, x, y, colour);
}

// A line from `from` walking `length` pixels in `step`, the end point excluded,
// painting every second pixel from the first.
void dottedLine(QImage& image, QPoint from, QPoint step, int length, QRgb colour)
{
    for (int i = 0; i < length; i += 2)
        plot(image, from.x() + i * step.x(), from.y() + i * step.y(), colour);
}

// Pixels are written directly, so the picture must be 32-bit.
void makeWritable(QImage& image)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
}

int textCell(int sizeClass)
{
    switch (sizeClass) {
    case 0:
        return 18;
    case 1:
        return 21;
    case 2:
        return 31;
    default:
        return DEFAULT_CELL_HEIGHT;
    }
}

} // namespace

void drawDottedEdge(QImage& BMP, const QColor& colour)
{
    if (BMP.isNull())
        return;
    makeWritable(BMP);
    const QRgb rgb = colour.rgb();
    const int W = BMP.width();
    const int H = BMP.height();
    // The canvas draws each line without its end point; the bottom line runs to W.
    dottedLine(BMP, {0, 0}, {1, 0}, W - 1, rgb);
    dottedLine(BMP, {0, H - 1}, {1, 0}, W, rgb);
    dottedLine(BMP, {0, 0}, {0, 1}, H - 1, rgb);
    dottedLine(BMP, {W - 1, 0}, {0, 1}, H - 1, rgb);
}

void DrawBor(QImage& BMP, quint8 BOR, quint8 REV, bool HIGHL)
{
    if (BMP.isNull())
        return;
    makeWritable(BMP);
    const int W = BMP.width();
    const int H = BMP.height();
    const auto colour = [HIGHL](const QColor& plain) {
        return (HIGHL ? HIGHLIGHT_RED : plain).rgb();
    };

    if (BOR == 2 && REV == 1) {
        // Knock the corners out of the black field in a 3-2-1 staircase.
        const QRgb c = colour(Qt::white);
        for (const QPoint p :
             {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(0, 1), QPoint(1, 1), QPoint(0, 2)})
            plotMirrored(BMP, p.x(), p.y(), c);
    } else if (BOR == 2 && REV == 0) {
        const QRgb c = colour(FRAME_GREY);
        horizontalRun(BMP, 0, 3, W - 4, c);
        horizontalRun(BMP, H - 1, 3, W - 4, c);
        verticalRun(BMP, 0, 3, H - 4, c);
        verticalRun(BMP, W - 1, 3, H - 4, c);
        plotMirrored(BMP, 2, 1, c);
        plotMirrored(BMP, 1, 2, c);
    } else if (BOR == 1 && REV == 0) {
        const QRgb c = colour(FRAME_GREY);
        horizontalRun(BMP, 0, 0, W - 1, c);
        horizontalRun(BMP, H - 1, 0, W - 1, c);
        verticalRun(BMP, 0, 0, H - 1, c);
        verticalRun(BMP, W - 1, 0, H - 1, c);
    } else if (BOR == 0) {
        drawDottedEdge(BMP, HIGHL ? HIGHLIGHT_RED : OUTLINE_SILVER);
    }
}

void DrawGra(QImage& BMP, int W, int H, const QString& TXT)
{
    BMP = QImage(qMax(W, 0), qMax(H, 0), QImage::Format_RGB32);
    if (BMP.isNull())
        return;
    BMP.fill(Qt::white);
    {
        QPainter painter(&BMP);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::black);
        drawPageText(painter, PlaceholderCaptionCell, {3, 3}, TXT);
    }
    DrawBor(BMP, 1, 0, false);
}

void DrawTxt(QImage& BMP, const QByteArray& TXT, int S, int C)
{
    const int cell = textCell(S);
    const QString text = QString::fromUtf8(TXT);
    // One font object both measures and draws, so the picture fits the letters.
    const QFont font = pageFont(cell);
    BMP = QImage(QFontMetrics(font).horizontalAdvance(text), cell, QImage::Format_RGB32);
    if (BMP.isNull())
        return;
    BMP.fill(Qt::white);
    QPainter painter(&BMP);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(C == 3 ? TEXT_GREY : QColor(Qt::black));
    painter.setFont(font);
    painter.drawText(QPoint(0, baselineOf(cell)), text);
}

} // namespace vyx
