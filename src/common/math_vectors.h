#pragma once

#include "common/math.h"
#include "engine/color.h"

namespace math {

struct vector2 {
    float x = 0;
    float y = 0;
    bool operator==(const vector2&) const = default;
};

struct vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const vector3&) const = default;
};

struct vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    bool operator==(const vector4&) const = default;
};

constexpr vector2 lerp(vector2 a0, vector2 b0, float f)
{
    return {lerp(a0.x, b0.x, f), lerp(a0.y, b0.y, f)};
}

constexpr vector3 lerp(vector3 a0, vector3 b0, float f)
{
    return {lerp(a0.x, b0.x, f), lerp(a0.y, b0.y, f), lerp(a0.z, b0.z, f)};
}

constexpr vector4 lerp(vector4 a0, vector4 b0, vector4 f)
{
    return {lerp(a0.x, b0.x, f.x), lerp(a0.y, b0.y, f.y), lerp(a0.z, b0.z, f.z), lerp(a0.w, b0.w, f.w)};
}

constexpr vector4 lerp(vector4 a0, vector4 b0, float f)
{
    return lerp(a0, b0, vector4{f, f, f, f});
}

constexpr engine::color lerp(engine::color a0, engine::color b0, float f)
{
    return {lerp(a0.r, b0.r, f), lerp(a0.g, b0.g, f), lerp(a0.b, b0.b, f), lerp(a0.a, b0.a, f)};
}

constexpr vector4 lerp3(vector4 a0, vector4 b0, vector4 c0, float f)
{
    return f < 0.5f ? lerp(a0, b0, 2 * f) : lerp(b0, c0, (f - 0.5f) * 2);
}

inline bool similar(vector2 a, vector2 b, float epsilon = default_epsilon)
{
    return similar(a.x, b.x, epsilon) && similar(a.y, b.y, epsilon);
}

constexpr float dot(vector2 a, vector2 b)
{
    return a.x * b.x + a.y * b.y;
}
constexpr float dot(vector3 a, vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr float squared_distance(vector2 a, vector2 b)
{
    const vector2 offset{b.x - a.x, b.y - a.y};
    return dot(offset, offset);
}

inline float distance(vector2 a, vector2 b)
{
    return std::sqrt(squared_distance(a, b));
}
constexpr vector2 vector2_xy(vector3 value)
{
    return {value.x, value.y};
}

} // namespace math
