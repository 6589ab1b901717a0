// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace vyx {

class Page;

// Size of the exported picture: the 240 x 320 page inside the page panel's 2-px frame.
constexpr int PREVIEW_PANEL_WIDTH = 244;
constexpr int PREVIEW_PANEL_HEIGHT = 324;

// A free text's picture as the page shows it: its white ground transparent, so
// the page and the items under it show through everywhere but the letters.
QImage withTransparentGround(const QImage& picture);
// The see-through copies of free-text pictures from one composition to the
// next, so that a view composing at every step of a drag makes each copy once.
class TransparentGrounds
{
public:
    const QImage& of(const QImage& picture);
    // Forgets the copies of pictures that were not asked for since the last call.
    void forgetUnused();

private:
    QHash<qint64, QImage> m_used;
    QHash<qint64, QImage> m_previous;
};

// Whether a picture of the page shows the designer's marks: the selection
// outline and the dotted outlines of items without a frame of their own.
enum class Marks
{
    Shown,
    LeftOut
};

// The page as the designer shows it: white ground, every item's picture in
// stacking order; free texts let what is under them show through their ground.
QImage composePage(const Page& page, TransparentGrounds* grounds = nullptr);
// Composes `region` of `image` (a composed page) again, as composePage would
// draw it: for a view that follows a few items moving over a full page.
void composePageRegion(QImage& image, const Page& page, const QRect& region,
                       TransparentGrounds& grounds);
// The 244 x 324 picture of the bitmap export: the page at the top left, the
// 4-pixel strips right of and below it filled with the page background.
QImage pagePicture(const Page& page);
// The 240 x 320 screen as the instrument shows the page: every item drawn
// without the designer's marks.
QImage screenPicture(const Page& page);
// Writes pagePicture (with Marks::LeftOut: screenPicture) in `format` ("BMP":
// 24-bit, "PNG") under exactly `path`, replacing the file only when the whole
// picture was written; false with the reason.
bool savePagePicture(const Page& page, const QString& path, const char* format, QString* error,
                     Marks marks = Marks::Shown);
// Writes pagePicture as a 24-bit BMP under exactly `path`; false with the reason.
bool SaveToBmp(const Page& page, const QString& path, QString* error);

} // namespace vyx
