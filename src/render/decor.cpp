#include "render/decor.h"

#include "render/pagefonts.h"

#include <QFontMetrics>

namespace vyx {

void DrawBor(QImage&, quint8, quint8, bool) {}

void DrawGra(QImage& BMP, int W, int H, const QString&)
{
    BMP = QImage(qMax(W, 0), qMax(H, 0), QImage::Format_RGB32);
    BMP.fill(Qt::white);
}

void DrawTxt(QImage& BMP, const QByteArray& TXT, int S, int)
{
    const QFont font = pageFont(S == 2 ? 31 : S == 1 ? 21 : 18);
    const QString text = QString::fromUtf8(TXT);
    BMP = QImage(QFontMetrics(font).horizontalAdvance(text), font.pixelSize() ? cellHeightOf(font) : 0,
                 QImage::Format_RGB32);
    BMP.fill(Qt::white);
}

} // namespace vyx
