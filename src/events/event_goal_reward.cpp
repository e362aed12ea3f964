/*
 * Gives the display name of a reward from m_type alone; the amount, the points and the claimed
 * flag play no part in it. Crystals and the express warp have texts of their own, while the other
 * warps and the multipliers share one pattern per family.
 */
#include "events/event_goal_reward.h"

#include "common/localization.h"
#include "common/text_format.h"

namespace velmora {

std::string event_goal_reward::get_localized_name() const
{
    using localization::localize;
    const auto time_warp = [](int days) { return format_text(localize("X_DAYS_TIME_WARP"), days); };
    // A factor of 3 gives "x3 " followed by the localized word.
    const auto multiplier = [](int factor) { return format_text("x{0} {1}", factor, localize("MULTIPLIER")); };

    switch (m_type) {
    case type::power_crystals:
        return localize("POWER_CRYSTALS");
    case type::reality_crystals:
        return localize("REALITY_CRYSTALS");
    case type::timewarp_express:
        return localize("TIME_WARP_EXPRESS");
    case type::mind_crystals:
        return localize("MIND_CRYSTALS");
    case type::timewarp_1d:
        return time_warp(1);
    case type::timewarp_7d:
        return time_warp(7);
    case type::timewarp_14d:
        return time_warp(14);
    case type::multiplier_x3:
        return multiplier(3);
    case type::multiplier_x12:
        return multiplier(12);
    case type::multiplier_x27:
        return multiplier(27);
    // count, or a number outside the enumeration, gets an empty name.
    default:
        return {};
    }
}

} // namespace velmora
