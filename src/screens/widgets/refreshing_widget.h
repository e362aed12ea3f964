#pragma once

#include "engine/clock.h"
#include "engine/component.h"

namespace velmora {

// A widget that reads the game for itself: when it appears, and then at most once a frame while it can be seen.
class refreshing_widget : public engine::component {
public:
    using component::component;

protected:
    virtual void refresh() = 0;

    double m_update_pause = 0.01;

private:
    void on_enable() override { refresh(); }
    void on_frame() override
    {
        if (m_timer >= m_update_pause && root().is_drawn()) {
            refresh();
            m_timer = 0;
        }
        m_timer += engine::time::delta();
    }

    double m_timer = 1;
};

} // namespace velmora
