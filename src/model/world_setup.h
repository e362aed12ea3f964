#pragma once

#include "engine/resources.h"

#include <string>
#include <vector>

namespace velmora {

// Everything that a universe is made of, in one bundle. Tables and music are named by their resource paths.
struct world_setup {
    std::string m_name;
    std::vector<engine::sprite> m_disaster_sprites;
    std::vector<engine::sprite> m_equivalent_sprites;
    std::vector<engine::sprite> m_villain_sprites;
    std::string m_disasters_data;
    std::string m_energy_upgrades_data;
    std::string m_dark_energy_upgrades_data;
    std::string m_equivalents_data;
    std::vector<std::string> m_levels_data;
    std::string m_villains_regular_data;
    std::string m_villains_discount_data;
    std::string m_villains_dark_energy_data;
    engine::sprite m_preview;
    engine::sprite m_background;
    std::string m_music_theme;
};

} // namespace velmora
