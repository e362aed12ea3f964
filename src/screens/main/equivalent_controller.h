#pragma once

#include "ui/centre_popup.h"
#include "ui/row_list.h"

namespace velmora {

// Lists the objects that the atoms destroyed are compared with, and the progress towards each.
class equivalent_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/main/equivalent_controller";
    using centre_popup::centre_popup;

    routine show();

private:
    engine::ref<row_list> m_items = child<row_list>("m_items");
};

} // namespace velmora
