#pragma once

#include "engine/component.h"

namespace velmora {

// A button that opens the explanation named by its `windowMessage` property.
class info_button_controller : public engine::component {
public:
    using component::component;

private:
    void on_start() override;
};

} // namespace velmora
