#pragma once

#include "ui/centre_popup.h"
#include "ui/unopened_address_controller.h"

namespace velmora {

// Tells about the game's music and links to its author's pages.
class about_music_controller : public centre_popup {
public:
    static constexpr auto layout = "ui/about_music_controller";
    using centre_popup::centre_popup;

    routine show();

private:
    engine::button m_instagram = child("m_instagram");
    engine::button m_tiktok = child("m_tiktok");
    link_opener m_links{root().parent()};
};

} // namespace velmora
