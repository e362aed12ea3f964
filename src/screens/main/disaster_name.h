#pragma once

#include "common/localization.h"

#include <string>

namespace velmora {

// The name of a disaster of the current universe, in the player's language.
inline std::string disaster_name(int index)
{
    return localization::localize("DN_" + std::to_string(index));
}

} // namespace velmora
