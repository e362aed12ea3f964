#pragma once

#include "engine/object.h"
#include "engine/routine.h"
#include "ui/background_controller.h"

#include <functional>

namespace velmora {

inline constexpr double panel_seconds = 0.2;

// How a panel's window comes into view: one of its properties goes from `hidden` to `shown`.
struct window_motion {
    char const* property;
    double shown;
    double hidden;
};

engine::routine animate_panel(window_motion motion, engine::object game_object, engine::object window,
    engine::ref<background_controller> background, bool appear, std::function<void()> on_ready, double maximum_fade,
    bool set_as_top_window);

// The entrance and exit of panels: the backdrop fades to `maximum_fade` or out while the window moves by `Motion`.
// Each takes over from whichever is still running. Only an appearing panel is brought to the front, and only when
// `set_as_top_window` asks for it.
template <typename Motion>
class panel_animators {
public:
    static constexpr double slide_seconds = panel_seconds;

    static engine::routine popup(engine::object game_object, engine::object window,
        engine::ref<background_controller> background, bool appear, std::function<void()> on_ready, double maximum_fade,
        bool set_as_top_window)
    {
        return animate_panel(Motion::motion, std::move(game_object), std::move(window), std::move(background), appear,
            std::move(on_ready), maximum_fade, set_as_top_window);
    }
    static engine::routine popup_window_appear(
        engine::object game_object, engine::object window, engine::ref<background_controller> background)
    {
        return popup_window(std::move(game_object), std::move(window), std::move(background), true);
    }
    static engine::routine popup_window_disappear(
        engine::object game_object, engine::object window, engine::ref<background_controller> background)
    {
        return popup_window(std::move(game_object), std::move(window), std::move(background), false);
    }

private:
    static engine::routine popup_window(
        engine::object game_object, engine::object window, engine::ref<background_controller> background, bool appear)
    {
        double const fade = background ? background->m_maximum_fade : 0;
        return popup(std::move(game_object), std::move(window), std::move(background), appear, {}, fade, true);
    }
};

} // namespace velmora
