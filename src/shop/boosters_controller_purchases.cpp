/*
 * Carries out the shop's purchases that need no store. A routine checks that the purchase makes
 * sense or takes its cost, changes the live data, saves, and only then awaits the popup that shows
 * the result, so that quitting during the popup loses nothing. Bought, stocked and gift time warps
 * all end in use_time_warp().
 */
#include "shop/boosters_controller.h"

#include "app/analytics.h"
#include "app/application.h"
#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/meta/reward_receive_controller.h"
#include "screens/meta/time_warp_animation.h"
#include "shop/mind_crystals.h"
#include "shop/time_warps.h"
#include "ui/common_congrats.h"
#include "ui/common_energy_congrats.h"
#include "ui/screen_directory.h"

namespace velmora {

namespace {

// A warp that would bring less energy than this is refused before anything is taken for it.
constexpr double least_worthwhile_gain = 0.01;
// The event name and the message in on_buy_accelerator() spell out this three as text, so they
// must change with it.
constexpr int accelerators_in_a_pack = 3;
constexpr std::int64_t developer_gift_pause_seconds = 10;

routine show_message(std::string_view key, std::string_view argument = "")
{
    return common_congrats::show_shared(format_text(localization::localize(key), argument));
}

} // namespace

routine boosters_controller::on_buy_time_warp(int days, int crystals)
{
    double const gain = time_warps::energy_of(days);
    // The stock can be null, which counts as having no free warps of this length.
    auto* const stock = time_warps::stock(days);
    bool const in_stock = stock && *stock > 0;
    // The warning about a useless warp is for players who could take it. With no stock, 4 crystals
    // and a price of 10, the flow goes on to pay() instead.
    bool const within_reach = in_stock || live::common().crystals >= crystals;

    if (within_reach && gain < least_worthwhile_gain) {
        co_await show_message("NO_SENSE_TO_TIMEWARP");
    } else if (in_stock) {
        // A stocked warp is used before crystals are asked for. The save in use_time_warp() writes
        // this change together with the energy.
        --*stock;
        analytics::log_event("use_free_time_warp_" + to_text(days));
        co_await use_time_warp(gain);
    } else if (co_await mind_crystals::pay(crystals)) {
        analytics::log_event("buy_time_warp_" + to_text(days));
        co_await use_time_warp(gain);
    }
    live::save();
}

// Expects the caller to have taken the cost already, in memory at least.
routine boosters_controller::use_time_warp(double energy)
{
    live::model().add_energy(energy);
    // The cost and the energy go into one write, so that a crash during the animation cannot part them.
    live::save();
    co_await screen_directory::instance->m_time_warp_animation->show_and_wait();
    co_await screen_directory::instance->m_common_energy_congrats->show_and_wait(energy, 0, "");
}

routine boosters_controller::on_buy_multiplier(int value, int crystals)
{
    if (co_await mind_crystals::pay(crystals)) {
        // The sum belongs to the current world: 5 with a value of 12 becomes 17.
        live::world().permanent_multipliers += value;
        live::save();
        analytics::log_event("buy_multiplier_" + to_text(value));
        co_await screen_directory::instance->m_reward_receive_controller->show_and_wait(
            {.permanent_multipler = value}, false);
    }
    live::save();
}

routine boosters_controller::on_buy_accelerator(bool is_pack, std::int64_t crystals)
{
    // A stored accelerator is used up before a single one is sold, and the price is then ignored.
    // A pack is always paid for. It goes into the common stock, while a bought single goes
    // straight to the current world.
    if (!is_pack && live::common().num_accelerators_to_use > 0) {
        co_await use_stored_accelerator();
    } else if (co_await mind_crystals::pay(crystals)) {
        if (is_pack)
            live::common().num_accelerators_to_use += accelerators_in_a_pack;
        else
            ++live::world().num_accelerators;
        live::save();
        analytics::log_event(is_pack ? "buy_accelerator_x3" : "buy_accelerator");
        co_await show_message("ACCELERATOR_BOUGHT_X", is_pack ? " x3!" : "!");
    }
}

routine boosters_controller::use_stored_accelerator()
{
    // Declining leaves the stock untouched, and nothing is charged instead.
    if (!co_await screen_directory::instance->show_prompt_use_booster_in_this_universe())
        co_return;
    --live::common().num_accelerators_to_use;
    ++live::world().num_accelerators;
    live::save();
    co_await common_congrats::show_shared("Accelerator was applied to this universe!");
}

routine boosters_controller::on_buy_ad_watch_boost(std::int64_t crystals)
{
    if (co_await mind_crystals::pay(crystals)) {
        // Holds the total after the addition, so a boost of 2 raised by 1 is announced as x3.
        auto const boost = live::common().ad_watch_energy_boost += live::tunables().ad_watch_energy_boost_mult;
        live::save();
        analytics::log_event("buy_ad_watch_boost");
        co_await show_message("AD_WATCH_BOOST_BOUGHT_X", "x" + to_text(boost));
    }
    live::save();
}

routine boosters_controller::on_use_free_gift_time_warp()
{
    auto const seconds = static_cast<double>(live::tunables().free_gift_time_warp_duration_s);
    double const gain = live::model().get_energy_after_time(seconds);
    // A refused gift stays ready, because its next ready time is set only in the other branch.
    if (gain < least_worthwhile_gain) {
        co_await show_message("NO_SENSE_TO_TIMEWARP");
    } else {
        auto const pause = application::instance().m_is_developer ? developer_gift_pause_seconds
                                                                  : live::tunables().free_gift_time_warp_pause_s;
        // Set before the warp, so that the save in use_time_warp() records the gift as used along
        // with its energy.
        live::common().free_time_warp_ready_time = live::now() + pause;
        analytics::log_event("use_free_gift_time_warp");
        co_await use_time_warp(gain);
    }
    live::save();
}

} // namespace velmora
