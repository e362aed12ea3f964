/*
 * Plays each sample save through one fixed script twice, first with m_keeps_values on and then
 * with it off, and expects both runs to leave identical results. The run with it off is the
 * reference, so a kept value that goes stale after some event shows up as a difference. Each call
 * of frames() lets the model run and then appends the serialized document. Reports, messages and
 * the count of saves are compared once, at the end.
 */
#include "model/calendar.h"
#include "model/model_fixture.h"
#include "model/save/save_data_json_serializer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace velmora {
namespace {

std::string read(const std::filesystem::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Everything that a stretch of play leaves behind: the document after each step, and what the model told and asked
// of the others.
struct outcome {
    std::vector<std::string> documents;
    std::vector<std::string> reported;
    std::vector<std::string> shown;
    int save_count = 0;
};

// A sample save played for a few minutes of frames with purchases, boosts, time warps, midnights, a clock set back, a
// document replaced under the model, an absence, a time travel, a universe switch and a reload mixed in, on a model
// with no screens.
class play_through {
public:
    explicit play_through(bool keeps_values)
        : m_keeps_values(keeps_values)
    {
        engine::log::set_sink([](engine::log::level, std::string_view) {});
    }

    // The script makes 18 documents, steps 0 to 17: step 4 follows the time warp, 5 to 8 the
    // midnights, 9 and 10 the clock set back and 11 the replaced document. Another frames() call
    // in the middle would renumber the later steps.
    outcome play(const std::string& document)
    {
        load(document);
        const int home = m_host.data->common.world_index;
        frames(3);
        buy_levels();
        frames(2);
        buy_villains_and_upgrades();
        frames(2);
        boost();
        frames(2);
        warp(7 * hour);
        cross_midnights();
        set_the_clock_back();
        replace_the_document(document);
        m_host.stay_away(2 * hour);
        frames(2);
        time_travel();
        frames(2);
        buy_villains_and_upgrades();
        buy_levels();
        frames(2);
        enter((home + 1) % common_save_data::world_count);
        buy_villains_and_upgrades();
        buy_levels();
        frames(2);
        enter(home);
        frames(1);
        load(save_data_json_serializer::serialize(*m_host.data));
        buy_levels();
        frames(2);
        return {m_documents, m_around.reported, m_around.shown, m_host.save_count};
    }

private:
    logic& model() const { return *m_host.model; }

    void load(const std::string& document)
    {
        m_host.data = save_data_json_serializer::deserialize(document);
        enter(m_host.data->common.world_index);
    }

    // The mode is set on the model that the host hands back, so every entry has to go through
    // here; a bare enter_world() could leave both runs in the same mode.
    void enter(int world_index) { m_host.enter_world(world_index).m_keeps_values = m_keeps_values; }

    void frames(double seconds)
    {
        m_host.play(seconds);
        m_documents.push_back(save_data_json_serializer::serialize(*m_host.data));
    }

    // A time warp moves the clock on between two frames.
    void warp(double seconds)
    {
        m_host.time += seconds;
        frames(1);
    }

    // The allowances refill at midnight in four time zones: each is crossed by a few frames.
    void cross_midnights()
    {
        // Each round starts one second short of the shifted midnight. From time 100000 with a
        // shift of 0 the clock goes to 172799, and two seconds of play carry it past 172800.
        for (const std::int64_t shift_hours : {0, 6, 12, 18}) {
            const auto now = static_cast<std::int64_t>(m_host.time);
            const auto next_midnight = (now / calendar::seconds_per_day + 1) * calendar::seconds_per_day;
            m_host.time = static_cast<double>(next_midnight + shift_hours * hour - 1);
            frames(2);
        }
    }

    // A copy from the cloud replaces the document under the running model.
    void replace_the_document(const std::string& document)
    {
        // The universe is not entered again, so the model itself has to notice that what it holds
        // from the earlier document is out of date.
        m_host.data = save_data_json_serializer::deserialize(document);
        frames(2);
    }

    void set_the_clock_back()
    {
        // The clock goes 172800 seconds back and then 86401 forward. The second move passes a
        // whole day, yet ends almost a day before the time already seen.
        m_host.time -= 2 * day;
        frames(1);
        m_host.time += day + 1;
        frames(1);
    }

    void buy_levels() const
    {
        auto& world = live::world();
        world.energy = std::max(world.energy, 1e40);
        for (int index = 0; index < std::ssize(model().disaster_records()); ++index) {
            model().activate(index);
            model().upgrade(index);
        }
        // The presses above use the mode stored in the world. It is left at x1 after one press in
        // Max, so later rounds in this world start with x1 until the document is replaced.
        world.upgrade_type = buy_mode::Max;
        model().upgrade(0);
        world.upgrade_type = buy_mode::x1;
    }

    void buy_villains_and_upgrades() const
    {
        auto& world = live::world();
        world.energy = std::max(world.energy, 1e60);
        world.dark_energy = std::max(world.dark_energy, 1e30);
        for (const auto& villain : model().m_villains)
            model().hire_villain(villain);
        for (const auto& villain : model().m_small_discount_villains)
            model().hire_small_discount_villain(villain);
        // Refused purchases do no harm to the comparison, since both runs must refuse the same
        // ones.
        for (int row = 0; row < std::min(8, static_cast<int>(model().m_all_energy_upgrades.size())); ++row)
            model().buy_energy_upgrade(row);
        for (int row = 0; row < std::min(8, static_cast<int>(model().m_all_dark_energy_upgrades.size())); ++row)
            model().buy_dark_energy_upgrade(row);
        live::common().reality_crystals += 5;
        model().buy_reality_crystal_upgrade(0);
    }

    void boost() const
    {
        live::world().speed_multipliers_available += 1;
        live::world().profit_multipliers_available += 1;
        model().on_speed_boosted();
        model().on_profit_boosted(true);
        logic::on_disaster_boosted(live::common().world_index, 0, 90);
    }

    void time_travel() const
    {
        live::world().lifetime_atoms = std::max(live::world().lifetime_atoms, 1e30);
        model().reset_math_only(0, false);
    }

    bool m_keeps_values;
    std::vector<std::string> m_documents;
    engine::runtime m_runtime;
    model_surroundings m_around;
    headless_host m_host;
};

class kept_values : public testing::TestWithParam<std::string> {};

TEST_P(kept_values, leave_the_same_document_and_events_as_working_each_value_out_afresh)
{
    const auto document = read(std::filesystem::path(VELMORA_SOURCE_DIR "/tests/saves") / GetParam());
    // Each play_through is a temporary, destroyed at the end of its statement, so the first
    // runtime and host are gone before the second run builds its own.
    const auto kept = play_through(true).play(document);
    const auto afresh = play_through(false).play(document);
    ASSERT_EQ(kept.documents.size(), afresh.documents.size());
    for (std::size_t step = 0; step < kept.documents.size(); ++step) {
        if (kept.documents[step] == afresh.documents[step])
            continue;
        // The diff is a JSON patch from the kept document to the afresh one, so the values in it
        // are the reference ones. Later steps build on the first difference, so the search ends
        // there.
        ADD_FAILURE() << "the documents differ after step " << step << ": "
                      << nlohmann::ordered_json::diff(nlohmann::ordered_json::parse(kept.documents[step]),
                             nlohmann::ordered_json::parse(afresh.documents[step]))
                             .dump();
        break;
    }
    EXPECT_EQ(kept.reported, afresh.reported);
    EXPECT_EQ(kept.shown, afresh.shown);
    EXPECT_EQ(kept.save_count, afresh.save_count);
}

INSTANTIATE_TEST_SUITE_P(sample_saves, kept_values, testing::ValuesIn(sample_saves()), sample_save_name);

} // namespace
} // namespace velmora
