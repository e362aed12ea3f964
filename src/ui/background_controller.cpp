/*
 * Gives the backdrops one common flag, and passes taps on through the caller's bag.
 */
#include "ui/background_controller.h"

namespace velmora {

bool& background_controller::any_active()
{
    // A type of its own keeps this flag apart from other process-wide values.
    struct backdrop_flag {
        bool value = false;
    };
    return engine::process_wide<backdrop_flag>().value;
}

void background_controller::subscribe(subscriptions& bag, action on_click)
{
    bind_connection(
        bag, [backdrop = root(), on_click = std::move(on_click)] { return backdrop.listen("tapped", on_click); });
}

} // namespace velmora
