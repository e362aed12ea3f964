/*
 * Logs reminders in place of posting them, and drops them while the player has notifications
 * switched off. That switch is read from the save document, which must be loaded first.
 */
#include "app/notifications.h"

#include "app/application.h"
#include "common/debug.h"
#include "model/save/save_data.h"

namespace velmora {

namespace {

bool are_enabled()
{
    return application::instance().data->system.notifications.data();
}

} // namespace

notifications& notifications::instance()
{
    return engine::process_wide<notifications>();
}

// The local device grants notifications at once.
engine::routine notifications::initialize()
{
    co_return;
}

void notifications::clear() const
{
    debug::log("NOTIFICATIONS CLEAR");
}

void notifications::push(time_span delay, std::string_view body, std::string_view /*title*/) const
{
    if (are_enabled())
        debug::log(format_text("PUSHED {0} in {1}", body, delay));
}

void notifications::on_enabled_or_disabled() const
{
    // Has to come before gather, or it would also clear the reminders just pushed.
    clear();
    if (are_enabled())
        gather();
}

} // namespace velmora
