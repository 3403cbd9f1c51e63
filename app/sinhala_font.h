// SPDX-License-Identifier: GPL-3.0-or-later
// The font the captions need: one that can draw Sinhala.
#pragma once

namespace kelora {

// Whether an installed font can draw Sinhala letters.
bool canDrawSinhala();

// Where no installed font can draw Sinhala: says so once on standard error, naming the package
// that brings one (on Windows in a box as well), and keeps the toolkit from repeating its own
// warning at every caption it paints. Nothing else changes; the captions are painted as well as the
// fonts allow.
void reportMissingSinhalaFont();

} // namespace kelora
