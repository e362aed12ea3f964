/*
 * Opens the dialog with a message, lets its two buttons decide the answer, and hands that to a
 * callback or returns it as a bool.
 */
#include "ui/yes_no_dialog.h"

namespace velmora {

routine yes_no_dialog::show_and_wait(std::string message, std::function<void(result_type)> on_result)
{
    // Holds for each close that the yes button did not cause.
    auto answer = result_type::no;
    begin_showing();
    m_message.set(message);
    bind_click(m_yes_button, [&] {
        answer = result_type::yes;
        close();
    });
    bind_click(m_no_button, [this] { close(); });
    co_await open_and_wait([&] { on_result(answer); });
}

task<bool> yes_no_dialog::ask(std::string message)
{
    bool agreed = false;
    co_await show_and_wait(std::move(message), [&](result_type answer) { agreed = answer == result_type::yes; });
    co_return agreed;
}

} // namespace velmora
