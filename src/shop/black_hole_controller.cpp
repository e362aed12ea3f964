/*
 * Pays out the energy banked in the world's black hole, plain or multiplied after an ad. The popup
 * just starts the payout: either button closes it and launches add_energy as a separate routine,
 * the ad button only when the ad is rewarded. The amounts are read from the live world on each
 * update, so the display follows the bank.
 */
#include "shop/black_hole_controller.h"

#include "app/analytics.h"
#include "common/helpers.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "shop/ads.h"
#include "shop/black_hole_animation.h"
#include "ui/common_energy_congrats.h"
#include "ui/screen_directory.h"

namespace velmora {

double black_hole_controller::get_energy_x1()
{
    return live::world().black_hole_energy;
}

double black_hole_controller::get_energy_with_ad()
{
    // A bank of 50 and a multiplier of 3 give 150, subject to the clamp.
    return helpers::clamp_big_number(get_energy_x1() * static_cast<double>(live::tunables().black_hole_ad_multiplier));
}

routine black_hole_controller::show_and_wait()
{
    begin_showing();
    update();
    m_ad_button_text.set("Get x" + to_text(live::tunables().black_hole_ad_multiplier));
    bool const use_new_format = live::tunables().use_new_numbers_format;
    m_energy_x1->set_active(!use_new_format);
    m_energy_ad->set_active(!use_new_format);
    m_energy_x1_2->set_active(use_new_format);
    m_energy_ad_2->set_active(use_new_format);

    bind_close();
    bind_guarded(m_get_x1_button, [this] { collect(); });
    bind_guarded(m_show_ad_button, [this] { collect_after_ad(); });
    co_await open_and_wait();
}

void black_hole_controller::collect()
{
    analytics::log_event("black_hole_x1");
    routine_runner::execute(add_energy(false));
    close();
}

void black_hole_controller::collect_after_ad()
{
    // Closed before the ad starts; a flow without a reward leaves the bank as it was.
    close();
    ads::instance().watch_rewarded(guard([this](bool rewarded) {
        if (!rewarded)
            return;
        analytics::log_event("ad_black_hole");
        routine_runner::execute(add_energy(true));
    }));
}

// The payout can be spent, but does not count as atoms.
routine black_hole_controller::add_energy(bool use_ad)
{
    // Taken before the bank is set to 0, since both getters read it.
    double const payout = use_ad ? get_energy_with_ad() : get_energy_x1();
    live::world().energy += payout;
    live::world().black_hole_energy = 0;
    live::model().clamp_accumulations();

    // The energy is already credited here; the two windows just show it.
    co_await screen_directory::instance->m_black_hole_animation->show_and_wait();
    co_await screen_directory::instance->m_common_energy_congrats->show_and_wait(payout, 0, "");
}

void black_hole_controller::update()
{
    m_show_ad_button.set_interactable(ads::instance().is_rewarded_ads_available());
    m_energy_x1->set_big_number(get_energy_x1());
    m_energy_x1_2->set_big_number(get_energy_x1());
    m_energy_ad->set_big_number(get_energy_with_ad());
    m_energy_ad_2->set_big_number(get_energy_with_ad());
}

} // namespace velmora
