// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace vyx {

// Text is readable on its ground from this contrast ratio up (WCAG 2, level AA).
constexpr double READABLE_CONTRAST = 4.5;

// From 1 (the same luminance) to 21 (black on white), whichever is lighter.
double contrastRatio(const QColor& one, const QColor& other);
// `from` moved `amount` (0 to 1) of the way towards `to`.
QColor mixed(const QColor& from, const QColor& to, double amount);
// `colour` where it is readable on `ground`; otherwise the first shade of it,
// towards white on a dark ground and towards black on a light one, that is.
QColor readableOn(const QColor& colour, const QColor& ground);
// `colours` with the base colour as the window's and the text colour as the
// window text's: the window's white in a light theme, in every state, and
// labels readable on it in a dark one.
QPalette onBase(QPalette colours);

} // namespace vyx
