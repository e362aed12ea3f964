/*
 * Offers ready-made icon tags as constants and, for two of the icons, functions that build the tag
 * in a given colour.
 */
#pragma once

#include "engine/color.h"

#include <string>

// The rich-text tags that draw a currency's icon inside a text.
namespace sprite_in_text {

inline const std::string mind_crystal = R"(<sprite="mind_crystal" name="mind_crystal">)";
inline const std::string power_crystal = R"(<sprite="power_crystal" name="power_crystal">)";
inline const std::string reality_crystal = R"(<sprite="reality_crystal" name="reality_crystal">)";
// The last two of the eight digits are the alpha: BB is 187 of 255, so black at about 73 percent.
inline const std::string watch_ad_dark = R"(<sprite="watch_ad" name="watch_ad" color=#000000BB>)";
inline const std::string energy = R"(<sprite="energy" name="energy" color=#00C0F5>)";
inline const std::string energy_white = R"(<sprite="energy" name="energy">)";

std::string get_energy_colorized(engine::color color);
std::string get_watch_ad_colorized(engine::color color);

} // namespace sprite_in_text
