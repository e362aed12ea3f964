/*
 * Forwards the model's reports straight to the static functions of analytics, mmp and
 * google_play_games, and keeps no state of its own. Achievements have two separate routes:
 * on_achievement goes to analytics, complete_basic_achievement to the games service.
 */
#pragma once

#include "app/analytics.h"
#include "app/google_play_games.h"
#include "app/mmp.h"
#include "model/hooks.h"

namespace velmora {

// Passes what the model reports on to analytics, attribution and the games service.
class model_reports final : public report_hooks {
public:
    model_reports() { install(); }

    void log_event(std::string const& name) override { analytics::log_event(name); }
    void on_achievement(std::string const& name) override { analytics::on_achievement(name); }

    // The world index becomes part of the key, so the same key can fire once for world 0 and again
    // for world 1, provided their event ids differ.
    void try_fire_one_time_event(int world_index, std::string const& key) override
    {
        mmp::try_fire_one_time_event(world_index, key);
    }
    void on_max_number_reached(int world_index) override { mmp::on_max_number_reached(world_index); }
    void on_world_finished(int world_index) override { mmp::on_world_finished(world_index); }
    // Attribution is not told whether progress was kept.
    void on_reset(int world_index, int earlier_time_travels, bool /*keep_progress*/) override
    {
        mmp::on_reset(world_index, earlier_time_travels);
    }
    void on_second_world_unlocked() override { mmp::on_second_world_unlocked(); }
    void on_third_world_unlocked() override { mmp::on_third_world_unlocked(); }
    void world_0_all_items_unlocked() override { mmp::world_0_all_items_unlocked(); }

    void complete_basic_achievement(std::string const& id) override
    {
        google_play_games::complete_basic_achievement(id);
    }
};

} // namespace velmora
