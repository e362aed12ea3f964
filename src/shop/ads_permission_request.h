#pragma once

#include "engine/component.h"
#include "engine/scene.h"

namespace velmora {

// The holder of a request for permission to show ads. It starts hidden, and outlives its scene once it is shown.
class ads_permission_request : public engine::component {
public:
    using component::component;

private:
    void on_create() override { set_active(false); }
    void on_start() override { engine::keep_across_scenes(root()); }
};

} // namespace velmora
