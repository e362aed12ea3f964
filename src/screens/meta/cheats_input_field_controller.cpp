/*
 * Asks one question in a coroutine whose frame holds the answer, so the handlers may refer to it.
 */
#include "screens/meta/cheats_input_field_controller.h"

namespace velmora {

routine cheats_input_field_controller::show_and_wait(
    std::string title, std::function<void(std::string const&)> on_result)
{
    // Stays empty unless m_done is pressed.
    std::string answer;
    begin_showing();
    m_input_field.set("");
    m_title.set(title);
    bind_close(close_sound::none);
    bind_silent(m_done, [&] {
        answer = m_input_field.get();
        close();
    });
    co_await open_and_wait([&] { on_result(answer); });
}

} // namespace velmora
