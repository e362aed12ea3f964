#pragma once

#include "engine/resources.h"

#include <vector>

namespace velmora {

// The pictures of one universe.
struct world_config {
    // Reads "worlds/world_<index>"; a universe without that asset has no pictures. Throws table_error, naming the
    // file, for one that cannot be read.
    static world_config load(int world_index);

    engine::sprite world_background_sprite;
    engine::sprite world_preview_sprite;
    std::vector<engine::sprite> disaster_sprites;
    std::vector<engine::sprite> villain_sprites;
    std::vector<engine::sprite> equivalent_sprites;
};

} // namespace velmora
