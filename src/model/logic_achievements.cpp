/*
 * Grants one-time achievements and finds which equivalent the player's record of atoms reaches
 * next. check_achievements() passes each condition with its saved flag to award_once(), so it can
 * run repeatedly and still grant each one once. The equivalents are compared through a kept list
 * of amounts, and their message is a coroutine that waits for a free screen.
 */
#include "model/logic.h"

#include "model/live.h"
#include "services/settings.h"

#include <algorithm>
#include <fmt/format.h>

namespace velmora {

namespace {

constexpr double decillion = 1e33;
constexpr double googol = 1e100;

void award_once(bool& is_awarded, bool is_met, const char* event)
{
    // The condition has been worked out by the caller even when the flag is already set; the flag
    // only stops a second report.
    if (is_awarded || !is_met)
        return;
    // The event name is also the key to the platform's id. Without an id the event is still logged
    // and the flag still set, so an id added later does not complete it for that save.
    const auto& ids = services::settings().achievement_ids;
    if (const auto id = ids.find(event); id != ids.end())
        report_hooks::get().complete_basic_achievement(id->second);
    report_hooks::get().log_event(event);
    is_awarded = true;
}

} // namespace

void logic::check_achievements(const world_save_data& world)
{
    auto& common = live::common();
    award_once(common.ach_travel_10, common.num_time_travels >= 10, "achievement_time_traveler");
    award_once(common.ach_travel_100, common.num_time_travels >= 100, "achievement_mega_time_traveler");
    award_once(common.ach_dicillion_energy, world.energy >= decillion, "achievement_decillion_energy");
    award_once(common.ach_dicillion_dark_energy, world.dark_energy >= decillion, "achievement_decillion_dark_energy");
    award_once(common.ach_googol_energy, world.energy >= googol, "achievement_googol_energy");
    award_once(common.ach_googol_dark_energy, world.dark_energy >= googol, "achievement_dark_googol");
    award_once(
        common.ach_all_unlocked_w0, common.world_index == 0 && are_all_disasters_active(), "achievement_researcher");
    award_once(common.ach_unlocked_w1, is_world_unlocked(1), "achievement_mad_world");
    award_once(common.ach_unlocked_w2, is_world_unlocked(2), "achievement_gods_are_coming");
    award_once(common.ach_finish, common.w0_fnsh && common.w1_fnsh && common.w2_fnsh, "achievement_its_only_beginning");
}

const logic::equivalent& logic::get_next_equivalent() const
{
    // The record is held against the table every frame, so its amounts are worked out once.
    auto& kept = m_equivalent_atoms;
    // A table at another address or of another length means that the kept amounts are stale.
    if (kept.table != m_equivalents.data() || kept.atoms.size() != m_equivalents.size()) {
        kept.table = m_equivalents.data();
        kept.atoms.clear();
        for (const auto& row : m_equivalents)
            kept.atoms.push_back(row.get_atoms());
    }
    const double record = live::world().maximum_atoms_achieved;
    // An amount equal to the record counts as passed: with amounts 10, 100 and 1000, a record of
    // 100 gives the third row, and 1000 gives the last row again.
    const auto next = std::ranges::find_if(kept.atoms, [&](double atoms) { return atoms > record; });
    return next == kept.atoms.end() ? m_equivalents.back() : m_equivalents[next - kept.atoms.begin()];
}

// The icon and the text are taken by value, because the coroutine still needs them after its
// waits.
engine::routine logic::show_equivalent_messages(engine::sprite icon, std::string id)
{
    co_await engine::wait_until([] { return screen_hooks::get().is_main_screen_only(); });
    co_await screen_hooks::get().show_equivalent(
        fmt::format("You've destroyed the same amount of atoms as are in {}!", id), icon);
}

} // namespace velmora
