#pragma once

#include "engine/component.h"
#include "model/world_setup.h"

namespace velmora {

// Lets a scene carry the bundle of its universe.
class world_scene_helper : public engine::component {
public:
    explicit world_scene_helper(engine::object root);

    world_setup m_setup;
};

} // namespace velmora
