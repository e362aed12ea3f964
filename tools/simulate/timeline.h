#pragma once

#include "model/save/common_save_data.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace velmora {

class logic;

inline constexpr double minute = 60;
inline constexpr double hour = 60 * minute;
inline constexpr double day = 24 * hour;

// When a playthrough first reached each landmark of each universe, in seconds since it began.
class timeline {
public:
    // Notes whatever is new in the universe being played.
    void observe(const logic& model, double time);

    std::string to_markdown() const;

    // One sentence for each pacing target that this playthrough misses.
    std::vector<std::string> missed_targets() const;

private:
    struct universe {
        // Infinite for a landmark that was never reached.
        double time_of(const std::string& landmark) const;
        double time_to_finish() const;

        std::map<std::string, double> landmarks;
        long time_travels = 0;
        // Buying back what a time travel took is no progress, so only record milestones and upgrades count as new.
        long most_milestone_levels = 0;
        long most_upgrades = 0;
        double last_novelty = 0;
        double longest_wait = 0;
    };

    std::array<universe, common_save_data::world_count> m_universes;
};

} // namespace velmora
