/*
 * Declares the settings popup: toggles bound to saved switches, rows that appear only when
 * offered, and buttons leading elsewhere. The private binding methods share one row-by-name
 * scheme, while showing, hiding and sign-in are routines.
 */
#pragma once

#include "ui/centre_popup.h"
#include "ui/unopened_address_controller.h"

class toggle_variable;

namespace velmora {

class system_save_data;

// The device's switches, the player's id, and the ways out to the store page, support and the account.
class settings_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/meta/settings_controller";
    using centre_popup::centre_popup;

    routine show_and_wait();
    routine hide() override;
    void copy_id();
    routine start_google_play_games_auth();

private:
    using setting = toggle_variable system_save_data::*;

    void bind_toggles();
    // `setting` is a pointer to member, so one method serves each switch in the save data.
    // `after_flip` defaults to an empty function, which must be tested before it is called.
    void bind_toggle(std::string_view row, setting, std::function<void(bool)> after_flip = {});
    void bind_links();
    void bind_optional_rows();
    void bind_games_service_rows();
    void bind_row(std::string_view row, bool is_offered, action handler);
    void show_games_service_state();

    engine::text m_user_id = child("m_user_id");
    engine::object m_copied = child("m_copied");
    engine::lazy<class cheats_controller> m_cheats_controller{root().parent()};
    link_opener m_links{root().parent()};
};

} // namespace velmora
