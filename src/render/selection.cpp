#include "render/selection.h"

#include "model/page.h"
#include "render/decor.h"

#include <QPainter>

namespace vyx {

namespace {

void drawDottedOutline(QImage& picture, const QColor& colour)
{
    if (picture.isNull())
        return;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
}

} // namespace

void markItem(PageItem& item, bool selected)
{
    if (item.kind == ItemKind::Field && !item.isGraphic()) {
        if (item.hint.size() >= 4) {
            const auto digit = [&](int i) { return quint8(item.hint.at(i) - '0'); };
            DrawBor(item.picture, digit(3), digit(2), selected);
        }
        return;
    }
    drawDottedOutline(item.picture, selected ? QColor(255, 0, 0) : QColor(128, 128, 128));
}

void markSelection(Page& page, PageItem* item)
{
    if (PageItem* previous = page.selected()) {
        markItem(*previous, false);
        page.notifyChanged(previous);
    }
    page.setSelected(item);
    if (item) {
        markItem(*item, true);
        page.notifyChanged(item);
    }
}

} // namespace vyx
