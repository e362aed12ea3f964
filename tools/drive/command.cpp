/*
 * Turns one line of a script into a command, or throws script_error with a message for the
 * script's writer. parse_command splits off the first word, finds its row in the grammar table and
 * has parse_arguments check the remainder by the kind of argument that row takes. An expect line
 * takes the same path for the query left of its equals sign, then adds the expected value. The
 * helpers pass views into the caller's line, while the finished command owns its strings.
 */
#include "drive/command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <utility>

namespace drive {

namespace {

using verb = command::verb;

enum class arguments { none, path, path_and_text, file, pointer, seconds, count, on_or_off };

struct syntax {
    std::string_view name;
    verb action;
    arguments takes;
    // Marks what may follow expect. tree gives an answer too but is not marked, so expect refuses
    // it.
    bool is_query = false;
};

constexpr std::array grammar{
    syntax{"wait", verb::wait, arguments::seconds},
    syntax{"await", verb::await, arguments::path},
    syntax{"tap", verb::tap, arguments::path},
    syntax{"type", verb::type, arguments::path_and_text},
    syntax{"away", verb::away, arguments::seconds},
    syntax{"network", verb::network, arguments::on_or_off},
    syntax{"monkey", verb::monkey, arguments::count},
    syntax{"shot", verb::shot, arguments::file},
    syntax{"text", verb::text, arguments::path, true},
    syntax{"visible", verb::visible, arguments::path, true},
    syntax{"state", verb::state, arguments::pointer, true},
    syntax{"events", verb::events, arguments::none, true},
    syntax{"tree", verb::tree, arguments::none},
};

// The carriage return is included so that scripts with Windows line ends read the same.
constexpr std::string_view blanks = " \t\r";

// Three centuries: more than any clock of the game can be moved on by.
constexpr double largest_amount = 1e10;

std::string_view trimmed(std::string_view text)
{
    auto const first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Expects trimmed text, as a leading blank would make the first word empty. With no blank at all,
// find_first_of gives npos; min turns that into the size, because substr throws on a start past
// the end.
std::pair<std::string_view, std::string_view> split_first_word(std::string_view text)
{
    auto const end = std::min(text.find_first_of(blanks), text.size());
    return {text.substr(0, end), trimmed(text.substr(end))};
}

std::optional<double> parse_amount(std::string_view text)
{
    double amount = 0;
    auto const [end, error] = std::from_chars(text.begin(), text.end(), amount);
    // The end check refuses "3s", of which from_chars reads only the 3. The range is written as a
    // negated whole so that nan, which from_chars accepts, fails it too.
    if (error != std::errc{} || end != text.end() || !(amount >= 0 && amount <= largest_amount))
        return std::nullopt;
    return amount;
}

command parse_arguments(syntax const& rule, std::string_view text)
{
    auto const require = [&](bool holds, std::string_view wanted) {
        if (!holds)
            throw script_error(fmt::format("{} takes {}", rule.name, wanted));
    };
    auto const [word, rest] = split_first_word(text);
    auto const amount = parse_amount(text);

    switch (rule.takes) {
    case arguments::none:
        require(text.empty(), "no argument");
        return {.action = rule.action};
    case arguments::path:
        require(!word.empty() && rest.empty(), "one path");
        return {.action = rule.action, .target = std::string(word)};
    case arguments::path_and_text:
        // Only the path is required. The text may be empty, and blanks between its words are kept.
        require(!word.empty(), "a path and a text");
        return {.action = rule.action, .target = std::string(word), .text = std::string(rest)};
    case arguments::file:
        require(!text.empty(), "a file name");
        return {.action = rule.action, .target = std::string(text)};
    case arguments::pointer:
        require(text.empty() || text.starts_with('/'), "a JSON pointer, such as /common/crystals");
        return {.action = rule.action, .target = std::string(text)};
    case arguments::seconds:
        require(amount.has_value(), "a number of seconds");
        return {.action = rule.action, .amount = *amount};
    case arguments::count:
        // 1e3 and 2.0 pass, 2.5 does not. driver::execute counts on this when it casts the amount
        // to an integer.
        require(amount && *amount == std::floor(*amount), "a whole number");
        return {.action = rule.action, .amount = *amount};
    case arguments::on_or_off:
        require(text == "on" || text == "off", "on or off");
        return {.action = rule.action, .on = text == "on"};
    }
    return {};
}

syntax const& rule_named(std::string_view name)
{
    auto const rule = std::ranges::find(grammar, name, &syntax::name);
    if (rule == grammar.end())
        throw script_error(fmt::format("unknown command \"{}\"", name));
    return *rule;
}

command parse_expectation(std::string_view text)
{
    // The first equals sign divides the line: "text a/b = x=y" asks for the text of a/b and
    // expects "x=y", so the query itself cannot hold one. With nothing after the sign the expected
    // value is an empty string, which still counts as set.
    auto const equals = text.find('=');
    if (equals == std::string_view::npos)
        throw script_error("expect takes QUERY = VALUE");
    auto const [name, rest] = split_first_word(trimmed(text.substr(0, equals)));
    auto const& rule = rule_named(name);
    if (!rule.is_query)
        throw script_error("expect takes one of the queries text, visible, state and events");

    auto query = parse_arguments(rule, rest);
    query.expected = trimmed(text.substr(equals + 1));
    return query;
}

} // namespace

std::optional<command> parse_command(std::string_view line)
{
    line = trimmed(line);
    if (line.empty() || line.starts_with('#'))
        return std::nullopt;
    auto const [name, rest] = split_first_word(line);
    // expect has no row in the grammar, so it must be caught before rule_named would refuse it as
    // unknown.
    return name == "expect" ? parse_expectation(rest) : parse_arguments(rule_named(name), rest);
}

} // namespace drive
