#pragma once

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/widgets.h"

#include <functional>
#include <string>

namespace velmora {

// A labelled value that is read anew ten times a second.
class statistics_item : public engine::component {
public:
    static constexpr std::string_view layout = "milestones_statistics/statistics_item";
    using component::component;

    struct line {
        std::string title;
        engine::sprite icon;
        std::function<std::string()> get_data_callback;
    };

    void fill(line const& shown)
    {
        m_title.set(shown.title);
        m_icon.set(shown.icon);
        m_get_data_callback = shown.get_data_callback;
        update();
    }

    void update() const
    {
        if (m_get_data_callback)
            m_text.set(m_get_data_callback());
    }

private:
    static constexpr double refresh_seconds = 0.1;

    void on_frame() override
    {
        if (timer > refresh_seconds) {
            update();
            timer = 0;
        }
        timer += engine::time::delta();
    }

    engine::image m_icon = child("m_icon");
    engine::text m_title = child("m_title");
    engine::text m_text = child("m_text");
    std::function<std::string()> m_get_data_callback;
    // The tab may have been hidden for long, so its first frame refreshes.
    double timer = 2 * refresh_seconds;
};

} // namespace velmora
