#include "render/artwork.h"

#include "model/definitions.h"
#include "render/fielddraw.h"

namespace vyx {

namespace {

struct GraphicSize
{
    int id;
    int option;
    int width;
    int height;
};

constexpr GraphicSize GraphicSizes[] = {
    {0, 0, 46, 183},   {1, 0, 72, 177},  {2, 0, 50, 183},  {3, 0, 240, 25},  {3, 1, 160, 25},
    {4, 0, 151, 137},  {5, 0, 6, 82},    {6, 0, 142, 84},  {7, 0, 213, 149}, {9, 0, 21, 21},
    {10, 0, 38, 10},   {10, 1, 10, 38},  {11, 0, 23, 9},   {11, 1, 9, 23},   {12, 0, 30, 10},
    {12, 1, 10, 34},   {13, 0, 15, 17},  {14, 0, 8, 15},   {18, 0, 69, 15},  {15, 0, 168, 168},
    {60, 0, 42, 42},
};

} // namespace

const QImage& glyphSheet()
{
    static const QImage sheet = [] {
        QImage image(240, 320, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        return image;
    }();
    return sheet;
}

QSize graphicPictureSize(int id, int option)
{
    for (const GraphicSize& size : GraphicSizes) {
        if (size.id == id && size.option == option)
            return {size.width, size.height};
    }
    return {};
}

QImage palettePicture(const QString& name)
{
    bool ok = false;
    if (name.size() == 6 && name.startsWith(QLatin1String("gra"))) {
        const int id = name.mid(3, 2).toInt(&ok);
        const int option = name.mid(5, 1).toInt();
        const QSize size = graphicPictureSize(id, option);
        if (!ok || size.isEmpty())
            return {};
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        return picture;
    }
    if (name.size() == 5 && name.startsWith(QLatin1String("img"))) {
        const int id = name.mid(3, 2).toInt(&ok);
        const int row = findInstrument(id);
        if (!ok || row < 0 || InstrumentIsGraphic(quint8(id)))
            return {};
        const TInstruments& r = INSTRUMENTS[std::size_t(row)];
        QImage picture;
        Draw(picture, r.ID, r.FON, r.WID, r.REV, r.BOR, r.LBL);
        return picture;
    }
    return {};
}

} // namespace vyx
