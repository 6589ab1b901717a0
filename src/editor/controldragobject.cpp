#include "editor/controldragobject.h"

#include "editor/palette.h"

namespace vyx {

TControlDragObject::TControlDragObject(PaletteSample* control, int x, int y)
    : m_control(control), FX(x), FY(y)
{
}

TControlDragObject TControlDragObject::CreateWithHotSpot(PaletteSample* AControl, int X, int Y)
{
    return TControlDragObject(AControl, X, Y);
}

QPixmap TControlDragObject::GetDragImages()
{
    if (FDragImages.isNull() && m_control)
        FDragImages = m_control->grab();
    return FDragImages;
}

} // namespace vyx
