#include "ui/window_controller.h"

#include "ui/ui_hooks.h"

namespace velmora {

window_controller::window_controller(engine::object root)
    : base_controller(std::move(root))
{
    set_active(false);
}

void window_controller::bind_backdrop(action handler)
{
    m_background->subscribe(m_subscriptions, std::move(handler));
}

void window_controller::bind_close_button(close_sound sound)
{
    if (sound == close_sound::click)
        bind_click(m_close_button, [this] { close(); });
    else
        bind_silent(m_close_button, [this] { close(); });
}

void window_controller::bind_close(close_sound sound)
{
    bind_close_button(sound);
    bind_backdrop([this] { close(); });
}

routine window_controller::open()
{
    return enter(true);
}

routine window_controller::appear()
{
    return enter(false);
}

routine window_controller::open_and_wait(action on_closed)
{
    return run_showing(false, std::move(on_closed));
}

routine window_controller::open_until_touched()
{
    return run_showing(true, {});
}

void window_controller::close()
{
    if (!is_open())
        return;
    m_state = state::closed;
    if (m_hides_itself)
        routine_runner::execute(hide());
}

routine window_controller::enter(bool hides_itself)
{
    ++m_showings;
    m_state = state::open;
    m_hides_itself = hides_itself;
    set_active(true);
    co_await move(true);
    // Whatever was paused while the window came in, a guarded tap on it for one, is live once it is up.
    m_subscriptions.start();
}

routine window_controller::wait_until_closed()
{
    co_await wait_while([this] { return is_open(); });
    m_subscriptions.cancel();
}

routine window_controller::disappear()
{
    m_subscriptions.cancel();
    if (m_state == state::hidden || m_state == state::leaving) {
        co_await wait_while([this] { return m_state == state::leaving; });
        co_return;
    }

    // In a guard, so that a caller that is stopped half-way leaves no invisible backdrop over the game.
    m_state = state::leaving;
    engine::scope_guard const finish([this, showing = m_showings] {
        if (showing == m_showings)
            put_away();
    });
    co_await move(false);
}

routine window_controller::move(bool appearing)
{
    ++s_moving;
    // Also when the move is stopped half-way, which leaves the window wherever it was.
    engine::scope_guard const end([] {
        --s_moving;
        ++s_finished_moves;
    });
    co_await animate(appearing);
}

routine window_controller::run_showing(bool until_touched, action on_closed)
{
    // The bindings may refer to the caller's locals, so the window must not outlive a caller that is stopped.
    engine::scope_guard const abandon([this, showing = m_showings + 1] {
        if (showing == m_showings && m_state != state::leaving)
            put_away();
    });

    co_await appear();
    if (until_touched)
        ui_hooks::get().input_events().subscribe<events::end_touch_event>(m_subscriptions, [this] { close(); });
    co_await wait_until_closed();
    if (on_closed)
        on_closed();

    // The callback may have opened the window again, and another caller may be hiding it already.
    if (m_state == state::closed)
        co_await hide();
    else
        co_await wait_while([this] { return m_state == state::leaving; });
}

void window_controller::put_away()
{
    m_state = state::hidden;
    m_subscriptions.cancel();
    set_active(false);
}

} // namespace velmora
