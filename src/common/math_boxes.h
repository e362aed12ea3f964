#pragma once

#include "common/math_vectors.h"
#include "engine/object.h"

namespace math {

// A box with sides along the axes, which can grow to take in points.
struct bbox2d {
    bbox2d(vector2 in_min, vector2 in_max)
        : min(in_min)
        , max(in_max)
    {
    }
    bbox2d(float min_x, float min_y, float max_x, float max_y)
        : bbox2d({min_x, min_y}, {max_x, max_y})
    {
    }

    vector2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    float size_x() const { return max.x - min.x; }
    float size_y() const { return max.y - min.y; }
    engine::rect get_rect() const { return {min.x, min.y, size_x(), size_y()}; }

    void extend(vector2 point)
    {
        min = {math::min(min.x, point.x), math::min(min.y, point.y)};
        max = {math::max(max.x, point.x), math::max(max.y, point.y)};
    }

    vector2 min;
    vector2 max;
};

struct int2 {
    int x = 0;
    int y = 0;
};

// A box of whole numbers.
struct rect2d {
    int width() const { return max_x - min_x; }
    int height() const { return max_y - min_y; }
    int2 size() const { return {width(), height()}; }

    int min_x = 0;
    int min_y = 0;
    int max_x = 0;
    int max_y = 0;
};

} // namespace math
