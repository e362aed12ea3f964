/*
 * Holds what a single ad takes from the game and gives it back on destruction. The flags are set
 * from outside while a flow runs, and wait_for_late_reward polls them after the ad has closed. The
 * opening message and the input cover are static because they also span time outside a showing.
 */
#include "shop/ad_showing.h"

#include "app/analytics.h"
#include "common/text_format.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "model/live.h"
#include "shop/ad_opening_message_controller.h"
#include "ui/screen_directory.h"
#include "ui/sounder2.h"
#include "ui/ui_block.h"

namespace velmora {

namespace {

constexpr int late_reward_steps = 10;

} // namespace

routine ad_showing::show_opening_message()
{
    return screen_directory::instance->m_ad_opening_message_controller->show();
}

routine ad_showing::hide_opening_message()
{
    return screen_directory::instance->m_ad_opening_message_controller->hide();
}

engine::scope_guard ad_showing::block_input()
{
    auto const cover = engine::instantiate<ui_block>(engine::persistent_root());
    cover->show();
    return engine::scope_guard([item = cover->root()] { item.destroy(); });
}

// Undoes only what this showing took, so one that never muted leaves the sound alone.
ad_showing::~ad_showing()
{
    if (m_was_kept_awake)
        engine::device::keep_screen_awake(*m_was_kept_awake);
    if (m_muted)
        sounder2::instance().unmute();
}

void ad_showing::mute()
{
    m_muted = true;
    sounder2::instance().mute();
}

void ad_showing::keep_screen_awake()
{
    // The earlier setting must be read before it is overwritten, as the destructor restores it.
    m_was_kept_awake = engine::device::keeps_screen_awake();
    engine::device::keep_screen_awake(true);
}

routine ad_showing::wait_for_late_reward() const
{
    if (!live::tunables().use_reward_close_hack || !may_reward_late())
        co_return;

    // The configured delay is split into ten waits: 2000 ms gives steps of 0.2 seconds, and a
    // reward ends the wait at the next step.
    double const step_seconds
        = static_cast<double>(live::tunables().delay_after_ad_close_ms) / 1000 / late_reward_steps;
    engine::log::info("wait for rewarded: step 7");
    int step = 0;
    for (; !rewarded && step < late_reward_steps; ++step) {
        co_await wait_seconds(step_seconds);
        engine::log::info("wait for rewarded: step 8");
    }
    // Logs how many steps the reward took, such as "close_before_reward_3", or
    // "close_before_reward_false" when it never came.
    analytics::log_event("close_before_reward_" + (rewarded ? to_text(step) : "false"));
    engine::log::info(rewarded ? "wait for rewarded: step 9" : "wait for rewarded: step 10");
}

} // namespace velmora
