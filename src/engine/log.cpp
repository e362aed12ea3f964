/*
 * Writes lines to the sink, or to standard error when none is set, and keeps a separate list of
 * problems. fault goes to both, missing to the list alone. The state belongs to the runtime, so
 * sink and list are empty again in the next one.
 */
#include "engine/log.h"

#include "engine/lifetime.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>

namespace engine::log {

namespace {

struct log_state {
    std::function<void(level, std::string_view)> sink;
    std::vector<std::string> problems;
};

void note_problem(std::string problem)
{
    constexpr std::size_t most_kept = 100;
    auto& problems = process_wide<log_state>().problems;
    // A repeated problem is kept once, and after 100 distinct ones further problems are dropped
    // from the list. The log line of a fault is still written each time.
    if (problems.size() < most_kept && std::ranges::find(problems, problem) == problems.end())
        problems.push_back(std::move(problem));
}

} // namespace

void write(level severity, std::string_view message)
{
    if (auto const& sink = process_wide<log_state>().sink)
        return sink(severity, message);
    // Indexed by the value of the level, so the order must match the enum.
    constexpr char const* labels[] = {"info", "warning", "error"};
    // Not fmt::print, which throws when standard error is closed or its disk is full.
    std::fputs(fmt::format("[{}] {}\n", labels[static_cast<int>(severity)], message).c_str(), stderr);
}

void set_sink(std::function<void(level, std::string_view)> sink)
{
    process_wide<log_state>().sink = std::move(sink);
}

void fault(std::string_view message)
{
    auto line = fmt::format("engine fault: {}", message);
    error(line);
    note_problem(std::move(line));
}

void missing(std::string_view kind, std::string_view name)
{
    note_problem(fmt::format("missing {}: {}", kind, name));
}

std::vector<std::string> const& problems()
{
    return process_wide<log_state>().problems;
}

void clear_problems()
{
    process_wide<log_state>().problems.clear();
}

} // namespace engine::log
