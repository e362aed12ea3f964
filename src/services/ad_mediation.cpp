/*
 * Writes an ad's details as one line of text, with the revenue last and `error` left out.
 */
#include "services/ad_mediation.h"

#include <fmt/format.h>

namespace services {

std::string ad_info::to_string() const
{
    return fmt::format("unit: {}, format: {}, network: {}, network placement: {}, placement: {}, creative: {}, "
                       "revenue: {}",
        ad_unit_id, ad_format, network_name, network_placement, placement, creative_id, revenue_usd);
}

} // namespace services
