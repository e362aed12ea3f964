#include "quiet_game.h"

#include <fmt/format.h>
#include <span>
#include <tuple>

namespace velmora {
namespace {

using testing::IsEmpty;

// Which save, and whether numbers are shown in scientific notation.
using screen_fit_case = std::tuple<std::string, bool>;

// The longest numbers of the game fit wherever they are shown: in a new game, near the largest amounts, in each
// universe and in both notations, on the main screen and in every window that its bars open.
class screen_fit : public quiet_game, public testing::WithParamInterface<screen_fit_case> {
protected:
    void expect_all_texts_fit(std::string const& where)
    {
        player().wait(0.5);
        EXPECT_THAT(engine::probe::overflowing_texts(), IsEmpty()) << where;
    }
};

TEST_P(screen_fit, no_text_outgrows_its_box)
{
    auto const& [save, scientific] = GetParam();
    if (save.empty()) {
        set_remote("show_offer_on_start", "false");
        set_save(R"({"common": {"tutorial_step": 5}})");
        start();
    } else {
        start_from(save);
    }
    live::document().system.scientific_notation.set(scientific);
    expect_all_texts_fit("main screen");

    // The crystals button opens the shop, as the shop button does.
    for (auto const& [button, window] : std::span(main_screen_windows).subspan(1)) {
        press(button);
        expect_all_texts_fit(window);
        press(std::string(window) + "/m_close_button");
    }
}

// The boost key takes room from a row; the longest yield per second must still read on two lines, in both notations.
TEST_F(quiet_game, the_longest_yield_reads_on_two_lines_beside_the_boost_key)
{
    set_remote("use_disaster_boosts", "true");
    set_remote("developer_build", "true");
    start_from("finished_0");
    // Yields are worked out on every frame: the developers' multiplier brings the first to the longest amount.
    constexpr double longest_yield = 999.999e165;
    live::document().system.cheats.multiplier = longest_yield / live::disaster(0).production_in_sec;
    for (bool const scientific : {false, true}) {
        live::document().system.scientific_notation.set(scientific);
        player().wait(0.5);
        auto const yield = engine::probe::find("disaster_item_controller[0]/m_production_full_long");
        EXPECT_THAT(player().text("disaster_item_controller[0]/m_production_full_long"),
            testing::HasSubstr(scientific ? "E165" : "quattuorquinquagintillion"));
        EXPECT_LE(yield.get_number("lineCount"), 2) << "scientific: " << scientific;
        EXPECT_THAT(engine::probe::overflowing_texts(), IsEmpty()) << "scientific: " << scientific;
    }
}

INSTANTIATE_TEST_SUITE_P(each, screen_fit,
    testing::Combine(testing::Values("", "early", "mid_1", "mid_2", "late", "finished_1"), testing::Bool()),
    [](testing::TestParamInfo<screen_fit_case> const& info) {
        auto const& save = std::get<0>(info.param);
        return fmt::format("{}_{}", save.empty() ? "new" : save, std::get<1>(info.param) ? "scientific" : "named");
    });

} // namespace
} // namespace velmora
