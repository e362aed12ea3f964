#pragma once

// Haptic pulses, which do nothing while the player has them switched off.
namespace velmora::vibrations {

void light();
void medium();
void heavy();

} // namespace velmora::vibrations
