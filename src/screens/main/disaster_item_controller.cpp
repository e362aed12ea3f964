/*
 * Paints one disaster's row from the model. Each `update` picks the colours, switches between the
 * bought and the not-bought group, and shows the price; only a bought row goes on to its boost,
 * cycle, production and level. Visibility and button states are set every time, but texts are
 * rebuilt only when `changed` finds that one of the values they depend on differs from the last
 * one shown. A value that affects a text must therefore be part of its remembered key, or the text
 * goes stale.
 */
#include "screens/main/disaster_item_controller.h"

#include "common/helpers.h"
#include "common/saturating_cast.h"
#include "common/text_format.h"
#include "configs/disaster_color_preset.h"
#include "engine/clock.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disaster_name.h"
#include "ui/number_line_ui_controller.h"
#include "ui/number_with_name_ui_controller.h"
#include "ui/value_with_power_ui_controller.h"

#include <cmath>
#include <initializer_list>

namespace velmora {

namespace {

// What one press of a row's price button would buy.
struct level_offer {
    int count = 0;
    double price = 0;
    bool can_upgrade = false;
    bool is_last_level = false;
};

// Chooses among three offers: none at the last level, the model's number of levels, or a single
// level. With 100 energy, 10 levels for 250 and one for 20, a bought disaster offers all 10 with
// the button disabled, while one not yet bought offers a single level for 20.
level_offer get_offer(int index)
{
    auto const& model = live::model();
    auto const& record = live::disaster(index);
    // Here the count stays 0 and `can_upgrade` false; the price is only the record's cost.
    if (model.is_maximum_energy_level(index, record.level) && !model.is_unlimited_level_allowed())
        return {.price = record.cost, .is_last_level = true};

    double const energy = live::world().energy;
    int const count = model.get_num_upgrades(index, record.level);
    double const price = model.get_price_of_levels(index, count);
    if (count > 0 && (price <= energy || record.active))
        return {count, price, price <= energy};
    double const price_of_one = model.get_price_of_levels(index, 1);
    // When the model proposes no levels, the price of one is still shown, but the upgrade cannot
    // be pressed.
    return {1, price_of_one, count > 0 && price_of_one <= energy};
}

// The order is the precedence: the power-crystal colours win over the reality-crystal ones, and
// those over the universe's. The first test does not depend on the index, so all rows take the
// power-crystal colours together.
disaster_color_preset const& choose_preset(int index)
{
    auto const& presets = color_presets::get();
    if (live::world().power_crystal_upgrades >= 1 && live::model().is_all_disasters_used_reality_crystal())
        return presets.m_power_crystal_upgrade;
    if (live::disaster(index).crystal_upgrades_count >= 1)
        return presets.m_reality_crystal_upgrade;
    return presets.of_world(live::common().world_index);
}

// Remembers the value, and says whether it differs from the one before.
template <typename T>
bool changed(std::optional<T>& shown, std::type_identity_t<T> const& value)
{
    // An empty optional differs from every value, so the first call reports a change and the text
    // gets its first content. `std::type_identity_t` keeps the second parameter out of deduction,
    // which lets callers pass a braced list for a tuple.
    return std::exchange(shown, value) != value;
}

bool is_accelerated()
{
    return live::world().num_accelerators > 0;
}
bool is_scientific()
{
    return live::document().system.scientific_notation.data();
}

std::string marked_if_accelerated(std::string const& text)
{
    return is_accelerated() ? "<color=\"#FFF500FF\">" + text + "</color>" : text;
}

// Drops an effect that comes less than half a second after the last one shown: after one at 0.0, a
// call at 0.3 does nothing and one at 0.6 plays. The caller keeps the time, so the run and level
// effects do not hold each other back. It starts at the lowest double, which lets the first effect
// through.
void show_effect(engine::object const& place, engine::color tint, double& last_shown)
{
    constexpr double least_interval = 0.5;
    constexpr double lifetime = 1;
    if (engine::time::now() - last_shown < least_interval)
        return;
    last_shown = engine::time::now();
    engine::animator const effect = engine::instantiate("screens/main/row_effect", place);
    effect.set_color("tint", tint);
    effect.play("show");
    effect.destroy_after(lifetime);
}

} // namespace

disaster_item_controller::disaster_item_controller(engine::object root, int index)
    : component(std::move(root))
    , m_index(index)
    , m_new_format(live::tunables().use_new_numbers_format)
    , m_buy_price2(child<number_line_ui_controller>("m_buy_price2"))
    , m_buy_price(child<value_with_power_ui_controller>("m_buy_price"))
    , m_upgrade_price2(child<number_with_name_ui_controller>("m_upgrade_price2"))
    , m_upgrade_price(child<value_with_power_ui_controller>("m_upgrade_price"))
{
    auto const show_all = [](std::initializer_list<engine::object> objects, bool shown) {
        for (auto const& each : objects)
            each.set_active(shown);
    };
    // The layout holds the widgets of both number formats; the set that is not in use is switched
    // off here.
    show_all({m_buy_price2->root(), m_upgrade_price2->root(), m_production_long2}, m_new_format);
    show_all({m_buy_price->root(), m_upgrade_price->root(), m_production, m_production_power}, !m_new_format);
    for (auto const* name : {"m_icon", "m_notactive_icon", "m_notactive_icon_gray"})
        engine::image(child(name)).set(live::model().m_disasters.at(index).icon);
    for (auto const* name : {"m_name", "m_notactive_name"})
        engine::text(child(name)).set(disaster_name(index));
    child("m_boost_holder").set_active(live::tunables().use_disaster_boosts);
}

void disaster_item_controller::show_run_effect()
{
    // The tint is read when the effect starts, so it follows the colours last applied to the bar.
    show_effect(m_run_effect, m_progress.get_color("tint"), m_run_second);
}

void disaster_item_controller::show_new_level_effect()
{
    show_effect(m_new_level_effect, m_upgrade_button.get_color("normalColor"), m_level_second);
}

void disaster_item_controller::update()
{
    // Presets are compared by address, so the row is recoloured only when another one is chosen,
    // not on every frame.
    if (auto const* preset = &choose_preset(m_index); std::exchange(m_shown_preset, preset) != preset)
        apply_color_preset(*preset);

    auto const& record = live::disaster(m_index);
    m_active_group.set_active(record.active);
    m_notactive_group.set_active(!record.active);
    // Comes before the early return because a row that is not bought has a price to show too.
    show_price();
    if (!record.active)
        return;

    // A managed disaster with a short cycle gets an animated bar and a rate per second instead of
    // a countdown and a yield per cycle.
    bool const is_continuous = record.has_manager && live::model().is_small_duration(m_index);
    m_run_highlight.set_active(!record.in_progress && !record.has_manager);
    show_boost();
    show_cycle(is_continuous);
    show_production(is_continuous);
    show_level();
}

void disaster_item_controller::apply_color_preset(disaster_color_preset const& preset)
{
    auto const recolor = [](engine::object const& item, char const* property, auto const& rule) {
        item.set_color(property, rule.get_modified_color(item.get_color(property)));
    };
    recolor(m_background_panel, "color", preset.m_background_panel);
    recolor(m_upgrade_button, "normalColor", preset.m_level_up_button);
    recolor(m_progress_back, "color", preset.m_progress_back);
    recolor(m_progress, "tint", preset.m_progress_fill);
    recolor(m_progress_animated_image, "tint", preset.m_progress_fill);
    recolor(m_level_progress_back, "color", preset.m_level_progress_back);
    // Derived from the tint of the cycle bar, so it has to come after that bar has been
    // recoloured.
    m_level_progress.set_color("tint", preset.m_level_progress_fill.get_modified_color(m_progress.get_color("tint")));
}

void disaster_item_controller::show_boost()
{
    bool const is_boosted = live::model().is_disaster_boosted(m_index);
    m_boost_on.set_active(is_boosted);
    m_boost_off.set_active(!is_boosted);
    if (changed(m_shown_boost, live::disaster(m_index).boost_multiplier))
        m_boost_multiplier.set("x" + to_text(*m_shown_boost));
}

void disaster_item_controller::show_cycle(bool is_continuous)
{
    m_progress_animated.set_active(is_continuous);
    m_time.set_active(!is_continuous);
    m_time_up.set_active(!is_continuous);
    // The fill and the times are hidden in this mode, so they are left as they were.
    if (is_continuous)
        return;

    double const duration = live::model().get_duration(m_index);
    double const timer = live::disaster(m_index).timer;
    m_progress.set_fill(timer / duration);
    // Both times are cut to whole seconds before subtracting. With a duration of 10 and a timer at
    // 3.7 the bar stands at 0.37 and the text says 10 - 3 = 7 seconds. The maximum keeps a timer
    // that has passed the duration from giving a negative time.
    auto const seconds_left = saturating_cast<std::int64_t>(std::max(0.0, std::trunc(duration) - std::trunc(timer)));
    // The accelerator state belongs to the key because it colours the text, even when the seconds
    // stay the same.
    if (changed(m_shown_time, {seconds_left, is_accelerated()})) {
        auto const time_left = helpers::seconds_to_formated_time(seconds_left);
        m_time.set(marked_if_accelerated(time_left));
        m_time_up.set(time_left);
    }
}

void disaster_item_controller::show_production(bool is_continuous)
{
    m_production_long2.set_active(m_new_format && !is_continuous);
    m_production_full_long.set_active(m_new_format && is_continuous);
    m_in_a_second.set_active(!m_new_format && is_continuous);

    auto const& record = live::disaster(m_index);
    // A rate of 5 per second over a cycle of 8 seconds is shown as 40, or as 5 when the row is
    // continuous.
    double const value = helpers::clamped(record.production_in_sec * (is_continuous ? 1 : record.duration));
    if (!changed(m_shown_production, {value, is_continuous, is_accelerated(), is_scientific()}))
        return;
    std::string const per_second = "/ " + marked_if_accelerated("sec");
    if (!m_new_format) {
        set_value_with_power(m_production, m_production_power, value);
        m_in_a_second.set(per_second);
        return;
    }
    auto const [number, name] = helpers::get_number_and_name(value, is_scientific());
    std::string const text = number + " " + name + (is_continuous ? " " + per_second : "");
    // Both texts are filled although only one is visible; the flags above choose which.
    m_production_long2.set(text);
    m_production_full_long.set(text);
}

void disaster_item_controller::show_level()
{
    int const level = live::disaster(m_index).level;
    if (!changed(m_shown_level, level))
        return;
    int const next = live::model().get_next(m_index, level);
    int const previous = live::model().get_prev(m_index, level);
    // At level 30, between steps at 25 and 50, the text is 30/50 and the bar is at (30 - 25) / (50
    // - 25) = 0.2. Once no step lies ahead the bar is full, and a next step below the level leaves
    // the level alone in the text.
    m_level.set(next >= level ? format_text("{0}/{1}", level, next) : to_text(level));
    m_level_progress.set_fill(level >= next ? 1 : (double(level) - previous) / (double(next) - previous));
}

void disaster_item_controller::show_price()
{
    auto const offer = get_offer(m_index);
    bool const is_affordable = offer.price <= live::world().energy;
    m_locked_filter.set_active(!is_affordable);
    // Buying depends on the price alone, while the upgrade button follows `can_upgrade`, which is
    // also false at the last level and when the model proposes no levels.
    m_notactive_buy_button.set_interactable(is_affordable);
    m_upgrade_button.set_interactable(offer.can_upgrade);
    m_upgrade_button.set_active(!offer.is_last_level);
    m_max_lable.set_active(offer.is_last_level);

    bool const is_bought = live::disaster(m_index).active;
    // Whether the disaster is bought is part of the key because it decides which label gets the
    // price. Without it, a purchase that left price and count the same would leave the upgrade
    // label unset.
    if (!changed(m_shown_price, {offer.price, offer.count, is_bought, is_scientific()}))
        return;
    m_upgrade_multiplier.set("x" + to_text(offer.count));
    if (!m_new_format)
        (is_bought ? m_upgrade_price : m_buy_price)->set_big_number(offer.price);
    else if (is_bought)
        m_upgrade_price2->set_big_number(offer.price);
    else
        m_buy_price2->set_big_number(offer.price, "");
}

} // namespace velmora
