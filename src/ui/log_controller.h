#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Lists the lines that the log has kept so far. Each one is made for a single showing.
class log_controller : public centre_popup {
public:
    static constexpr auto layout = "ui/log_controller";
    using centre_popup::centre_popup;

    routine show_and_wait();

private:
    engine::scroll_view m_lines = child("m_lines");
};

} // namespace velmora
