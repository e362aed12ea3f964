/*
 * Connects the header's buttons to a buy mode change, a screen or a time warp. bind_buttons
 * attaches the handlers to the caller's bag, and a press on a screen's button starts that screen's
 * routine without waiting for it. Small functions choose between two screens by the tunables or
 * toggle the shop. The quick warp has a routine of its own, because it checks, animates, pays and
 * congratulates in turn.
 */
#include "screens/main/main_header.h"

#include "app/analytics.h"
#include "app/shop_access.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/disasters_info_controller.h"
#include "screens/main/energy_concentrator_controller.h"
#include "screens/main/energy_info_controller.h"
#include "screens/main/equivalent_controller.h"
#include "screens/main/warps_controller.h"
#include "screens/meta/event_controller.h"
#include "screens/meta/menu_controller.h"
#include "screens/meta/permanent_multiplier_info_controller.h"
#include "screens/meta/profit_boost_controller_old.h"
#include "screens/meta/profit_boost_for_crystals_controller.h"
#include "screens/meta/reality_crystals_creator_controller.h"
#include "screens/meta/speed_boost_for_crystals_controller.h"
#include "screens/meta/time_warp_animation.h"
#include "shop/black_hole_controller.h"
#include "shop/boost_controller.h"
#include "shop/first_time_buyer_special_offer_controller.h"
#include "shop/free_reward_controller.h"
#include "shop/shop_controller.h"
#include "shop/special_offer_controller.h"
#include "ui/base_controller.h"
#include "ui/common_congrats.h"
#include "ui/common_energy_congrats.h"

namespace velmora {

namespace {

// Valid only while disasters_controller::instance is set.
screen_directory& screens()
{
    return *disasters_controller::instance;
}

// Steps through the modes in enum order and returns from Max to x1. The reference points into the
// live world, so the change takes effect there.
void switch_buy_mode()
{
    using mode = world_save_data::upgrade_type_t;
    auto& current = live::world().upgrade_type;
    current = current < mode::Max ? mode(static_cast<int>(current) + 1) : mode::x1;
}

// The choice is made at each press, so a changed tunable takes effect without binding again.
routine show_speed_boost()
{
    return live::tunables().iap_only ? screens().m_speed_boost_for_crystals_controller->show()
                                     : screens().m_boost_controller->show();
}

routine show_profit_boost()
{
    return live::tunables().iap_only ? screens().m_profit_boost_for_crystals_controller->show()
                                     : screens().m_profit_boost_controller_old->show();
}

// The same button closes the shop if it is open, and either way the caller gets one routine to
// run.
routine toggle_shop()
{
    auto const& shop = screens().m_shop_controller;
    return shop->m_is_showen ? shop->hide() : shop->show();
}

} // namespace

void main_header::bind_buttons(subscriptions& bag)
{
    auto const bind = [&](std::string_view button, std::function<void()> action) {
        on_click_with_sound(child(button), bag, std::move(action));
    };
    // The screen function is called on each press, not while binding, so every opening gets a
    // fresh routine.
    auto const opens = [&](std::string_view button, std::function<routine()> screen) {
        bind(button, [screen = std::move(screen)] { routine_runner::execute(screen()); });
    };

    bind("m_upgrade_type_button", switch_buy_mode);
    // The goals button beside it opens the event; this one only marks that there is one.
    bind("m_event_button", [] {});

    opens("m_button_crystals", [] { return screens().m_shop_controller->show(); });
    opens("m_button_power_crystals", [] { return screens().m_energy_concentrator_controller->show(); });
    opens("m_button_reality_crystals", [] { return screens().m_reality_crystals_creator_controller->show(); });
    opens("m_button_multipliers", [] { return screens().m_permanent_multiplier_info_controller->show_and_wait(true); });
    opens("m_menu_button", [] { return screens().m_menu_controller->show(); });

    opens("m_equivalent_button", [] { return screens().m_equivalent_controller->show(); });
    opens("m_energy_info_button", [] { return screens().m_energy_info_controller->show_and_wait(); });
    opens("m_shop_button", toggle_shop);
    opens("m_disasters_button", [] { return screens().m_disasters_info_controller->show(); });

    opens("m_profit_boost_button", show_profit_boost);
    opens("m_boost_button", show_speed_boost);
    opens("m_warp_button", [this] { return on_quick_time_warp_button(); });
    opens("m_free_reward_button",
        [] { return screens().m_free_reward_controller->show_and_wait(free_reward_controller::combined_index); });
    // The slot is captured by value, as the handler runs after the loop has ended. Slot 2 belongs
    // to m_free_reward_button_2.
    for (int slot = 0; slot < std::ssize(m_free_reward_holders); ++slot)
        opens("m_free_reward_button_" + to_text(slot),
            [slot] { return screens().m_free_reward_controller->show_and_wait(slot); });
    opens("m_special_offer_button", [] { return screens().m_special_offer_controller->show_and_wait(); });
    opens("m_first_time_buyer_specrial_offer_button",
        [] { return screens().m_first_time_buyer_special_offer_controller->show_and_wait(); });
    opens("m_black_hole_button", [] { return screens().m_black_hole_controller->show_and_wait(); });
    opens("m_goals_button", [] { return screens().m_event_controller->show_and_wait(); });
}

// Spends a quick warp on the energy of quick_warps_hours. With no warps left, or with nothing
// worth gaining, it returns before the count is touched.
routine main_header::on_quick_time_warp_button()
{
    if (live::common().quick_warps_available <= 0) {
        // Started on its own, so this routine ends without waiting for the warps screen.
        routine_runner::execute(screens().m_warps_controller->show_and_wait());
        co_return;
    }

    constexpr double seconds_per_hour = 3600;
    constexpr double least_worth_a_warp = 0.01;
    // Worked out once before the animation, so the amount credited and the amount congratulated
    // are the same. Two hours would ask for 7200 seconds.
    double const energy = live::model().get_energy_after_time(live::tunables().quick_warps_hours * seconds_per_hour);
    if (energy < least_worth_a_warp || !live::model().has_any_villain()) {
        co_await common_congrats::show_shared("No sense for Time Warp.");
        co_return;
    }

    co_await screens().m_time_warp_animation->show_and_wait();
    // The warp is taken and the energy added with no wait between them, and before the
    // congratulations, so the gain does not depend on that popup being closed.
    --live::common().quick_warps_available;
    live::model().add_energy(energy);
    analytics::log_event("quick_time_warp");
    co_await screens().m_common_energy_congrats->show_and_wait(energy, 0, "");
    co_await shop_access::get().offer_interstitial();
}

} // namespace velmora
