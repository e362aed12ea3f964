#pragma once

#include "model/balance_tables.h"
#include "ui/number_line_ui_controller.h"
#include "ui/value_with_power_ui_controller.h"

namespace velmora {

// One step of the ladder of equivalents. It is locked until the step before it has been passed at some time.
class equivalent_item_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/equivalent_item_controller";
    using component::component;

    void fill(balance_tables::equivalent const& equivalent, double previous_atoms);
    void update() const;

private:
    void on_frame() override { update(); }

    engine::ref<value_with_power_ui_controller> m_atoms = child<value_with_power_ui_controller>("m_atoms");
    engine::ref<number_line_ui_controller> m_atoms2 = child<number_line_ui_controller>("m_atoms2");
    engine::text m_name = child("m_name");
    engine::image m_icon = child("m_icon");
    engine::bar m_progress = child("m_progress");
    engine::object m_lock = child("m_lock");
    double m_atoms_value = 0;
    double m_previous_atoms_value = 0;
};

} // namespace velmora
