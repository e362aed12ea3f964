/*
 * Advances the running game by one tick. Balances are repaired on every call, but the rest waits
 * until the clock is connected and ticking is allowed and not paused. A tick then updates
 * counters, reports and time-limited goods, recomputes production, and finally either advances the
 * disasters by the frame or, on the first tick with focus after an absence, credits the whole
 * absence at once and may offer it in a popup. `lost_focus_time` decides which: a value other than
 * 0 means that an absence is still to be credited.
 */
#include "model/logic.h"

#include "common/debug.h"
#include "common/helpers.h"
#include "common/routine_runner.h"
#include "engine/clock.h"
#include "model/live.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace velmora {

namespace {

// With `iap_only` an absence must exceed this many seconds: 15 is too short and 16 is enough,
// unless offline energy is already pending.
constexpr std::int64_t iap_only_offline_threshold = 15;

void count_seconds_from_last_save(world_save_data& world, float frame_seconds)
{
    world.seconds_from_last_save += frame_seconds;
    if (world.seconds_from_last_save > static_cast<double>(live::tunables().save_data_to_server_every_sec))
        world.seconds_from_last_save = 0;
}

bool is_player_free_for_offline_popup()
{
    const auto& shop = shop_hooks::get();
    return !screen_hooks::get().is_processing_offline_earnings() && !shop.is_ad_watched_recently()
        && !shop.is_watching_ad() && !shop.is_purchasing()
        && live::common().sessions_count >= live::tunables().sessions_for_ad_after_offline;
}

} // namespace

void logic::core_tick()
{
    core_tick(static_cast<float>(engine::time::delta()));
}

void logic::core_tick(float frame_seconds)
{
    apply_developer_balances();
    auto& world = live::world();
    report_maximum_energy(world);
    fix_numbers(world);

    auto& clock = clock_hooks::get();
    if (!clock.is_connected() || !m_can_tick || m_paused)
        return;

    count_seconds_from_last_save(world, frame_seconds);
    check_achievements(world);
    app_hooks::get().add_seconds_since_start(frame_seconds);
    tick_badges();
    report_finished_world();
    advance_backup_timers(frame_seconds);

    clock.advance(frame_seconds);
    const auto now = clock.now();
    // Decided once and kept, since `credit_absence` clears the stamp and the check for messages at
    // the end still needs the answer.
    const bool returning = screen_hooks::get().has_focus() && world.lost_focus_time != 0;

    refill_daily_allowances(world, now);
    end_expired_no_ads_pass(now);
    pay_premium_pass(now);
    draw_disaster_boosts(world, now);
    renew_free_rewards(now);
    renew_offers(now);
    const auto boosted = end_expired_boosts(world, now);
    update_production_and_cost();

    // Compared by address after the earning below: another object then means that the next goal
    // has changed, and the messages are about this earlier one.
    const auto& goal = get_next_equivalent();
    // `now` is read after the clock took in this frame, so the absence includes it, and advancing
    // the disasters as well would count it twice.
    if (returning)
        credit_absence(now, boosted);
    else
        advance_disasters(world, frame_seconds);
    screen_hooks::get().on_model_ticked();
    world.maximum_atoms_achieved = std::max(world.atoms, world.maximum_atoms_achieved);

    if (!returning && &get_next_equivalent() != &goal && !shop_hooks::get().is_watching_ad())
        routine_runner::execute(show_equivalent_messages(goal.icon, goal.id));
}

void logic::advance_backup_timers(float frame_seconds)
{
    if (m_backup_timer >= 1) {
        m_backup_timer = 0;
        m_need_save = false;
    }
    m_backup_timer += frame_seconds;
    if (m_backup_timer2 >= 10)
        m_backup_timer2 = 0;
    m_backup_timer2 += frame_seconds;
}

// The badges' trackers count what can be bought, and nothing is bought while they do.
void logic::tick_badges()
{
    const upgrade_effects::pass pass(m_upgrade_effects, upgrade_sources());
    m_changes_notifier.tick();
}

