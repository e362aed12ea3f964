/*
 * Carries the game from its start through its frames. At the start it registers the one-time
 * events, counts the session and saves it before the startup screen goes away. From then on a
 * frame first collects touches and later runs the late update on the same event object. Focus and
 * pause changes meet in take_focus(), which acts only when the state differs from the last one.
 */
#include "app/main.h"

#include "app/analytics.h"
#include "app/application.h"
#include "app/mmp.h"
#include "app/monetization_hooks.h"
#include "app/notifications.h"
#include "app/startup_screen.h"
#include "common/debug.h"
#include "common/saturating_cast.h"
#include "model/context.h"
#include "model/save/save_data.h"
#include "services/settings.h"

namespace velmora {

namespace {

// The launch must have been counted before any screen starts.
constexpr int before_all_screens = -1000;

void report_experiments()
{
    auto const& tunables = context::current().m_config;
    mmp::update_session_ab_test(tunables.experiment_name, tunables.experiment_group);

    auto const report_if = [](bool on, char const* event) {
        if (on)
            analytics::log_event(event);
    };
    report_if(tunables.new_start_lifetime_ab_start, "new_start_lifetime_ab_start");
    report_if(tunables.shop_experiment_0, "shop_experiment_0");
    report_if(tunables.special_offer_test, "special_offer_test");
    report_if(tunables.iap_only_test_started, "iap_only_test_started");
}

} // namespace

main::main(engine::object root, engine::object tutorial_controller)
    : component(std::move(root))
    , m_tutorial_controller(std::move(tutorial_controller))
{
}

int main::order() const
{
    return before_all_screens;
}

void main::on_create()
{
    m_tutorial_controller.set_active(true);
    if (instance)
        destroy();
    else
        instance = this;
}

void main::on_start()
{
    analytics::log_event("game_loaded");
    for (auto const& event : services::settings().one_time_events)
        mmp::register_one_time_event(event.world, event.key, event.token, event.after_launches, event.after_minutes);

    auto& app = application::instance();
    // Saturating holds the counter at its maximum, where a plain addition would overflow. The save
    // follows at once, so the count doesn't wait for a later one.
    app.data->common.sessions_count = saturating_add<std::int64_t>(app.data->common.sessions_count, 1);
    app.save();

    startup_screen::hide();
    report_experiments();
}

void main::on_frame()
{
    context::current().m_events.add_touches();
}

void main::on_late_frame()
{
    context::current().m_events.late_update();
}

void main::take_focus(bool has_focus, bool from_pause)
{
    debug::log(format_text("main: focus from pause:{0}", from_pause));
    // Leaving the game can arrive as both a focus and a pause event. The first sets `focused` to
    // false, and the second finds it equal and stops here, so reminders are gathered once.
    if (has_focus == focused) {
        debug::log("main: focus return");
        return;
    }
    debug::log(format_text("main: focused:{0}", has_focus));
    focused = has_focus;
    // Clearing runs on both changes and must stay ahead of gather(), or it would wipe the
    // reminders just gathered on leaving.
    notifications::instance().clear();
    monetization_hooks::get().on_appplication_pause(!has_focus);

    if (has_focus) {
        analytics::on_focus();
    } else {
        debug::log("main: gathering notifications...");
        notifications::instance().gather();
    }
}

} // namespace velmora
