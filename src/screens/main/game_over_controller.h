#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Says that the universe is finished and offers to reset it for mind crystals.
class game_over_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/main/game_over_controller";
    using centre_popup::centre_popup;

    // Asks whether to reset the universe, and returns at once. `on_reset` runs just before the reset.
    static void ask_and_reset_game(action on_reset = {}, action on_not_reset = {});

    routine show_and_wait();

private:
    static routine ask_and_reset_game_impl(action on_reset, action on_not_reset);

    void on_reset_button();

    // The reset button alone, which is off while the question is open.
    subscriptions m_button_subscriptions;
    engine::button m_reset_button = child("m_reset_button");
    engine::text m_final_text = child("m_final_text");
    engine::text m_crystal_reward = child("m_crystal_reward");
};

} // namespace velmora
