/*
 * Shows received rewards one kind after another in a single popup. Each call puts its collection
 * in m_queue and waits until it is at the front, so two calls never fill the popup at the same
 * time. It then loops: present_next() takes one kind out of the collection, the popup is opened
 * and awaited, and the loop ends when nothing is left.
 */
#include "screens/meta/reward_receive_controller.h"

#include "app/shop_access.h"

#include <fmt/format.h>
#include <utility>

namespace velmora {

namespace {

// 1 gives "1 Mind Crystal", 3 gives "3 Mind Crystals".
std::string counted(int count, std::string_view noun)
{
    return fmt::format("{} {}{}", count, noun, count > 1 ? "s" : "");
}

} // namespace

routine reward_receive_controller::show_and_wait(
    std::shared_ptr<collection> in_collection, bool try_show_interstirial_after_close)
{
    if (!in_collection || !in_collection->has_any_reward())
        co_return;

    // An iterator into a std::list stays valid while other entries come and go, which the wait
    // below relies on.
    auto const turn = m_queue.insert(m_queue.end(), in_collection);
    // Made before the first wait, so the entry is removed however the routine ends. An entry left
    // behind would block all later calls.
    engine::scope_guard const leave_queue([&] { m_queue.erase(turn); });
    co_await wait_until([&] { return m_queue.begin() == turn; });

    // Checked anew after each popup, so a reward that the caller adds to the shared collection in
    // the meantime is shown too.
    while (in_collection->has_any_reward()) {
        begin_showing();
        present_next(*in_collection);
        bind_silent(m_ok, [this] { close(); });
        co_await open_and_wait();
        // Offered after each dismissed kind, not once per call: three kinds make three offers.
        if (try_show_interstirial_after_close)
            co_await shop_access::get().offer_interstitial();
    }
}

routine reward_receive_controller::show_and_wait(collection in_collection, bool try_show_interstirial_after_close)
{
    // The copy lives in a shared collection of its own, so the caller's values are not emptied.
    return show_and_wait(std::make_shared<collection>(in_collection), try_show_interstirial_after_close);
}

// Must bring a counter to 0 whenever any reward is left, or the loop in show_and_wait() would not
// end; a new field in the collection therefore needs a branch here. With 5 mind crystals and one
// 7-day warp, the first call shows "5 Mind Crystals" and the second the warp.
void reward_receive_controller::present_next(collection& rewards) const
{
    auto const take = [](int& counter) { return std::exchange(counter, 0); };

    if (rewards.mind_crystals != 0)
        present(m_crystals, counted(take(rewards.mind_crystals), "Mind Crystal"));
    else if (rewards.quick_time_warps != 0)
        present(m_warp, counted(take(rewards.quick_time_warps), "Quick Time Warp"));
    else if (rewards.power_crystals != 0)
        present(m_power_crystals, counted(take(rewards.power_crystals), "Power Crystal"));
    else if (rewards.reality_crystals != 0)
        present(m_reality_crystals, counted(take(rewards.reality_crystals), "Reality Crystal"));
    else if (rewards.permanent_multipler != 0)
        present(m_multiplier, fmt::format("x{} Permanent Multiplier", take(rewards.permanent_multipler)));
    else if (take(rewards.time_warps_1d) != 0)
        present_warp("1-Day Time Warp", "1d");
    else if (take(rewards.time_warps_7d) != 0)
        present_warp("7-Days Time Warp", "7d");
    else if (take(rewards.time_warps_14d) != 0)
        present_warp("14-Days Time Warp", "14d");
}

void reward_receive_controller::present(engine::object const& icon, std::string_view name) const
{
    // Also switches off the icon of the kind shown before.
    for (auto const& each : {m_crystals, m_warp, m_multiplier, m_power_crystals, m_reality_crystals, m_time_warps_days})
        each.set_active(each == icon);
    root().set_color("accent", icon.get_color("glow"));
    m_name.set(name);
}

// The three lengths share one icon, and the label on it tells them apart.
void reward_receive_controller::present_warp(std::string_view name, std::string_view days) const
{
    present(m_time_warps_days, name);
    m_time_warps_days_lable.set(days);
}

} // namespace velmora
