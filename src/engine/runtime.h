#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

// The game cannot start; the message says why in words for the player.
class startup_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shows the reason in a window of its own until the player closes it, where there is a display to show it on.
void show_startup_refusal(std::string const& message);

// One run of the engine: the preferences, the window and the frame loop. There is one at a time, and every scene,
// routine and process-wide object ends with it. The window is made when a scene object is first asked for.
class runtime {
public:
    struct options {
        // Without a folder the preferences are kept in memory.
        std::string profile;
        // On screen the game runs in real time; off screen it is stepped by hand, silently.
        bool on_screen = false;
        // Off screen only: where the device clock starts, the random seed and the window's size.
        std::int64_t unix_time = 1'800'000'000;
        std::uint32_t seed = 1;
        int width = 450;
        int height = 900;
    };

    static constexpr double frame_seconds = 1.0 / 59;

    // The platform's per-user data folder for the game.
    static std::string default_profile();

    runtime();
    // Throws `startup_error` for a profile that is in use, unwritable or damaged, and changes nothing in it.
    explicit runtime(options const&);
    runtime(runtime const&) = delete;
    runtime& operator=(runtime const&) = delete;
    ~runtime();

    // Shows the window and runs frames until it is closed, the game quits or the process is told to end.
    void run();

    // Runs one frame, undrawn.
    void step(double seconds = frame_seconds);
    // Runs ordinary frames for that long.
    void run_for(double seconds);
    // Moves the device clock, back or forth, without a frame.
    void move_clock(double seconds);
    // Delivers the loss of focus that precedes every exit.
    void close();
};

} // namespace engine
