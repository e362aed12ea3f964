#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Announces a universe by name and picture, and leads into the universes window.
class world_ready_to_unlock_message_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/main/world_ready_to_unlock_message_controller";
    using centre_popup::centre_popup;

    routine show_and_wait(int world_index);

private:
    engine::button m_show_button = child("m_show_button");
    engine::text m_world_name = child("m_world_name");
    engine::image m_image = child("m_image");
};

} // namespace velmora
