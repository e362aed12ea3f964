#include "common/helpers.h"

#include "engine/random.h"

namespace helpers {

int random(int inclusive_min, int exclusive_max)
{
    return static_cast<int>(engine::random::range(inclusive_min, exclusive_max));
}

float random(float inclusive_min, float inclusive_max)
{
    if (inclusive_max <= inclusive_min)
        return inclusive_min;
    // Rounding to single precision is what lets the draw reach the upper end.
    return static_cast<float>(inclusive_min + (double{inclusive_max} - inclusive_min) * engine::random::value());
}

} // namespace helpers
