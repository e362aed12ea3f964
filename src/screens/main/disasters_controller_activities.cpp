/*
 * Runs what the screen does unasked: a loop that uploads the save, shows pending rewards and gives
 * reminders, and a routine that shows the start-up windows in turn. Reminders, offers and the
 * rating request wait until is_main_screen_only() holds, while a pending reward merely skips its
 * turn. The loop awaits each popup before it goes on, so its counters count passes and not
 * seconds. Uploads run beside the loop and are kept single by cloud_sync_started.
 */
#include "screens/main/disasters_controller.h"

#include "account/cloud_sync.h"
#include "app/analytics.h"
#include "app/application.h"
#include "app/network_time.h"
#include "app/rate_app_controller.h"
#include "common/debug.h"
#include "common/helpers.h"
#include "common/saturating_cast.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "online/cloud_save_service_interface.h"
#include "screens/main/disaster_boost_controller.h"
#include "screens/meta/reward_receive_controller.h"
#include "shop/first_time_buyer_special_offer_controller.h"
#include "shop/free_reward_controller.h"
#include "shop/special_offer_controller.h"

#include <algorithm>

namespace velmora {

namespace {

// A setting of 0 allows offers only while the session count is 0, -1 allows them in every session,
// and 3 allows them at 0, 3, 6 and so on. Zero is handled first because the remainder by zero is
// undefined.
bool is_session_for_offers()
{
    auto const sessions = live::common().sessions_count;
    auto const every = live::tunables().show_offer_on_start_every_session;
    return every == 0 ? sessions == 0 : every == -1 || sessions % every == 0;
}

bool may_show_offer(int version, std::int64_t end_time)
{
    // The callers pass versions 0 and 1, so for a given setting only one of the two offers can
    // qualify. An end time equal to the present second still counts.
    auto const& tunables = live::tunables();
    return is_session_for_offers() && !live::common().tutorial && tunables.special_offers_version == version
        && end_time >= live::now() && tunables.show_offer_on_start;
}

} // namespace

engine::wait_while disasters_controller::wait_for_gate() const
{
    // The gate can shut again later, so a caller should open its window right after this wait,
    // with no other wait between.
    return wait_until([this] { return is_main_screen_only(); });
}

routine disasters_controller::tick_activities()
{
    while (true) {
        // The second is a pause between passes; the time spent in popups comes on top of it.
        co_await wait_seconds(1);
        // Not awaited: the upload goes on while the loop continues, and its callback reports the
        // end.
        upload_when_due();
        co_await show_pending_reward();
        if (live::tunables().use_disaster_boosts)
            co_await remind_of_disaster_boosts();
        if (!live::tunables().use_separated_free_rewards) {
            co_await remind_of_free_reward(free_reward_controller::combined_index, &m_free_reward_remainder_timer);
            continue;
        }
        // Each slot has its own counter. The routine is made anew on each call, so the count lives
        // in the member that the pointer names.
        for (int slot = 0; slot < std::ssize(m_free_reward_remainder_timers); ++slot)
            co_await remind_of_free_reward(slot, &m_free_reward_remainder_timers[slot]);
    }
}

void disasters_controller::upload_when_due()
{
    auto const& cloud = live::document().cloud_save_data;
    if (!live::tunables().use_connect_account || cloud_sync_started || !cloud.enabled)
        return;
    // The cooldown must be exceeded: with 300 seconds set, an age of 300 still waits and 301
    // uploads.
    if ((network_time::instance().get_time() - cloud.last_sync_time).total_seconds()
        <= live::tunables().cloud_save_cooldown_s)
        return;
    // Set before the request goes out, since the next pass comes about a second later and would
    // start another upload.
    cloud_sync_started = true;
    auto& app = application::instance();
    app.m_cloud_save_service_interface->upload_save_data(app.data, false).then(guard([this](auto const& outcome) {
        if (outcome.ok())
            debug::error("cloud save synced!");
        // The flag stays set on this branch, and settle_cloud_copy() takes over the duty of
        // clearing it. After success or another error the next pass may try again.
        if (!outcome.ok() && cloud_sync::needs_player(outcome.error()))
            start_routine(settle_cloud_copy());
        else
            cloud_sync_started = false;
    }));
}

// The periodic upload waits until the player's choice has been carried out, or for a cooldown when none could be
// offered, so that the question is not asked again every second.
routine disasters_controller::settle_cloud_copy()
{
    co_await wait_for_gate();
    auto const outcome
        = co_await cloud_sync::settle_refused_upload(guard([this](bool) { cloud_sync_started = false; }));
    // While the player chooses, the callback given above clears the flag, whichever value it
    // brings. Clearing it here would allow a new upload in the middle of the choice.
    if (outcome == cloud_sync::outcome::player_is_choosing)
        co_return;
    co_await wait_seconds(static_cast<double>(live::tunables().cloud_save_cooldown_s));
    cloud_sync_started = false;
}

// The amounts were credited, and a no-ads pass applied, when they were granted; this only shows them.
routine disasters_controller::show_pending_reward()
{
    // Returning leaves the reward pending, so a later pass shows it once the screen is free.
    if (!is_main_screen_only() || is_showing_startup_windows || !application::instance().m_pending_reward.is_any())
        co_return;
    debug::bright_log("SHOW REWARDS!");
    // The pending reward is emptied before the popup is awaited, so it is not shown twice, and
    // whatever is granted meanwhile gathers for a later popup.
    auto const pending = std::exchange(application::instance().m_pending_reward, {});
    // Amounts beyond the range of int are shown as its limit instead of wrapping round.
    reward_receive_controller::collection const reward{
        .mind_crystals = saturating_cast<int>(pending.mind_crystals),
        .time_warps_1d = saturating_cast<int>(pending.time_warps_1d),
        .time_warps_7d = saturating_cast<int>(pending.time_warps_7d),
        .time_warps_14d = saturating_cast<int>(pending.time_warps_14d),
        .permanent_multipler = saturating_cast<int>(pending.multiplier),
        .power_crystals = saturating_cast<int>(pending.power_crystals),
        .reality_crystals = saturating_cast<int>(pending.reality_crystals),
    };
    co_await m_reward_receive_controller->show_and_wait(reward, false);
}

routine disasters_controller::remind_of_disaster_boosts()
{
    // With a setting of 300 the first 300 passes return here and the 301st goes on.
    if (++m_disaster_boost_remainder_timer <= static_cast<float>(live::tunables().remaind_disaster_boost_sec))
        co_return;
    co_await wait_for_gate();
    // The candidates are gathered after the wait, because disasters may have been bought or
    // boosted while the gate was shut.
    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(live::model().m_disasters); ++index) {
        if (live::disaster(index).active && !live::model().is_disaster_boosted(index))
            candidates.push_back(index);
    }
    if (!candidates.empty())
        co_await m_disaster_boost_controller->show_and_wait(
            candidates[helpers::random(0, static_cast<int>(candidates.size()))]);
    // This also happens when there was no candidate, so the next attempt comes after a full
    // interval and not on the next pass.
    m_disaster_boost_remainder_timer = 0;
}

