/*
 * Reads the colour schemes from JSON and turns a colour into what a scheme's rule makes of it. The
 * process-wide color_presets parses its file when it is constructed, one read_scheme per entry, so
 * a lookup afterwards only picks from memory. A missing key or a malformed number throws out of
 * that constructor.
 */
#include "configs/disaster_color_preset.h"

#include "engine/lifetime.h"
#include "engine/resources.h"

#include <nlohmann/json.hpp>

namespace velmora {

namespace {

disaster_color_preset read_scheme(nlohmann::json const& scheme)
{
    auto const rule = [&](char const* name) {
        auto const text = scheme.at(name).get<std::string>();
        auto const hex
            = [&](std::size_t from, std::size_t digits) { return std::stoul(text.substr(from, digits), nullptr, 16); };
        // "#RRGGBB" is 7 characters long, so anything longer carries alpha digits from index 7.
        // "#FF800080" gives rgb FF8000 and alpha 0x80 / 255, about 0.5.
        bool const has_alpha = text.size() > 7;
        float const alpha = has_alpha ? static_cast<float>(hex(7, 2)) / 255 : 1;
        return disaster_color_preset::preset{engine::color::from_rgb(hex(1, 6), alpha), true, has_alpha};
    };
    return {rule("m_level_progress_fill"), rule("m_level_progress_back"), rule("m_level_up_button"),
        rule("m_progress_back"), rule("m_progress_fill"), rule("m_background_panel"), rule("m_bottom_panel_buttons")};
}

} // namespace

engine::color disaster_color_preset::preset::get_modified_color(engine::color color) const
{
    auto modified = m_override_color ? m_color : color;
    modified.a = m_override_alpha ? m_color.a : color.a;
    return modified;
}

color_presets const& color_presets::get()
{
    return engine::process_wide<color_presets>();
}

color_presets::color_presets()
{
    auto const file = nlohmann::json::parse(engine::resources::read("worlds/color_presets.json").value_or(""));
    for (auto const& scheme : file.at("m_world_color_presets"))
        m_world_color_presets.push_back(read_scheme(scheme));
    m_reality_crystal_upgrade = read_scheme(file.at("m_reality_crystal_upgrade"));
    m_power_crystal_upgrade = read_scheme(file.at("m_power_crystal_upgrade"));
}

disaster_color_preset const* color_presets::find(int world_index) const
{
    // The pointer leads into the vector, so it holds only while the vector is not changed.
    return world_index >= 0 && world_index < std::ssize(m_world_color_presets) ? &m_world_color_presets[world_index]
                                                                               : nullptr;
}

disaster_color_preset const& color_presets::of_world(int world_index) const
{
    auto const* own = find(world_index);
    // With five schemes, index 7 or -1 gets the first one; at(0) throws when there are none.
    return own ? *own : m_world_color_presets.at(0);
}

} // namespace velmora
