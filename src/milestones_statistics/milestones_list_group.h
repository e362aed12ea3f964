#pragma once

#include "engine/component.h"

namespace velmora {

// One line of the milestone list.
class milestones_list_group : public engine::component {
public:
    static constexpr std::string_view layout = "milestones_statistics/milestones_list_group";
    static constexpr int max_items_in_row = 4;
    using component::component;
};

} // namespace velmora
