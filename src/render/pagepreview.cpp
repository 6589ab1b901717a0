// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pagepreview.h"

#include "model/page.h"
#include "model/savetarget.h"
#include "render/itemfactory.h"

#include <QImageWriter>
#include <QPainter>

namespace vyx {

namespace {

const QColor PageBackground = Qt::white;
const QRgb TransparentGround = qRgb(255, 255, 255);

} // namespace

QImage withTransparentGround(const QImage& picture)
{
    // The ground is the white fill, not whatever pixel a selection outline may
    // have put in a corner.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (line[x] == TransparentGround)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

const QImage& TransparentGrounds::of(const QImage& picture)
{
    // A picture's cache key changes whenever its pixels do.
    const qint64 key = picture.cacheKey();
    auto used = m_used.constFind(key);
    if (used != m_used.constEnd())
        return *used;
    const auto previous = m_previous.constFind(key);
    return *m_used.insert(key, previous != m_previous.constEnd() ? *previous
                                                                 : withTransparentGround(picture));
}

void TransparentGrounds::forgetUnused()
{
    m_previous = std::move(m_used);
    m_used.clear();
}

namespace {

// `region` of `image` composed of each item's picture as `pictureOf` gives it.
template <typename PictureOf>
void composeItems(QImage& image, const Page& page, const QRect& region, TransparentGrounds* grounds,
                  PictureOf pictureOf)
{
    QPainter painter(&image);
    painter.setClipRect(region);
    painter.fillRect(region, PageBackground);
    for (const auto& item : page.items()) {
        if (!item->rect().intersects(region))
            continue;
        const QPoint at(item->left, item->top);
        const QImage& picture = pictureOf(*item);
        if (!item->isText())
            painter.drawImage(at, picture);
        else if (grounds)
            painter.drawImage(at, grounds->of(picture));
        else
            painter.drawImage(at, withTransparentGround(picture));
    }
}

// The whole page composed so.
template <typename PictureOf>
QImage composeItems(const Page& page, TransparentGrounds* grounds, PictureOf pictureOf)
{
    QImage image(MAXX, MAXY, QImage::Format_RGB32);
    composeItems(image, page, image.rect(), grounds, pictureOf);
    if (grounds)
        grounds->forgetUnused();
    return image;
}

const QImage& itsPicture(const PageItem& item)
{
    return item.picture;
}

} // namespace

QImage composePage(const Page& page, TransparentGrounds* grounds)
{
    return composeItems(page, grounds, itsPicture);
}

void composePageRegion(QImage& image, const Page& page, const QRect& region,
                       TransparentGrounds& grounds)
{
    // The copies kept since the last whole composition serve: few are asked
    // for here, and forgetting the rest would make them again.
    composeItems(image, page, region & image.rect(), &grounds, itsPicture);
}

QImage screenPicture(const Page& page)
{
    QImage unmarked;
    return composeItems(page, nullptr, [&unmarked](const PageItem& item) -> const QImage& {
        unmarked = unmarkedPicture(item);
        return unmarked;
    });
}

QImage pagePicture(const Page& page)
{
    QImage image(PREVIEW_PANEL_WIDTH, PREVIEW_PANEL_HEIGHT, QImage::Format_RGB32);
    image.fill(PageBackground);
    QPainter painter(&image);
    painter.drawImage(0, 0, composePage(page));
    return image;
}

bool savePagePicture(const Page& page, const QString& path, const char* format, QString* error,
                     Marks marks)
{
    // 32-bit pixels: the BMP writer makes them 24-bit, never a 4-bit palette.
    const QImage picture = marks == Marks::Shown ? pagePicture(page) : screenPicture(page);
    return replaceFile(
        path,
        [&](QIODevice& device, QString* reason) {
            QImageWriter writer(&device, format);
            if (writer.write(picture))
                return true;
            *reason = QStringLiteral("cannot write the picture: %1").arg(writer.errorString());
            return false;
        },
        error);
}

bool SaveToBmp(const Page& page, const QString& path, QString* error)
{
    return savePagePicture(page, path, "BMP", error);
}

} // namespace vyx
