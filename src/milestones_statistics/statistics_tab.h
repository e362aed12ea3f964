#pragma once

#include "ui/base_controller.h"
#include "ui/row_list.h"

namespace velmora {

// The counters and amounts of the universe being played.
class statistics_tab : public base_controller {
public:
    using base_controller::base_controller;

    void fill();

private:
    engine::ref<row_list> m_items = child<row_list>("m_items");
};

} // namespace velmora
