#include "screens/main/equivalent_congrats.h"

namespace velmora {

routine equivalent_congrats::show_and_wait(std::string text, engine::sprite sprite)
{
    m_message.set(text);
    m_image.set(sprite);
    co_await appear();
    // Only now, because congratulations that waited together share one showing and should share one binding.
    begin_showing();
    bind_click(m_ok, [this] { close(); });
    co_await wait_until_closed();
    co_await disappear();
}

} // namespace velmora
