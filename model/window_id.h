// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows of the program.
#pragma once

namespace kelora {

enum class WindowId { Frmkel, Form1, Form2 };

inline constexpr WindowId kAllWindows[] = {WindowId::Frmkel, WindowId::Form1, WindowId::Form2};

} // namespace kelora
