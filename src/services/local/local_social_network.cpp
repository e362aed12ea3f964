/*
 * Answers the game's start-up calls through the switchboard and keeps its callback for cover_game.
 */
#include "services/local/local_social_network.h"

#include "services/local/switchboard.h"

namespace services {

reply<> local_social_network::initialize(std::function<void(bool)> on_game_shown)
{
    m_on_game_shown = std::move(on_game_shown);
    return m_calls.request<>({"social.initialize"}, switchboard::needs::nothing, [this] {
        m_initialized = true;
        return result<>();
    });
}

void local_social_network::activate_app()
{
    m_calls.record({"social.activate_app"});
}

void local_social_network::cover_game(bool covered) const
{
    // The callback asks whether the game is shown, hence the negation: covered gives false. Before
    // initialize there is nobody to tell.
    if (m_on_game_shown)
        m_on_game_shown(!covered);
}

} // namespace services
