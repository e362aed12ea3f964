#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

// Small operations on numbers. Arguments of different types are brought to their common type.
namespace math {

inline constexpr float pi = 3.14159f;
inline constexpr float pi_x2 = 6.28318f;
inline constexpr float half_pi = 1.570795f;
inline constexpr float default_epsilon = 0.001f;

// Unlike the standard ones, min and max pass a NaN on whichever side it stands.
template <typename A, typename B, typename T = std::common_type_t<A, B>>
constexpr T min(A a, B b)
{
    return a != a || static_cast<T>(a) < static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
}

template <typename A, typename B, typename T = std::common_type_t<A, B>>
constexpr T max(A a, B b)
{
    return a != a || static_cast<T>(a) > static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
}

// The lower bound wins when the bounds cross.
constexpr auto clamp(auto value, auto min_value, auto max_value)
{
    return math::max(min_value, math::min(max_value, value));
}

template <std::floating_point T>
constexpr T saturate(T value)
{
    return math::clamp(value, T(0), T(1));
}

// How far x has come from edge0 to edge1, from 0 to 1. Equal edges make a step.
template <std::floating_point T>
constexpr T linstep(T edge0, T edge1, T x)
{
    if (edge0 == edge1)
        return x >= edge1 ? T(1) : T(0);
    return saturate((x - edge0) / (edge1 - edge0));
}

constexpr float lerp(float a0, float b0, float f)
{
    return a0 + (b0 - a0) * saturate(f);
}
constexpr float lerp_not_clamped(float a0, float b0, float f)
{
    return b0 * f + (1 - f) * a0;
}

// Goes from a to b in the first half of f, and from b to c in the second.
constexpr float lerp3(float a, float b, float c, float f)
{
    return f < 0.5f ? lerp(a, b, 2 * f) : lerp(b, c, (f - 0.5f) * 2);
}

using std::abs;
using std::cos;
using std::pow;
using std::sin;

inline bool is_zero(float value, float epsilon = default_epsilon)
{
    return abs(value) < epsilon;
}
inline bool similar(float a, float b, float epsilon = default_epsilon)
{
    return is_zero(b - a, epsilon);
}
inline float frac(float value)
{
    return value - std::floor(value);
}

} // namespace math
