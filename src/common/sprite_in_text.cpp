/*
 * Builds icon tags whose colour is known only at run time, by writing an engine colour as six
 * hexadecimal digits.
 */
#include "common/sprite_in_text.h"

#include "common/math.h"
#include "common/saturating_cast.h"

#include <cmath>
#include <fmt/core.h>
#include <string_view>

namespace sprite_in_text {

namespace {

std::string colorized(std::string_view sprite, engine::color color)
{
    // A channel of 0.5 gives 127.5, which rounds to 128 and is printed as 80. The colour's alpha
    // is not used.
    const auto byte = [](float channel) { return saturating_cast<int>(std::round(math::saturate(channel) * 255)); };
    return fmt::format(R"(<sprite="{0}" name="{0}" color=#{1:02X}{2:02X}{3:02X}>)", sprite, byte(color.r),
        byte(color.g), byte(color.b));
}

} // namespace

std::string get_energy_colorized(engine::color color)
{
    return colorized("energy", color);
}

std::string get_watch_ad_colorized(engine::color color)
{
    return colorized("watch_ad", color);
}

} // namespace sprite_in_text
