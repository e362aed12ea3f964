/*
 * Fills and opens the window, and offers a reset once the universe is over. Both tabs are filled
 * and the reset is settled before the opening is awaited, so the window appears complete.
 */
#include "milestones_statistics/achievements_controller.h"

#include "app/shop_access.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/game_over_controller.h"
#include "ui/screen_directory.h"

namespace velmora {

// screen_directory::instance is dereferenced here, so it must be set before this window is built.
achievements_controller::achievements_controller(engine::object root)
    : sliding_window(std::move(root))
    , m_milestones_list_controller(screen_directory::instance->m_popups)
{
}

routine achievements_controller::show()
{
    begin_showing();
    bind_close();
    m_milestones->fill();
    m_statistics->fill();
    m_tab_button_levels->subscribe(m_subscriptions);
    m_tab_button_statistics->subscribe(m_subscriptions);
    m_tab_button_levels->select();
    offer_reset();
    co_await open();
}

routine achievements_controller::hide()
{
    screen_directory::instance->on_sliding_window_self_closed();
    co_await disappear();
    // The ad is offered only after the disappearance has been awaited.
    co_await shop_access::get().offer_interstitial();
}

void achievements_controller::offer_reset()
{
    bool const is_offered = live::model().is_game_over() && live::tunables().use_new_world_reset_way;
    // Set in both cases, so a window shown again does not keep the state of an earlier universe.
    m_reset_world_holder.set_active(is_offered);
    if (!is_offered)
        return;

    m_reset_world_lable.set(live::world().game_over_bonus_given ? "Reset this Universe and try it over"
                                                                : "Reset this Universe and get Mind Crystals");
    // close is handed on as a callback, not called here.
    bind_silent(m_reset_world_button, [this] { game_over_controller::ask_and_reset_game(guard([this] { close(); })); });
}

} // namespace velmora
