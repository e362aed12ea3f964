#pragma once

#include "engine/color.h"

#include <vector>

namespace velmora {

// One colour scheme of the disaster rows and the bottom panel.
struct disaster_color_preset {
    // A rule that replaces a colour's hue, its alpha, or both.
    struct preset {
        engine::color get_modified_color(engine::color) const;

        engine::color m_color;
        bool m_override_color = true;
        bool m_override_alpha = true;
    };

    preset m_level_progress_fill;
    preset m_level_progress_back;
    preset m_level_up_button;
    preset m_progress_back;
    preset m_progress_fill;
    preset m_background_panel;
    preset m_bottom_panel_buttons;
};

// The schemes of assets/worlds/color_presets.json, where a rule is "#RRGGBBAA", or "#RRGGBB" to leave the alpha alone.
struct color_presets {
    static color_presets const& get();

    color_presets();

    // Null for a universe without a scheme of its own.
    disaster_color_preset const* find(int world_index) const;
    disaster_color_preset const& of_world(int world_index) const;

    std::vector<disaster_color_preset> m_world_color_presets;
    disaster_color_preset m_reality_crystal_upgrade;
    disaster_color_preset m_power_crystal_upgrade;
};

} // namespace velmora
