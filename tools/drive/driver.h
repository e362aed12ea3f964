#pragma once

#include "engine/object.h"
#include "game/game.h"

#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace drive {

struct command;

// Plays the real game off screen, on stepped time, as a player would. No frame runs before the first command, and a
// command that cannot be carried out throws `script_error`.
class driver {
public:
    struct options {
        velmora::game::options game;
        // Stored verbatim as the save document before the launch.
        std::optional<std::string> save;
        // The share of the local services' calls that fail, are cancelled or answer late, drawn from the seed.
        double unreliable_services = 0;
    };

    explicit driver(options const&);

    // Carries out a script and writes the answers of its queries. An error names the line that failed.
    void play(std::istream& script, std::ostream& answers);

    void wait(double seconds);
    void await(std::string const& path);
    void tap(std::string const& path);
    void type(std::string const& path, std::string const& text);
    void away(double seconds);
    void monkey(std::uint64_t actions);
    void shot(std::string const& file);

    std::string text(std::string const& path) const;
    bool visible(std::string const& path) const;
    std::string state(std::string const& json_pointer) const;
    // The names that analytics has received since the last call.
    std::vector<std::string> events();

    void step();
    // Closes the game as a player would. Its state can still be asked for.
    void close();
    bool is_closed() const { return m_closed; }

    velmora::game& game() { return m_game; }

private:
    std::optional<std::string> execute(command const&);
    void require_running() const;
    void tap(engine::object const&);
    void drag(engine::point from, engine::point to);
    void act_at_random();
    double random_between(double low, double high);

    velmora::game m_game;
    // The monkey's own source, so that it does not disturb the game's draws.
    std::mt19937 m_random;
    bool m_closed = false;
};

} // namespace drive
