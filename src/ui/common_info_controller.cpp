/*
 * Fills in the title and text before opening, so the popup appears with them.
 */
#include "ui/common_info_controller.h"

namespace velmora {

routine common_info_controller::show(std::string title, std::string text)
{
    begin_showing();
    m_title.set(title);
    m_text.set(text);
    bind_close(close_sound::none);
    co_await open();
}

} // namespace velmora
