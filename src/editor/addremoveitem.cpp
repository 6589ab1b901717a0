// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/addremoveitem.h"

namespace vyx {

void AddRemoveItem::addItem()
{
    // Nothing kept: the item is on the page already.
    if (m_taken)
        page().insertItem(std::move(m_taken), m_stackIndex);
}

void AddRemoveItem::removeItem()
{
    if (PageItem* leaving = item())
        m_taken = page().takeItem(leaving, &m_stackIndex);
}

} // namespace vyx
