#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

namespace bench {

// Prints the benchmarks as the console does, then each figure as the game's time, the floor's and their ratio. Where
// the benchmarks were repeated, a figure takes their medians.
class figures_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(std::vector<Run> const& runs) override;
    void print_figures() const;

private:
    struct timing {
        double seconds = 0;
        bool is_median = false;
    };
    std::map<std::string, timing, std::less<>> m_times;
};

} // namespace bench
