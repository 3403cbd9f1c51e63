// SPDX-License-Identifier: GPL-3.0-or-later
// The fit rule for windows larger than the screen's work area.
#include "model/screen_fit.h"

#include <algorithm>

namespace kelora {

double fitScale(QSize client, QSize available)
{
    const QSize room = available - QSize(2 * kScreenMargin, 2 * kScreenMargin);
    if (client.isEmpty() || (client.width() <= room.width() && client.height() <= room.height()))
        return 1.0;
    const double scale
        = std::min(double(room.width()) / client.width(), double(room.height()) / client.height());
    return std::clamp(scale, 0.1, 1.0);
}

} // namespace kelora
