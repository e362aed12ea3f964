#pragma once

#include "engine/component.h"

namespace velmora {

// A ClickFilter: while its object is active it swallows every tap but those on the acceptable object.
class click_filter_helper : public engine::component {
public:
    explicit click_filter_helper(engine::object root);

    engine::object m_acceptable_object;
    // Runs after a tap has been let through.
    std::function<void()> m_on_clicked;
    // While this is off, a tap anywhere goes to the acceptable object.
    bool m_do_filtering = true;

private:
    void on_click();
    void forward_click() const;

    engine::connection m_click_listener;
};

} // namespace velmora
