#pragma once

#include "screens/widgets/refreshing_widget.h"
#include "screens/widgets/world_amount.h"
#include "ui/number_line_ui_controller.h"
#include "ui/number_with_name_ui_controller.h"

namespace velmora {

// Keeps the NumberLine or NumberWithName that it is placed on showing the amount named by its `source`.
class big_number_ui_updater_controller : public refreshing_widget {
public:
    explicit big_number_ui_updater_controller(engine::object const& root);

private:
    void refresh() override;

    world_amount m_type = world_amount_named(root().get_string("source"));
    engine::ref<number_line_ui_controller> m_number_line_ui_controller;
    engine::ref<number_with_name_ui_controller> m_number_with_name_ui_controller;
    // The mark before the number, unless the layout draws one beside it.
    std::string m_icon;
};

} // namespace velmora
