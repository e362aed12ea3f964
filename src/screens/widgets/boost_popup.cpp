/*
 * Plays a rewarded ad and grants the boost from its result callback.
 */
#include "screens/widgets/boost_popup.h"

#include "app/analytics.h"
#include "app/shop_access.h"

namespace velmora {

void boost_popup::watch_ad(subscriptions& bindings, std::string event, action grant)
{
    bindings.pause();
    shop_access::get().watch_rewarded(
        guard([&bindings, event = std::move(event), grant = std::move(grant)](bool rewarded) {
            // Comes before the reward test, so the buttons work again after an unrewarded ad too.
            bindings.start();
            if (!rewarded)
                return;
            analytics::log_event(event);
            grant();
        }));
}

} // namespace velmora