void logic::fix_numbers(world_save_data& world)
{
    for (double* amount : {&world.atoms, &world.lifetime_atoms, &world.session_energy, &world.energy,
             &world.maximum_atoms_achieved, &world.profit_multipliers, &world.speed_multipliers,
             &world.permanent_multipliers, &world.spent_dark_energy, &world.dark_energy,
             &world.pending_offline_duration, &world.pending_offline_energy, &world.start_lifetime_energy})
        *amount = clamp_nigatives(*amount);

    for (auto& record : records_of(world)) {
        record.production_in_sec = clamp_nigatives(record.production_in_sec);
        record.cost = clamp_nigatives(record.cost);
    }
    // A negative stamp would pass for an absence and lengthen it: with `now` at 1000, a stamp of
    // -500 would credit 1500 seconds.
    if (world.lost_focus_time < 0)
        world.lost_focus_time = live::now();
}

double logic::clamp_nigatives(double value)
{
    return value <= 0 ? 0 : value;
}

void logic::report_maximum_energy(world_save_data& world)
{
    // The negated comparison also returns for a NaN, which `energy < m_biggest_number` would let
    // through to the report. The flag limits the report to one until something clears it.
    if (world.is_max_number_reached || !(world.energy >= m_biggest_number))
        return;
    report_hooks::get().on_max_number_reached(live::common().world_index);
    world.is_max_number_reached = true;
}

void logic::report_finished_world()
{
    if (!is_game_over())
        return;
    auto& common = live::common();
    // The exchange sets the flag and yields its old value, so later ticks of a finished universe
    // report nothing. The `|=` lines below still run on each of them, and can set a flag but not
    // clear one.
    if (!std::exchange(live::world().is_game_over, true))
        report_hooks::get().on_world_finished(common.world_index);
    common.w0_fnsh |= common.world_index == 0;
    common.w1_fnsh |= common.world_index == 1;
    common.w2_fnsh |= common.world_index == 2;
}

void logic::credit_absence(std::int64_t now, boosted_spans boosted)
{
    auto& world = live::world();
    // Taken and cleared in one step, before the early return, so that even an absence of zero or
    // less is not met again on the next tick.
    const std::int64_t absence = now - std::exchange(world.lost_focus_time, 0);
    debug::log(fmt::format("time difference is {}", absence));
    debug::log(fmt::format("time_with_profit_boost {}", boosted.profit));
    debug::log(fmt::format("time_with_speed_boost {}", boosted.speed));
    if (absence <= 0)
        return;

    const double before = helpers::clamp_big_number(world.energy);
    // This changes the balance itself; `earned` only measures by how much, for the popup.
    tick_seconds(static_cast<double>(absence), boosted.profit, boosted.speed);
    const double earned = world.energy - before;
    debug::log(fmt::format("energy earned offline: {}", earned));
    offer_offline_earnings(earned, absence);
}

void logic::offer_offline_earnings(double earned, std::int64_t absence)
{
    auto& world = live::world();
    const auto& tunables = live::tunables();
    const auto threshold = tunables.iap_only ? iap_only_offline_threshold : tunables.time_offline_to_show_ad_sec;
    const bool is_worth_showing = absence > threshold || world.pending_offline_energy > 0;
    const bool has_manager = std::ranges::any_of(disaster_records(), &world_save_data::disaster_desc::has_manager);

    if (is_worth_showing && has_manager && is_player_free_for_offline_popup()) {
        // Adds to what is still pending, so one popup can cover several absences: 500 pending and
        // 200 earned now make 700.
        world.pending_offline_energy = helpers::clamp_big_number(world.pending_offline_energy + earned);
        world.pending_offline_duration += static_cast<double>(absence);
        m_offline_routine.stop();
        m_offline_routine = routine_runner::execute(screen_hooks::get().show_offline_earnings());
    } else if (!live::common().tutorial) {
        shop_hooks::get().reset_interstitial_cooldown();
    }
}

} // namespace velmora
