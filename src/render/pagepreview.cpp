#include "render/pagepreview.h"

#include "model/page.h"
#include "model/savetarget.h"

#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace vyx {

namespace {

const QColor PageBackground = Qt::white;
const QRgb TransparentGround = qRgb(255, 255, 255);

void fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

} // namespace

QImage withTransparentGround(const QImage& picture)
{
    // The ground is the white fill, not whatever pixel a selection outline may
    // have put in a corner.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == TransparentGround)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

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

bool savePagePicture(const Page& page, const QString& path, const char* format, QString* error)
{
    // 32-bit pixels: the BMP writer makes them 24-bit, never a 4-bit palette.
    const QImage picture = pagePicture(page);
    QSaveFile file(path);
    if (!openForReplacing(file, error))
        return false;
    QImageWriter writer(&file, format);
    if (!writer.write(picture)) {
        fail(error, QStringLiteral("cannot write the picture: %1").arg(writer.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        fail(error, file.errorString());
        return false;
    }
    return true;
}

bool SaveToBmp(const Page& page, const QString& path, QString* error)
{
    return savePagePicture(page, path, "BMP", error);
}

} // namespace vyx
