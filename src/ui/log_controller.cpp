#include "ui/log_controller.h"

#include "common/debug.h"

namespace velmora {

constexpr auto line_layout = "ui/log_line";

routine log_controller::show_and_wait()
{
    // A copy, because making a row may itself write to the log.
    for (auto const& line : std::vector(debug::lines()))
        engine::text(engine::instantiate(line_layout, m_lines.content())).set(line);
    co_await appear();
    co_await wait_button(m_close_button);
    co_await disappear();
    destroy();
}

} // namespace velmora
