#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <utility>

// Converts to an integer type, cutting towards zero. A value out of range gives the nearest end, and NaN gives 0.
template <std::integral To, typename From>
constexpr To saturating_cast(From value)
{
    constexpr To lowest = std::numeric_limits<To>::min();
    constexpr To highest = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value != value)
            return 0;
        if (value <= static_cast<From>(lowest))
            return lowest;
        if (value >= static_cast<From>(highest))
            return highest;
    } else {
        if (std::cmp_less(value, lowest))
            return lowest;
        if (std::cmp_greater(value, highest))
            return highest;
    }
    return static_cast<To>(value);
}

// The sum, or the nearest end of the type's range when it does not fit.
template <std::signed_integral T>
constexpr T saturating_add(T a, T b)
{
    T sum{};
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return sum;
}

// The product, or the nearest end of the type's range when it does not fit.
template <std::signed_integral T>
constexpr T saturating_multiply(T a, T b)
{
    T product{};
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return product;
}

// Adds a grant to a balance as far as it goes: nothing of a negative amount, and no more than `most` (what the
// popup that announces it can show) or than the balance holds. Gives what was added, which is what is to be shown.
template <std::signed_integral T>
constexpr T credit_up_to(T& balance, T amount, T most)
{
    const T room = balance >= 0 ? std::numeric_limits<T>::max() - balance : std::numeric_limits<T>::max();
    const T credited = std::max<T>(0, std::min({amount, most, room}));
    balance += credited;
    return credited;
}