routine disasters_controller::remind_of_free_reward(int slot, float* passes)
{
    // While the slot has nothing on offer the counter is not advanced but keeps its value, since
    // the second test is then skipped.
    if (!free_reward_controller::is_on_offer(slot)
        || ++*passes <= static_cast<float>(live::tunables().remaind_free_reward_sec))
        co_return;
    co_await wait_for_gate();
    // The popup that kept the gate shut may have been this very reward's, and then nothing is shown.
    co_await m_free_reward_controller->show_and_wait(slot);
    *passes = 0;
}

routine disasters_controller::wait_for_turn()
{
    // The pause comes before the gate, so the gate is open at the moment the caller goes on to its
    // window.
    co_await wait_seconds(0.5);
    co_await wait_for_gate();
}

routine disasters_controller::show_startup_windows()
{
    // The hold lasts through all the waits below, which keeps show_pending_reward() from putting a
    // reward between two start-up windows.
    auto const showing = engine::hold_flag(is_showing_startup_windows);
    // A load caused by a change of world skips the offers and the rating request, but not the
    // game-over test below.
    if (!application::instance().m_world_changing) {
        if (may_show_offer(0, live::common().offer_end_time) && live::common().offer_available >= 1) {
            co_await wait_for_turn();
            co_await m_special_offer_controller->show_and_wait();
        }
        if (may_show_offer(1, live::common().first_time_offer_end_time)) {
            co_await wait_for_turn();
            co_await m_first_time_buyer_special_offer_controller->show_and_wait();
        }
        co_await ask_for_rating();
    }
    if (!live::tunables().use_new_world_reset_way && live::model().is_game_over())
        show_game_over();
}

routine disasters_controller::ask_for_rating()
{
    constexpr std::array sessions_that_ask{25, 50, 75};
    auto const session = live::common().sessions_count;
    if (!live::common().show_rate_app || std::ranges::count(sessions_that_ask, session) == 0)
        co_return;
    // Sessions 25 and 50 leave the flag set so that the next milestone can ask; session 75 is the
    // last and clears it for good.
    if (session == sessions_that_ask.back())
        live::common().show_rate_app = false;
    analytics::log_event("rate_app_shown_" + to_text(session));
    co_await wait_for_turn();
    co_await m_rate_app_controller->show_and_wait();
}

} // namespace velmora
