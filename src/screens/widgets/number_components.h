#pragma once

namespace velmora {

// Lets layouts place the number widgets that follow the save document. Call it before the first layout is made.
void register_number_components();

} // namespace velmora
