#pragma once

#include <QPixmap>
#include <QPoint>

namespace vyx {

class PaletteSample;

// A palette sample on its way to the page: the sample and its hot spot, where
// the pointer held it in the sample's own pixels when the drag started. The
// item would land with its top-left corner at the pointer minus the hot spot.
class TControlDragObject
{
public:
    static TControlDragObject CreateWithHotSpot(PaletteSample* AControl, int X, int Y);

    PaletteSample* control() const { return m_control; }
    QPoint hotSpot() const { return {FX, FY}; }
    // What the pointer carries: the sample's own picture, made on first use.
    QPixmap GetDragImages();

private:
    TControlDragObject(PaletteSample* control, int x, int y);

    PaletteSample* m_control;
    QPixmap FDragImages;
    int FX;
    int FY;
};

} // namespace vyx
