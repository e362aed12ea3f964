/*
 * Initializes the network's kit, or just activates the app when the kit is already up. The first
 * path ends later in init_callback, which asks the service for its state because the future's own
 * result is ignored.
 */
#include "app/social_network.h"

#include "common/debug.h"
#include "engine/clock.h"
#include "services/services.h"
#include "services/social_network.h"

namespace velmora {

void social_network::initialize()
{
    auto& network = services::get().social();
    if (network.is_initialized())
        network.activate_app();
    else
        network.initialize(on_hide_game).then([](auto const&) { init_callback(); });
}

void social_network::init_callback()
{
    auto& network = services::get().social();
    if (!network.is_initialized() && !network.is_logged_in())
        return debug::log("The social network failed to initialize");
    network.activate_app();
    debug::log(format_text(
        "Social network initialized: {0}, logged in: {1}", network.is_initialized(), network.is_logged_in()));
}

void social_network::on_hide_game(bool is_game_shown)
{
    // A scale of 0 freezes scaled time; showing the game again sets 1, whatever the scale was
    // before.
    engine::time::set_scale(is_game_shown ? 1 : 0);
    debug::log(is_game_shown ? "GAME SHOWN+++" : "GAME HIDDEN---");
}

} // namespace velmora
