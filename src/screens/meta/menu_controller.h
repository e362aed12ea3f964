#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// The list of the game's windows. Each row closes the menu and opens one of them.
class menu_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/meta/menu_controller";
    using centre_popup::centre_popup;

    routine show();
    routine hide_and_show_dark_energy();

private:
    void bind_windows();
    void bind_optional_rows();
    void bind_universe_rows();
    void bind_developer_rows();
    void bind_window(std::string_view row, std::function<routine()> show_window);

    engine::lazy<class about_music_controller> m_about_music_controller{root().parent()};
    engine::lazy<class stuck_controller> m_stuck_controller{root().parent()};
};

} // namespace velmora
