#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Asks once more before the local save is written over the cloud copy.
class choose_local_data_controller : public centre_popup {
public:
    static constexpr auto layout = "account/choose_local_data_controller";
    using centre_popup::centre_popup;

    routine show_and_wait(action on_use_local);

private:
    engine::button m_use_button = child("m_use_button");
};

} // namespace velmora
