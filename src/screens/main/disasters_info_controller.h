#pragma once

#include "ui/centre_popup.h"
#include "ui/row_list.h"

namespace velmora {

// Describes every disaster of the universe, bought or not.
class disasters_info_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/main/disasters_info_controller";
    using centre_popup::centre_popup;

    routine show();

private:
    engine::ref<row_list> m_items = child<row_list>("m_items");
};

} // namespace velmora
