#pragma once

#include "ui/background_controller.h"

namespace velmora {

// The life cycle of every popup and sliding window. A showing drops the old bindings with `begin_showing`, makes its
// own, and awaits one of the `open` routines. A second showing of an open window joins the first, and both end when
// it closes; a showing that begins while the window is leaving brings it back.
class window_controller : public base_controller {
public:
    enum class close_sound { click, none };

    explicit window_controller(engine::object root);

    // From the start of the show animation until it is told to close.
    bool is_open() const { return m_state == state::open; }

    // What closing runs. Override it to do more before or after `disappear`.
    virtual routine hide() { return disappear(); }

    // How many windows are coming in or leaving now, and how many such moves have ended so far. What lies beneath the
    // windows may be uncovered while the first is above zero, and may be covered anew when the second has grown.
    static int moving_windows() { return s_moving; }
    static int finished_moves() { return s_finished_moves; }

protected:
    void begin_showing() { m_subscriptions.cancel(); }

    // The backdrop never makes a sound.
    void bind_backdrop(action handler);
    void bind_close_button(close_sound sound = close_sound::click);
    // The close button and the backdrop.
    void bind_close(close_sound sound = close_sound::click);

    // Ends once the window has appeared. A later `close` starts `hide`.
    routine open();
    // Ends once the window has been closed and is gone. `on_closed` runs before the hide animation.
    routine open_and_wait(action on_closed = {});
    // The same, closed by the first touch that ends after the show animation, wherever it is.
    routine open_until_touched();
    void close();

    // The steps of those routines, for a window that has more to do in between.
    routine appear();
    routine wait_until_closed();
    routine disappear();

    engine::object m_window = child("m_window");
    engine::ref<background_controller> m_background = child<background_controller>("m_background");
    engine::button m_close_button = root().find("m_close_button");

private:
    enum class state { hidden, open, closed, leaving };

    virtual routine animate(bool appearing) = 0;

    routine enter(bool hides_itself);
    routine move(bool appearing);
    routine run_showing(bool until_touched, action on_closed);
    void put_away();

    state m_state = state::hidden;
    bool m_hides_itself = false;
    int m_showings = 0;

    static inline int s_moving = 0;
    static inline int s_finished_moves = 0;
};

} // namespace velmora
