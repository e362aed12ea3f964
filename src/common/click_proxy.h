#pragma once

#include "common/math_vectors.h"
#include "engine/component.h"

#include <functional>

namespace kaldrune2 {

// Forwards a press and release on its MouseArea as a click, unless the pointer was dragged in between.
class click_proxy : public engine::component {
public:
    using component::component;

    std::function<void()> on_click;

private:
    math::vector2 pointer() const;
    void on_pointer_down();
    void on_pointer_moved();
    void on_pointer_up();

    math::vector2 m_pressed_at;
    bool m_is_down = false;
    bool m_dragged = false;
    engine::connection m_down = root().listen("pressed", [this] { on_pointer_down(); });
    engine::connection m_moved = root().listen("positionChanged", [this] { on_pointer_moved(); });
    engine::connection m_up = root().listen("released", [this] { on_pointer_up(); });
};

} // namespace kaldrune2
