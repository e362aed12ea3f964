#pragma once

#include <array>
#include <string_view>

namespace velmora {

// A set of starting values for balance experiments. The game itself reads its balance from the universes' tables.
struct game_balance {
    struct initial_values {
        std::string_view name;
        double initial_cost;
        double coefficient;
        double initial_time;
        double initial_productivity;
    };

    static constexpr std::array<initial_values, 10> m_level_0{{
        {"Dark Matter", 4, 1.07, 1, 1},
        {"AI", 60, 1.15, 3, 20},
        {"Time Collapse", 720, 1.14, 6, 90},
        {"Mad Strings", 8640, 1.13, 12, 360},
        {"Black Holes", 103680, 1.12, 24, 2160},
        {"Higgs Bason", 1244160, 1.11, 96, 6480},
        {"Vacuum Decay", 14929920, 1.1, 384, 19440},
        {"Nanorobots", 179159040, 1.09, 1536, 58320},
        {"Find the name", 2149908480, 1.08, 6144, 174960},
        {"Infinity Snap", 25798901760, 1.07, 36864, 804816},
    }};
};

} // namespace velmora
