#pragma once

namespace velmora {

// Says what the start-up, loading and game scenes consist of.
void define_scenes();

} // namespace velmora
