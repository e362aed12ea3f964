#pragma once

#include "ui/row_list.h"
#include "ui/sliding_window.h"
#include "ui/tab_button_controller.h"

namespace velmora {

// A summary of the milestones in two tabs: each disaster's next one, and those that pay crystals. No button of the
// game opens it.
class energy_levels_controller : public sliding_window {
public:
    static constexpr std::string_view layout = "screens/main/energy_levels_controller";
    using sliding_window::sliding_window;

    routine show();
    routine hide() override;

private:
    void fill_rewards() const;

    engine::ref<row_list> m_levels = child<row_list>("m_levels");
    engine::ref<row_list> m_rewards = child<row_list>("m_rewards");
    engine::ref<tab_button_controller> m_tab_button_levels = child<tab_button_controller>("m_tab_button_levels");
    engine::ref<tab_button_controller> m_tab_button_rewards = child<tab_button_controller>("m_tab_button_rewards");
};

} // namespace velmora
