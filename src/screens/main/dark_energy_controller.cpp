/*
 * Runs the time-travel window and the travel itself, which is one coroutine: ask how to travel,
 * offer a bonus for an ad, take the crystals if progress is kept, reset the model, then play the
 * animation and the congratulation. The player can call it off at the first two steps, and nothing
 * is paid or reset before both are done. Scope guards undo the pause, the input block and the
 * hidden button however the coroutine ends.
 */
#include "screens/main/dark_energy_controller.h"

#include "app/analytics.h"
#include "app/shop_access.h"
#include "common/localization.h"
#include "common/saturating_cast.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/using_time_stone_controller.h"
#include "screens/meta/time_travel_animation.h"
#include "shop/watch_before_dark_energy_controller.h"
#include "ui/common_energy_congrats.h"

#include <algorithm>

namespace velmora {

namespace {

// For 50 dark energy the bonus offered is 50 * 0.2 = 10.
constexpr double ad_bonus_share = 0.2;

// The returned guard must be kept for as long as the pause should last. It refers to the model
// that was paused, and tests that reference before it clears the flag.
engine::scope_guard pause_model()
{
    live::model().m_paused = true;
    return engine::scope_guard([model = engine::ref<logic>(&live::model())] {
        if (model)
            model->m_paused = false;
    });
}

} // namespace

dark_energy_controller::dark_energy_controller(engine::object root)
    : sliding_window(std::move(root))
    , m_using_time_stone_controller(disasters_controller::instance->m_popups)
    , m_watch_before_dark_energy_controller(disasters_controller::instance->m_popups)
    , m_dark_energy_congrats_controller(disasters_controller::instance->m_popups)
{
}

bool dark_energy_controller::can_reset()
{
    return live::model().get_dark_energy() >= 1;
}

routine dark_energy_controller::show()
{
    begin_showing();
    update();
    co_await open();
    // The window may have been closed while it was sliding in; its buttons are then left unbound.
    if (!is_open())
        co_return;

    // Another showing may have bound the buttons during the slide.
    begin_showing();
    bind_close();
    // The handle is kept so that `hide` can tell that a travel is running.
    bind_click(m_reset_button, [this] { m_travel = start_routine(reset()); });
}

routine dark_energy_controller::hide()
{
    if (m_travel.is_running())
        co_return;
    // The owner is told before the slide out begins, while the interstitial waits until the window
    // has gone.
    disasters_controller::instance->on_sliding_window_self_closed();
    co_await disappear();
    co_await shop_access::get().offer_interstitial();
}

void dark_energy_controller::update() const
{
    auto& model = live::model();
    model.m_changes_notifier.visited("time_travel");

    auto const percent = saturating_cast<std::int64_t>(model.get_accumulated_dark_energy_effectiveness());
    m_desc.set(format_text(localization::localize("TIME_TRAVEL_GET_X"), percent));
    m_percentage.set(to_text(percent) + "%");
    m_dark_energy_result2->set_big_number(model.get_dark_energy());

    bool const possible = can_reset();
    m_reset_button.set_interactable(possible);
    m_try_later.set_active(!possible);
}

routine dark_energy_controller::reset()
{
    using result_type = using_time_stone_controller::result_type;

    // Tested again because the button shows only what the last update found.
    if (!can_reset())
        co_return;
    auto const paused = pause_model();
    // No popup covers the screen between the steps, nor while an ad is loading or closing.
    auto const blocked = disasters_controller::instance->block_input();
    // Read once, so that the popup, the bonus and the final congratulation all work from the same
    // amount.
    double const amount = live::model().get_dark_energy();
    auto const crystals_to_keep_progress = live::tunables().crystals_to_keep_progress;

    // Stays `none` if the popup ends without reporting a result, which counts as calling the
    // travel off.
    auto choice = result_type::none;
    co_await m_using_time_stone_controller->show_and_wait(
        amount, crystals_to_keep_progress, [&](result_type result) { choice = result; });
    bool const keep_progress = choice == result_type::use_and_keep_progress;
    if (choice != result_type::use && !keep_progress)
        co_return;

    m_reset_button.set_active(false);
    engine::scope_guard const restore_button([button = m_reset_button] { button.set_active(true); });
    auto const additional = co_await offer_bonus(amount * ad_bonus_share);
    // This tests whether there is a value, not whether it is zero: a bonus of 0 goes on with the
    // travel, and only an empty result stops it.
    if (!additional)
        co_return;

    // The crystals are taken only here, past the last point where the player can back out.
    if (keep_progress) {
        live::common().crystals -= crystals_to_keep_progress;
        live::save();
    }
    live::model().reset(*additional, keep_progress);
    analytics::log_event("time_travel");

    co_await disasters_controller::instance->m_time_travel_animation->show_and_wait();
    co_await m_dark_energy_congrats_controller->show_and_wait(0, amount + *additional, "");
}

task<std::optional<double>> dark_energy_controller::offer_bonus(double bonus)
{
    using enum watch_before_dark_energy_controller::enum_result_value;

    // Without the pass and with no ads left, the question is skipped and the travel goes on with
    // no bonus.
    if (!live::model().is_no_ads_pass_active() && live::common().reset_ads_available <= 0)
        co_return 0;

    switch (co_await m_watch_before_dark_energy_controller->ask(bonus)) {
    case close:
        co_return std::nullopt;
    case skip:
        co_return 0;
    case use_no_ads:
        co_return bonus;
    case watch_ad:
        break;
    }

    // Pass holders are asked even when none are left, so the clamp keeps the count from going
    // below zero.
    live::common().reset_ads_available = std::max<std::int64_t>(0, live::common().reset_ads_available - 1);
    // An ad that does not end in a reward costs the player the bonus, not the travel.
    if (!co_await shop_access::get().watch_rewarded_and_wait({}))
        co_return 0;
    analytics::log_event("ad_reset_rewarded");
    co_return bonus;
}

} // namespace velmora
