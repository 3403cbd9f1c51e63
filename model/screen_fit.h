// SPDX-License-Identifier: GPL-3.0-or-later
// How a window meets the screen it is shown on: drawn as described where it fits, scaled
// down uniformly where the screen's work area is too small for it.
#pragma once

#include <QSize>

#include <cmath>

namespace kelora {

// Room kept free around a window that has to be scaled down, so that its edges do not touch
// the screen's edges or panels.
inline constexpr int kScreenMargin = 8;

// The factor by which a window of `client` pixels is drawn on a work area of `available`
// pixels: 1 where it fits with the margin around it, else the largest factor below 1 at
// which it does.
double fitScale(QSize client, QSize available);

// A length of `pixels` as drawn at `scale`, to the nearest whole pixel.
inline int scaled(int pixels, double scale)
{
    return int(std::lround(pixels * scale));
}

} // namespace kelora
