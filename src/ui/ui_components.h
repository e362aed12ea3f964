#pragma once

namespace velmora {

// Lets layouts place the components of this layer. Call it once for each runtime, before the first layout is made.
void register_ui_components();

} // namespace velmora
