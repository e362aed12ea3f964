/*
 * Offers a free reward and pays it out. show_and_wait() copies the reward into a gift, ask() shows
 * it and tells whether the player accepted, and collect() grants it, at once under the pass or
 * else through an ad. The gift passes by value between these steps, so its amount and kind stay as
 * they were at the opening, while grant() writes to the live save. s_block_renew is held for the
 * whole flow and also turns a second flow away.
 */
#include "shop/free_reward_controller.h"

#include "app/analytics.h"
#include "common/localization.h"
#include "common/saturating_cast.h"
#include "common/text_format.h"
#include "model/calendar.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/meta/reward_receive_controller.h"
#include "screens/widgets/countdown.h"
#include "shop/ads.h"
#include "ui/screen_directory.h"

#include <algorithm>
#include <array>
#include <limits>

namespace velmora {

namespace {

using collection = reward_receive_controller::collection;

// The member pointers tie a kind to the balance it raises in the save and to the counter that the
// reward popup reads.
struct reward_kind {
    char const* name;
    char const* sprite;
    char const* combined_event;
    std::int64_t common_save_data::* balance;
    int collection::* counter;
};

// The type number in the save is an index into this table, so the order must not change: type 1 is
// the Quick Time Warp.
constexpr std::array<reward_kind, common_save_data::free_reward::kind_count> kinds{{
    {"Mind Crystal", "inline/mind_crystal", "ad_free_reward_crystals", &common_save_data::crystals,
        &collection::mind_crystals},
    {"Quick Time Warp", "icons/time_warp", "ad_free_reward_quick_warps", &common_save_data::quick_warps_available,
        &collection::quick_time_warps},
    {"Power Crystal", "inline/power_crystal", "ad_free_reward_power_crystals", &common_save_data::power_crystals,
        &collection::power_crystals},
}};

bool can_collect()
{
    return live::model().is_no_ads_pass_active() || ads::instance().is_rewarded_ads_available();
}

} // namespace

// A reward as it was when the popup opened.
struct free_reward_controller::gift {
    // Expects an index that is_on_offer() has accepted. The combined index is -1 and never reaches
    // the array, as each choice below evaluates only its own side.
    explicit gift(int reward_index)
        : index(reward_index)
    {
        auto const& common = live::common();
        // The popups show one whole number, and a reward never takes.
        amount = std::clamp<std::int64_t>(is_combined() ? common.free_reward_amount : common.free_rewards[index].amount,
            0, std::numeric_limits<int>::max());
        auto const type = is_combined() ? common.free_reward_type : common.free_rewards[index].type;
        // Any other number leaves the kind null. Such a reward credits nothing, yet grant() still
        // marks it as taken.
        if (type >= 0 && type < std::ssize(kinds))
            kind = &kinds[type];
    }

    bool is_combined() const { return index == combined_index; }

    void grant()
    {
        auto& common = live::common();
        // The credited amount is kept apart from the offered one, and collect() shows the credited
        // one.
        if (kind)
            credited = credit_up_to(common.*kind->balance, amount, amount);
        if (is_combined()) {
            if (kind)
                analytics::log_event(kind->combined_event);
            // A zero amount is what takes the combined reward off offer in is_on_offer().
            common.free_reward_amount = 0;
        } else {
            analytics::log_event("free_reward");
            common.free_rewards.at(index).day_rewarded = day;
        }
        live::save();
    }

    int index;
    // Taken at the opening, so a reward opened on day 41 and granted after midnight is still
    // marked for day 41.
    int day = calendar::day_of_year(live::now());
    std::int64_t amount = 0;
    std::int64_t credited = 0;
    reward_kind const* kind = nullptr; // Null when the save names a kind that this version does not know.
};

bool free_reward_controller::is_on_offer(int reward_index)
{
    auto const& common = live::common();
    if (reward_index == combined_index)
        return common.free_reward_amount != 0;
    // The range is checked before the element is read, so an index outside the array simply means
    // not on offer.
    return reward_index >= 0 && reward_index < std::ssize(common.free_rewards)
        && common.free_rewards[reward_index].day_rewarded != common.free_rewards[reward_index].day;
}

std::string free_reward_controller::get_time_remain_string(int num)
{
    return time_until(live::common().free_reward_end_time, num);
}

routine free_reward_controller::show_and_wait(int reward_index)
{
    // A second flow beside a running one could pay the same reward twice.
    if (s_block_renew || !is_on_offer(reward_index))
        co_return;
    auto const renewal_blocked = engine::hold_flag(s_block_renew);
    // Hides the popup on every way out, also when the ad gives no reward.
    engine::scope_guard const put_away([this] { set_active(false); });

    gift const reward(reward_index);
    bool const accepted = co_await ask(reward);
    if (accepted && !reward.is_combined())
        analytics::log_event("free_crystals_reward_started");
    co_await disappear();

    // The faded backdrop stays to the end: it keeps taps and the automatic popups away.
    set_active(true);
    co_await (accepted ? collect(reward) : ads::offer_interstitial());
}

task<bool> free_reward_controller::ask(gift reward)
{
    begin_showing();
    if (reward.kind) {
        // An amount of 3 reads "3 Mind Crystals", and 1 reads "1 Mind Crystal".
        m_name.set(format_text("{0} {1}{2}", reward.amount, reward.kind->name, reward.amount >= 2 ? "s" : ""));
        m_reward_image.set({reward.kind->sprite});
    }
    // Only the combined reward expires. The flag must be set before update(), which reads it.
    m_closes_on_expiry = reward.is_combined();
    update();
    co_await appear();

    bool pressed = false;
    // The click handler refers to the local flag above, so it must be unbound before this routine
    // ends.
    engine::scope_guard const unbind([this] { m_subscriptions.cancel(); });
    bind_close();
    bind_click(m_watch_button, [&] {
        pressed = true;
        close();
    });
    co_await wait_until_closed();
    // Checked again because the pass or the ad may have gone since the button was last enabled.
    co_return pressed&& can_collect();
}

routine free_reward_controller::collect(gift reward)
{
    if (live::model().is_no_ads_pass_active()) {
        reward.grant();
    } else {
        // The reward is granted inside the callback, so it is saved before the reward popup. The
        // reference holds because this routine stays suspended while the ad runs.
        auto const on_watched = [&reward](bool rewarded) {
            if (rewarded)
                reward.grant();
        };
        if (!co_await ads::instance().watch_rewarded_and_wait(on_watched))
            co_return;
    }

    collection received;
    if (reward.kind)
        received.*reward.kind->counter = saturating_cast<int>(reward.credited);
    co_await screen_directory::instance->m_reward_receive_controller->show_and_wait(received, false);
}

void free_reward_controller::update()
{
    bool const has_pass = live::model().is_no_ads_pass_active();
    m_watch_button.set_interactable(can_collect());
    m_watch_button.set_bool("playsAd", !has_pass);
    m_watch_button_text.set(localization::localize(has_pass ? "OK" : "WATCH"));
    m_time_remain.set("Time remaining: " + get_time_remain_string(3));
    // Closing this way leaves the press unset, so an expired offer counts as declined.
    if (m_closes_on_expiry && live::common().free_reward_end_time <= live::now())
        close();
}

} // namespace velmora
