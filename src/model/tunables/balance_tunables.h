#pragma once

#include "common/fields.h"

#include <cstdint>

namespace velmora {

// Progression, balance and display.
struct balance_tunables {
    std::int64_t game_over_crystals = 200;
    bool show_reset_button = false;
    std::int64_t crystal_upgrade_0_x = 17;
    std::int64_t crystal_upgrade_1_x = 77;
    std::int64_t crystal_upgrade_2_x = 777;
    std::int64_t crystal_upgrade_3_x = 7777;
    bool add_decimals_for_crystal_upgrade = true;
    std::int64_t crystal_upgrade_0_price = 1; // In reality crystals; the later steps cost power crystals.
    std::int64_t crystal_upgrade_1_price = 10;
    std::int64_t crystal_upgrade_2_price = 30;
    std::int64_t crystal_upgrade_3_price = 50;
    std::int64_t world_1_production_divider = 1;
    std::int64_t save_data_to_server_every_sec = 300;
    bool show_reset_stuck_button_in_menu = false;
    std::int64_t world_3_unlock_price = 100; // In power crystals.
    bool use_new_world_reset_way = true; // A finished universe is reset on request, with a bonus paid once.
    bool allow_reaching_max_game_number = true; // Levels may pass the last milestone.
    bool use_new_numbers_format = true;

    // Served by remote configuration, but without effect in this build.
    bool new_start_lifetime_energy = false;
    bool fixed_dark_energy = false;

    RECORD_FIELDS(new_start_lifetime_energy, fixed_dark_energy, game_over_crystals, show_reset_button,
        crystal_upgrade_0_x, crystal_upgrade_1_x, crystal_upgrade_2_x, crystal_upgrade_3_x,
        add_decimals_for_crystal_upgrade, crystal_upgrade_0_price, crystal_upgrade_1_price, crystal_upgrade_2_price,
        crystal_upgrade_3_price, world_1_production_divider, save_data_to_server_every_sec,
        show_reset_stuck_button_in_menu, world_3_unlock_price, use_new_world_reset_way, allow_reaching_max_game_number,
        use_new_numbers_format)

    // Built in: remote configuration cannot change these.
    std::int64_t infinite_event_start_level = 0;
    double accelerator_value = 1.618; // The speed that each accelerator adds.
    bool use_game_events = false;
};

} // namespace velmora
