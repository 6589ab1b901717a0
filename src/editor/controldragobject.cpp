// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/controldragobject.h"

#include <utility>

namespace vyx {

// Carries a palette sample and its hot spot through a drag; callers build it with
// CreateWithHotSpot, as the constructor is private.
TControlDragObject::TControlDragObject(Sample control, int x, int y)
    : m_control(std::move(control)), FX(x), FY(y)
{
}

TControlDragObject TControlDragObject::CreateWithHotSpot(Sample AControl, int X, int Y)
{
    return TControlDragObject(std::move(AControl), X, Y);
}

} // namespace vyx
