#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace velmora {

struct disaster_color_preset;
class number_line_ui_controller;
class number_with_name_ui_controller;
class value_with_power_ui_controller;

// The row of one disaster. It never changes the model, and repaints itself from it every frame.
class disaster_item_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/disaster_item_controller";

    disaster_item_controller(engine::object root, int index);

    void show_run_effect();
    void show_new_level_effect();
    // Lets the row's endless decoration run, or stand still while it cannot be seen.
    void set_seen(bool seen) const { root().set_bool("seen", seen); }
    // Where that decoration lies: the sweep along the cycle bar and the pulse around the icon.
    engine::rect decoration_bounds() const
    {
        auto const bar = m_progress_back.bounds();
        auto const pulse = m_run_highlight.bounds();
        double const left = std::min(bar.x, pulse.x);
        double const top = std::min(bar.y, pulse.y);
        return {left, top, std::max(bar.x + bar.width, pulse.x + pulse.width) - left,
            std::max(bar.y + bar.height, pulse.y + pulse.height) - top};
    }

    engine::button const m_run_button = child("m_run_button");
    engine::button const m_notactive_buy_button = child("m_notactive_buy_button");
    engine::button const m_upgrade_button = child("m_upgrade_button");
    engine::button const m_boost_button = child("m_boost_button");

private:
    void on_start() override { update(); }
    // A row beneath a window is brought up to date in the first frame it is drawn again.
    void on_frame() override
    {
        if (root().is_drawn())
            update();
    }

    void update();
    void apply_color_preset(disaster_color_preset const&);
    void show_boost();
    void show_cycle(bool is_continuous);
    void show_production(bool is_continuous);
    void show_level();
    void show_price();

    int const m_index;
    // The number format is chosen once, when the row is made.
    bool const m_new_format;
    double m_run_second = std::numeric_limits<double>::lowest();
    double m_level_second = std::numeric_limits<double>::lowest();

    // What each group of texts was last made from, since most frames change none of it.
    disaster_color_preset const* m_shown_preset = nullptr;
    std::optional<double> m_shown_boost;
    std::optional<std::tuple<std::int64_t, bool>> m_shown_time;
    std::optional<std::tuple<double, bool, bool, bool>> m_shown_production;
    std::optional<int> m_shown_level;
    std::optional<std::tuple<double, int, bool, bool>> m_shown_price;

    engine::object m_background_panel = child("m_background_panel");
    engine::object m_run_effect = child("m_run_effect");
    engine::object m_new_level_effect = child("m_new_level_effect");

    engine::object m_notactive_group = child("m_notactive_group");
    engine::object m_locked_filter = child("m_locked_filter");
    engine::ref<number_line_ui_controller> m_buy_price2;
    engine::ref<value_with_power_ui_controller> m_buy_price;

    engine::object m_active_group = child("m_active_group");
    engine::object m_run_highlight = child("m_run_highlight");
    engine::text m_level = child("m_level");
    engine::bar m_level_progress = child("m_level_progress");
    engine::object m_level_progress_back = child("m_level_progress_back");
    engine::text m_time = child("m_time");
    engine::text m_time_up = child("m_time_up");
    engine::bar m_progress = child("m_progress");
    engine::object m_progress_back = child("m_progress_back");
    engine::object m_progress_animated = child("m_progress_animated");
    engine::object m_progress_animated_image = child("m_progress_animated_image");
    engine::text m_production_long2 = child("m_production_long2");
    engine::text m_production_full_long = child("m_production_full_long");
    engine::text m_production = child("m_production");
    engine::text m_production_power = child("m_production_power");
    engine::text m_in_a_second = child("m_in_a_second");
    engine::object m_boost_on = child("m_boost_on");
    engine::object m_boost_off = child("m_boost_off");
    engine::text m_boost_multiplier = child("m_boost_multiplier");
    engine::object m_max_lable = child("m_max_lable");
    engine::text m_upgrade_multiplier = child("m_upgrade_multiplier");
    engine::ref<number_with_name_ui_controller> m_upgrade_price2;
    engine::ref<value_with_power_ui_controller> m_upgrade_price;
};

} // namespace velmora
