#pragma once

#include "support/game_test.h"

namespace velmora {

// A running game, and what it has told the outside services.
class reporting_fixture : public game_test {
protected:
    // "<subject> <details>" of each call since this was last asked.
    std::vector<std::string> take(std::string const& operation)
    {
        std::vector<std::string> lines;
        for (auto const& made : local().calls().log()) {
            if (made.operation == operation)
                lines.push_back(made.details.empty() ? made.subject : made.subject + " " + made.details);
        }
        local().calls().take(operation);
        return lines;
    }

    std::vector<std::string> take_events() { return take("analytics.log_event"); }
    std::vector<std::string> take_tracked() { return take("attribution.track_event"); }
};

} // namespace velmora
