#pragma once

#include "model/balance_tables.h"

#include <cstdint>
#include <string>
#include <vector>

// The current universe's two upgrade tables as the player sees them.
namespace velmora::upgrade_catalogue {

enum class currency { energy, dark_energy };

struct entry {
    currency paid_with = currency::energy;
    int row = 0;
    // The key of its name, and of the one-time event that reports its purchase.
    std::string text_id;
    balance_tables::upgrade_data data;
};

// The upgrades that are not bought yet, in table order.
std::vector<entry> unbought(currency paid_with, std::size_t most = SIZE_MAX);

std::string description_of(entry const& upgrade);
engine::sprite icon_of(entry const& upgrade);

} // namespace velmora::upgrade_catalogue
