#pragma once

#include "engine/object.h"

#include <vector>

// The pointer, whichever widget takes its events. The mouse is touch 0.
namespace engine::input {

enum class phase { began, held, ended };

struct touch {
    phase state;
    point position;
};

// What touch 0 did since the last frame, in order. A quick tap gives both its beginning and its end.
std::vector<touch> const& touches();

// Where it is, or was last.
point position();

} // namespace engine::input
