// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vyx {

class PageCanvas;

// Lets assistive technology see a page canvas's items as its children: each
// named as people know it ("VF01 · Variometer"), its place and size in its
// description, the selected ones marked as such. Installed once, before the
// first canvas is asked for.
void installPageAccessibility();
// Tells assistive technology that the canvas's selection changed; with the
// keys on the canvas, the new primary item takes the focus, so a screen
// reader speaks it.
void announceSelection(PageCanvas& canvas);

} // namespace vyx
