#pragma once

#include "ui/row_list.h"

namespace velmora {

// What a disaster's next milestone gives, and the highest level it has had.
class energy_level_item_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/energy_level_item_controller";
    using component::component;

    enum class next_level { hidden, shown };

    // Makes one row for each disaster.
    static void fill_list(engine::ref<row_list> const& list, next_level detail);

private:
    void fill(int index, next_level detail) const;

    engine::text m_next_level = child("m_next_level");
    engine::text m_max_reached_level = child("m_max_reached_level");
    engine::text m_profit = child("m_profit");
    engine::text m_boost_type_lable = child("m_boost_type_lable");
    engine::image m_disaster_icon = child("m_disaster_icon");
};

} // namespace velmora
