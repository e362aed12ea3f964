/*
 * Hands the root object to the component base; m_setup starts with its defaults.
 */
#include "model/world_scene_helper.h"

#include <utility>

namespace velmora {

world_scene_helper::world_scene_helper(engine::object root)
    : component(std::move(root))
{
}

} // namespace velmora
