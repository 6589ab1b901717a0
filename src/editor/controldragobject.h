// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/sample.h"

#include <QPoint>

namespace vyx {

// A palette sample on its way to the page: the sample and its hot spot, where
// the pointer held it in the sample's own pixels when the drag started. The
// item would land with its top-left corner at the pointer minus the hot spot.
class TControlDragObject
{
public:
    static TControlDragObject CreateWithHotSpot(Sample AControl, int X, int Y);

    const Sample& control() const { return m_control; }
    QPoint hotSpot() const { return {FX, FY}; }

private:
    TControlDragObject(Sample control, int x, int y);

    Sample m_control;
    int FX;
    int FY;
};

} // namespace vyx
