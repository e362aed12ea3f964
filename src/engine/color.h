#pragma once

#include <cstdint>

namespace engine {

// Red, green, blue and alpha, each from 0 to 1.
struct color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr color from_rgb(std::uint32_t rgb, float alpha = 1)
    {
        auto const channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    bool operator==(color const&) const = default;
};

} // namespace engine
