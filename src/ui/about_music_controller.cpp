/*
 * Opens a popup whose two link buttons read their address from the settings at the press, and
 * binds them before it appears.
 */
#include "ui/about_music_controller.h"

#include "services/settings.h"

namespace velmora {

routine about_music_controller::show()
{
    begin_showing();
    bind_close();
    bind_click(m_instagram, [this] { m_links.open(services::settings().music_author_instagram_url); });
    bind_click(m_tiktok, [this] { m_links.open(services::settings().music_author_tiktok_url); });
    co_await open();
}

} // namespace velmora
