/*
 * Runs one showing of an offers window, from the wiring of its tabs to the save on hiding.
 * Selecting a tab marks its tracker as visited and runs its action, and the frame hook repeats the
 * marking for the selected tab, so news that arrives while it is on show is cleared too.
 */
#include "screens/main/offers_window.h"

#include "app/shop_access.h"
#include "engine/clock.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disasters_controller.h"
#include "ui/tab_button_controller.h"

namespace velmora {

namespace {

constexpr double seconds_between_updates = 0.03;

} // namespace

void offers_window::add_tab(std::string_view button, std::string tracker, action on_selected)
{
    m_tabs.push_back({child<tab_button_controller>(button), std::move(tracker), std::move(on_selected)});
}

void offers_window::begin_showing_tab(std::size_t tab)
{
    begin_showing();
    bind_close_button();
    for (auto const& tracked : m_tabs) {
        // The tab is captured by copy, so the callback does not point into m_tabs.
        tracked.button->subscribe(m_subscriptions, [tracked](bool is_selected) {
            if (!is_selected)
                return;
            live::model().m_changes_notifier.visited(tracked.tracker);
            tracked.on_selected();
        });
    }
    m_tabs.at(tab).button->select();
    m_energy_list->scroll_to_top();
    m_dark_energy_list->scroll_to_top();
    m_window.set_bool("enabled", true);
    update();
}

routine offers_window::hide()
{
    disasters_controller::instance->on_sliding_window_self_closed();
    // The rows keep their bindings, and nothing may be bought after the save.
    m_window.set_bool("enabled", false);
    live::save();
    co_await disappear();
    co_await shop_access::get().offer_interstitial();
}

void offers_window::update()
{
    for (auto const& tracked : m_tabs) {
        if (tracked.button->is_selected())
            live::model().m_changes_notifier.visited(tracked.tracker);
    }
}

void offers_window::on_frame()
{
    // The check comes before the addition: with frames of 0.016 s the timer reads 0, 0.016, then
    // 0.032, so every second frame updates.
    if (timer > seconds_between_updates) {
        update();
        timer = 0;
    }
    timer += engine::time::delta();
}

} // namespace velmora
