/*
 * Holds the widgets of one row in the list of descriptions; they are public because the popup's
 * fill function writes to them directly.
 */
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// A disaster's picture, name and description.
class disasters_info_item_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/disasters_info_item_controller";
    using component::component;

    engine::text m_name = child("m_name");
    engine::text m_desc = child("m_desc");
    engine::image m_icon = child("m_icon");
};

} // namespace velmora
