/*
 * Stores the viewer's lines and the show_log callback together in one process-wide object.
 */
#include "common/debug.h"

#include "engine/lifetime.h"

#include <utility>

namespace debug {

namespace {

struct kept_log {
    std::function<bool()> show_log;
    std::vector<std::string> lines;
};

} // namespace

void add_log(std::string_view text)
{
    auto& kept = engine::process_wide<kept_log>();
    // Asked for each text, so a change of the setting applies from the next one; lines already
    // kept remain.
    if (kept.show_log && kept.show_log())
        kept.lines.emplace_back(text);
}

const std::vector<std::string>& lines()
{
    return engine::process_wide<kept_log>().lines;
}

void set_show_log_source(std::function<bool()> show_log)
{
    engine::process_wide<kept_log>().show_log = std::move(show_log);
}

} // namespace debug
