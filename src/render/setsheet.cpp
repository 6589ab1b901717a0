// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/setsheet.h"

#include "model/definitions.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "render/pageloader.h"

#include <QFileInfo>
#include <QPainter>

namespace vyx {

namespace {

constexpr int Margin = 12;
constexpr int CaptionHeight = 22;
constexpr int TitleHeight = 30;
constexpr int Columns = 6;
constexpr int Rows = 2;

QFont sheetFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

SlotPage readSlotPage(const QString& path)
{
    SlotPage slot;
    // Assigns the base part alone, so the picture stays null unless the slot holds a page.
    static_cast<SlotFile&>(slot) = readSlotFile(path);
    if (slot.kind == SlotFile::Kind::Page)
        slot.picture = pictureOfStream(slot.stream);
    return slot;
}

QImage setSheet(const PageSet& set)
{
    // With the 240 x 320 screen a cell is 264 x 366 pixels, which makes the sheet 1584 x 762.
    const int cellWidth = MAXX + 2 * Margin;
    const int cellHeight = CaptionHeight + MAXY + 2 * Margin;
    QImage sheet(Columns * cellWidth, TitleHeight + Rows * cellHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(18, true));
    painter.drawText(QRect(Margin, 0, sheet.width() - 2 * Margin, TitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, set.name);
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        // Slots fill the rows from left to right: slot 7 is column 1 of row 1, at (264, 396). A
        // slot count above Columns * Rows would be drawn below the sheet.
        const QPoint cell((slot % Columns) * cellWidth,
                          TitleHeight + (slot / Columns) * cellHeight);
        const QRect caption(cell.x() + Margin, cell.y() + Margin, MAXX, CaptionHeight);
        // QRect's bottom() is the last row inside the caption, so one more starts the screen
        // directly beneath it.
        const QRect screen(cell.x() + Margin, caption.bottom() + 1, MAXX, MAXY);
        // Font and pen are set again for each slot, because the previous pass leaves a grey pen
        // and perhaps the smaller problem text's font.
        painter.setFont(sheetFont(12, true));
        painter.setPen(Qt::black);
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromUtf8(PAGES[slot].NAME));
        const SlotPage page = readSlotPage(set.pages[slot]);
        if (page.kind == SlotPage::Kind::Page) {
            painter.drawImage(screen.topLeft(), page.picture);
        } else {
            painter.fillRect(screen, QColor(235, 235, 235));
            painter.setFont(sheetFont(13, false));
            painter.drawText(screen, Qt::AlignCenter, slotFileProblem(page.kind));
        }
        painter.setPen(Qt::gray);
        // A one-pixel pen draws the right and bottom lines just past the rectangle, so moving only
        // the left and top edges out puts the frame around the screen without covering its pixels.
        painter.drawRect(screen.adjusted(-1, -1, 0, 0));
    }
    return sheet;
}

} // namespace vyx
