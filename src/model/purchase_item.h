#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A product of the store catalogue.
struct purchase_item {
    static constexpr char id_prefix[] = "com.brisvane.velmora.";

    enum class type { unknown, consumable, non_consumable };
    enum class product { pack, crystals, no_ads_pass_v0, premium_pass };

    // The contents of a special offer.
    struct pack {
        std::int64_t m_crystals = 0;
        std::int64_t m_multiplier = 0;
        std::int64_t m_multiplier_count = 0;
        std::int64_t m_time_warp = 0; // In days.
    };

    std::string m_id;
    type m_type = type::unknown;
    std::int64_t m_amount = 0;
    product m_product = product::pack;
    pack m_pack;
    float m_price_value = 0; // The default price, in US dollars.
    int m_discount = 0;

    // Filled in once the store has started.
    std::string m_price;
    float m_price_localized = 0;
    std::string m_currency;
    bool m_available = false;
};

} // namespace velmora
