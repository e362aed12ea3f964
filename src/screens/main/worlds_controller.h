#pragma once

#include "ui/sliding_window.h"

#include <map>

namespace velmora {

class worlds_item_controller;

// The universes window: it lists those that are not being played, sells the locked ones and switches to the others.
class worlds_controller : public sliding_window {
public:
    static constexpr std::string_view layout = "screens/main/worlds_controller";
    using sliding_window::sliding_window;

    // Static, because the switch destroys the window.
    static routine change_world(int index);

    routine show();
    routine hide() override;

private:
    void on_frame() override { update_buttons(); }

    void add_row(int index);
    void update_buttons() const;
    void buy(int index, std::string_view refusal_key) const;
    void enter_world(int index);

    engine::scroll_view m_list = child("m_list");
    std::map<int, engine::ref<worlds_item_controller>> m_items; // By universe.
};

} // namespace velmora
