#include "render/pagepreview.h"

#include "model/page.h"

#include <QPainter>
#include <QSaveFile>

namespace vyx {

namespace {

const QColor PageBackground = Qt::white;

// Free-text pictures carry a white ground that must not hide what is under it.
QImage withTransparentGround(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const QRgb ground = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == ground)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

} // namespace

QImage composePage(const Page& page)
{
    QImage image(MAXX, MAXY, QImage::Format_RGB32);
    image.fill(PageBackground);
    QPainter painter(&image);
    for (const auto& item : page.items()) {
        const QPoint at(item->left, item->top);
        if (item->isText())
            painter.drawImage(at, withTransparentGround(item->picture));
        else
            painter.drawImage(at, item->picture);
    }
    return image;
}

QImage pagePicture(const Page& page)
{
    QImage image(PREVIEW_PANEL_WIDTH, PREVIEW_PANEL_HEIGHT, QImage::Format_RGB32);
    image.fill(PageBackground);
    QPainter painter(&image);
    painter.drawImage(0, 0, composePage(page));
    return image;
}

bool SaveToBmp(const Page& page, const QString& path, QString* error)
{
    const QImage picture = pagePicture(page).convertToFormat(QImage::Format_RGB888);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "BMP") || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace vyx
