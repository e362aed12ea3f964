#pragma once

#include "model/hooks.h"
#include "model/logic.h"
#include "model/save/save_data.h"

#include <cstdint>
#include <memory>

namespace velmora {

// Plays the model with no application and no screens, for tests, benchmarks and simulations. Its clock moves only
// when it is told to, and its saves are counted but not stored. An engine::runtime must outlive it.
class headless_host : public app_hooks, public clock_hooks {
public:
    // Starts with a new player's document and no model.
    headless_host();

    // Builds the model of a universe, as a load of the game scene does.
    logic& enter_world(int world_index);

    // Ticks the model for that long, in frames of the given length.
    void play(double seconds, float frame_seconds = 1.0f / 59);

    // Leaves, lets the time pass, returns, and runs the frame that credits the absence.
    void stay_away(double seconds);

    save_data& document() override { return *data; }
    logic* running_logic() override { return model.get(); }
    bool is_saving_allowed() const override { return false; }
    void save() override { ++save_count; }

    std::int64_t now() const override;
    void advance(float frame_seconds) override { time += frame_seconds; }
    bool is_connected() const override { return connected; }

    std::unique_ptr<save_data> data = std::make_unique<save_data>();
    std::unique_ptr<logic> model;
    double time = 1'800'000'000; // In Unix seconds.
    bool connected = true;
    int save_count = 0;
};

} // namespace velmora
