#pragma once

#include "drive/driver.h"
#include "services/local/local_services.h"
#include "support/temporary_folder.h"

#include <functional>
#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class config;
class logic;
struct save_data;

// The whole game on a temporary profile, played by the driver. A test fails when a run had an engine fault, a
// layout's warning, or a missing text, sprite or sound; the game's log is then printed.
class game_test : public testing::Test {
protected:
    game_test();
    void TearDown() override;

    // A remote value holds for every later launch.
    void set_remote(std::string const& key, std::string const& value) { options.game.remote_values[key] = value; }
    // The save is for the next launch, and need name only what differs from a new document.
    void set_save(std::string json) { options.save = std::move(json); }

    // Starts the game without running a frame, so that services can still be told to misbehave.
    void launch();
    // Accepts the privacy dialog if it comes, and steps until the game scene is uncovered.
    void reach_game();
    void start();
    // Closes the game as a player would. The next launch finds the clock where this one left it.
    void quit();
    void restart(std::int64_t seconds_later = 0);

    // Plays lines of the driver's language and gives their answers. A failed line throws, which fails the test.
    std::string play(std::string const& script);
    // False when the condition has not come true in that much game time.
    [[nodiscard]] bool step_until(std::function<bool()> const& condition, double limit_seconds = 60);

    drive::driver& player();
    services::local_services& local() { return player().game().local_services(); }
    static save_data& data();
    // The document as it was last written.
    static std::unique_ptr<save_data> stored();
    static logic& model();
    static config& tunables();
    // How many lines of this launch's log contain the text.
    int times_logged(std::string_view text) const;

    temporary_folder const folder;
    drive::driver::options options;

private:
    std::vector<std::string> m_log;
    std::unique_ptr<drive::driver> m_player;
};

} // namespace velmora
