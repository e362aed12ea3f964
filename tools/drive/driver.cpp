/*
 * Runs the game frame by frame on behalf of a script or a C++ caller. play reads lines, execute
 * sends each command to the method of its verb, and the answer is either written out or compared
 * with what the line expects. Frames go through step, which also notices that the game wants to
 * quit and closes it; from then on m_closed makes further steps do nothing and commands that need
 * a running game throw.
 */
#include "drive/driver.h"

#include "app/application.h"
#include "drive/command.h"
#include "engine/device.h"
#include "engine/preferences.h"
#include "engine/probe.h"
#include "model/save/save_data.h"
#include "model/save/save_data_json_serializer.h"
#include "services/local/local_services.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

namespace drive {

namespace {

constexpr double await_limit_seconds = 60;

// Rounds to the nearest frame, so a time shorter than half a frame runs none.
std::int64_t frames_in(double seconds)
{
    return std::llround(seconds / engine::runtime::frame_seconds);
}

engine::object find_visible(std::string const& path)
{
    auto found = engine::probe::find(path);
    if (!found)
        throw script_error(path + " is not visible");
    return found;
}

} // namespace

driver::driver(options const& given)
    : m_game(given.game)
    , m_random(given.game.engine.seed)
{
    // Another stream than the monkey's, so that switching mishaps on does not change which actions it takes.
    m_game.local_services().calls().misbehave_at_random(given.unreliable_services, given.game.engine.seed + 1);
    if (!given.save)
        return;
    // Done once m_game is constructed but before any frame has run. A failed flush throws, as the
    // run would otherwise go on without the save it was given.
    engine::preferences::set(velmora::save_data::key_name, *given.save);
    if (!engine::preferences::flush())
        throw engine::startup_error("the save document cannot be stored in the profile");
}

void driver::play(std::istream& script, std::ostream& answers)
{
    std::string line;
    // Blank lines and comments are counted too, so that the number in an error matches the script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            auto const next = parse_command(line);
            auto const answer = next ? execute(*next) : std::nullopt;
            // Flushed at once, so that a program reading the answers through a pipe sees each as it comes.
            if (answer && !next->expected)
                answers << *answer << '\n' << std::flush;
            else if (answer && *answer != *next->expected)
                throw script_error(fmt::format("got \"{}\"", *answer));
        } catch (std::exception const& error) {
            throw script_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

std::optional<std::string> driver::execute(command const& given)
{
    switch (given.action) {
    case command::verb::wait:
        wait(given.amount);
        break;
    case command::verb::await:
        await(given.target);
        break;
    case command::verb::tap:
        tap(given.target);
        break;
    case command::verb::type:
        type(given.target, given.text);
        break;
    case command::verb::away:
        away(given.amount);
        break;
    case command::verb::network:
        engine::device::set_network_reachable(given.on);
        break;
    case command::verb::monkey:
        // The cast loses nothing: the parser lets through only whole numbers from 0 to 1e10.
        monkey(static_cast<std::uint64_t>(given.amount));
        break;
    case command::verb::shot:
        shot(given.target);
        break;
    case command::verb::text:
        return text(given.target);
    case command::verb::visible:
        return visible(given.target) ? "true" : "false";
    case command::verb::state:
        return state(given.target);
    case command::verb::events:
        return fmt::format("{}", fmt::join(events(), " "));
    case command::verb::tree: {
        auto tree = engine::probe::tree();
        // play adds a line end of its own, so one from the tree would leave an empty line in the
        // answers.
        if (tree.ends_with('\n'))
            tree.pop_back();
        return tree;
    }
    }
    return std::nullopt;
}

void driver::step()
{
    if (m_closed)
        return;
    m_game.runtime().step();
    if (engine::device::is_quitting())
        close();
}

void driver::close()
{
    // The exchange lets the runtime close only once, even if the game has quit by itself and the
    // caller then closes it as well.
    if (!std::exchange(m_closed, true))
        m_game.runtime().close();
}

void driver::require_running() const
{
    if (m_closed)
        throw script_error("the game has quit");
}

void driver::wait(double seconds)
{
    // Ends quietly if the game quits on the way, whereas await reports that as an error.
    for (auto left = frames_in(seconds); left > 0 && !m_closed; --left)
        step();
}

void driver::await(std::string const& path)
{
    // Looks before it steps, so a path already visible costs no frame, and looks once more after
    // the last frame. The limit is game time, not real time. A closed game shows nothing, so
    // without the check it would be reported as a path that did not appear.
    for (auto left = frames_in(await_limit_seconds); !visible(path); --left) {
        require_running();
        if (left == 0)
            throw script_error(fmt::format("{} did not appear within {} s", path, await_limit_seconds));
        step();
    }
}

void driver::tap(std::string const& path)
{
    require_running();
    tap(find_visible(path));
}

void driver::tap(engine::object const& target)
{
    engine::probe::scroll_into_view(target);
    // Read after the scrolling, which can move the target, and kept for the release, so that both
    // ends of the tap hit the same point even if the frame between them moves the target.
    auto const center = target.bounds().center();
    engine::probe::press(center);
    step();
    engine::probe::release(center);
    step();
}

void driver::type(std::string const& path, std::string const& text)
{
    require_running();
    if (!engine::probe::type(find_visible(path), text))
        throw script_error(path + " is not a text field");
    step();
}

void driver::away(double seconds)
{
    require_running();
    // The clock has to move between the two focus changes, so that the time passes while the game
    // is out of focus. No frame runs here.
    engine::device::set_focus(false);
    m_game.runtime().move_clock(seconds);
    engine::device::set_focus(true);
}

void driver::shot(std::string const& file)
{
    if (!engine::probe::screenshot(file))
        throw script_error("cannot write " + file);
}

std::string driver::text(std::string const& path) const
{
    auto text = engine::probe::text_of(find_visible(path));
    // Keeps the answer on one line, the only form an expected value can have.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

bool driver::visible(std::string const& path) const
{
    return !m_closed && engine::probe::find(path);
}

std::string driver::state(std::string const& json_pointer) const
{
    auto const& data = velmora::application::instance().data;
    if (!data)
        throw script_error("the save document has not been loaded yet");

    // Serialises the data in memory, so the answer includes changes not yet stored. It works after
    // closing too, as nothing here asks for a running game.
    auto const document = nlohmann::ordered_json::parse(velmora::save_data_json_serializer().serialize(*data));
    nlohmann::ordered_json::json_pointer const pointer(json_pointer);
    if (!document.contains(pointer))
        throw script_error("the save document has no " + json_pointer);
    // The value comes as JSON, so a string keeps its quotes and an expectation has to write them
    // too. An empty pointer gives the whole document.
    return document.at(pointer).dump();
}

std::vector<std::string> driver::events()
{
    // Taking the names removes them, so a second query in a row answers only with what came in
    // between.
    return m_game.local_services().analytics().take_event_names();
}

} // namespace drive
