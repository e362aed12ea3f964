/*
 * Hires villains through their window and checks the rows, the live disasters and the stored save
 * after each purchase. Balances are set in the live world before a window is opened or a row
 * pressed, and prices are taken from the model. The energy list holds the ordinary villains
 * followed by the mega discount ones, while the dark energy tab has its own rows. A hire removes
 * its row, so the indices of later rows move up.
 */
#include "common/ui_bindings.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/managers_controller.h"
#include "spending_fixture.h"

#include <algorithm>

namespace velmora {
namespace {

using testing::HasSubstr;

class managers_window : public spending_fixture {
protected:
    // The controller's own handle to the first villain's button. It is empty once he is hired and
    // set again when a reset brings him back.
    static engine::button first_manager_button()
    {
        return disasters_controller::instance->m_managers_controller->m_first_manager_button;
    }
};

TEST_F(managers_window, the_first_villain_starts_his_disaster_and_ends_the_wait_for_his_button)
{
    start_in();
    auto const& villains = model().m_villains;
    // The exact price, so that the stored balance must be 0 after the hire.
    live::world().energy = villains[0].price;
    press("m_villains_button");
    EXPECT_EQ(first_manager_button(), engine::probe::find(row(0)));
    wait_button tutorial_step(first_manager_button());

    player().tap(row(0));
    // The wait has to end because the button was pressed, not because the button went away with
    // its row.
    EXPECT_FALSE(tutorial_step.is_abandoned());
    EXPECT_FALSE(tutorial_step.keep_waiting());
    EXPECT_FALSE(first_manager_button());
    EXPECT_EQ(stored()->worlds.get(0).energy, 0);
    EXPECT_TRUE(stored()->worlds.get(0).disasters[0].has_manager);
    EXPECT_TRUE(stored()->common.first_ever_manager_bought);
    player().wait(1.5);
    EXPECT_GT(live::world().energy, 0);

    live::world().energy = villains[1].price;
    player().wait(0.1);
    press(row(0));
    EXPECT_TRUE(live::disaster(1).has_manager);
    // Two villains are hired by now, but the event belongs to the first one alone.
    EXPECT_EQ(std::ranges::count(player().events(), "first_every_manager_bought"), 1);
}

TEST_F(managers_window, hiring_everyone_empties_the_list_until_time_travel_fills_it_again)
{
    start_in();
    int const everyone = static_cast<int>(model().m_villains.size() + model().m_mega_discount_villains.size());
    live::world().energy = 1e200;
    press("m_villains_button");
    EXPECT_THAT(player().text(row(everyone - 1, "m_description")), HasSubstr("99.999%"));

    // Hiring from the last row upwards leaves the indices of the remaining rows unchanged.
    for (int left = everyone; left > 0; --left) {
        ASSERT_EQ(count_rows(), left);
        press(row(left - 1));
    }
    EXPECT_TRUE(player().visible("m_sold_out"));
    auto const saved = stored();
    for (auto const& record : saved->worlds.get(0).disasters)
        EXPECT_TRUE(record.has_manager && record.has_cheaper_manager);

    press("m_villains_button");
    // The reset falls between two presses of the villains button, and the rows are counted after
    // the second.
    model().reset(0, false);
    press("m_villains_button");
    EXPECT_EQ(count_rows(), everyone);
    EXPECT_TRUE(first_manager_button());
}

TEST_F(managers_window, the_hired_villain_flashes_in_his_place_and_leaves_to_the_next)
{
    start_in();
    live::world().energy = 1e200;
    press("m_villains_button");
    auto const rows = count_rows();
    auto const hired = player().text(row(0, "m_name"));
    auto const next = player().text(row(1, "m_name"));
    auto const flash
        = [](int index) { return engine::probe::find(row(index, "m_bought_effect")).get_number("progress"); };

    // The checks up to the second tap run without a wait, while the hired villain's row is still
    // leaving. It keeps its name and index, but its button no longer works.
    player().tap(row(0));
    EXPECT_EQ(player().text(row(0, "m_name")), hired);
    EXPECT_GT(flash(0), 0);
    EXPECT_EQ(flash(1), 0);
    EXPECT_EQ(player().text(row(1, "m_name")), next);
    EXPECT_FALSE(is_lit(row(0)));
    EXPECT_TRUE(is_lit(row(1)));
    player().tap(row(0));
    EXPECT_FALSE(live::disaster(1).has_manager) << "the leaving row hires no one";

    player().wait(0.4);
    EXPECT_EQ(count_rows(), rows - 1);
    EXPECT_EQ(player().text(row(0, "m_name")), next);
    // Row 0 now belongs to the next villain, who must not take over the flash.
    EXPECT_EQ(flash(0), 0);
    press(row(0));
    EXPECT_TRUE(live::disaster(1).has_manager);
}

TEST_F(managers_window, dark_villains_ask_before_a_large_spend_and_the_last_brings_buy_all)
{
    start_in();
    auto const& shade = model().m_small_discount_villains.front();
    // The balance is twice the shade's price, so hiring him spends half of it and brings up the
    // question. What remains equals his price, of which this one is a fiftieth, 2%, and that goes
    // through unasked.
    model().m_fast_activate_villain.price = shade.price / 50;
    live::world().dark_energy = shade.price * 2;
    press("m_villains_button");
    press("m_tab_button_dark_energy_villains");
    int const listed = count_rows();

    press(row(0));
    press("m_no_button");
    EXPECT_EQ(live::world().spent_dark_energy, 0);
    press(row(0));
    press("m_yes_button");
    EXPECT_TRUE(stored()->worlds.get(0).disasters[shade.disaster_id].has_small_cheaper_manager);

    // With the shade gone the rows end at index listed - 2, where the last villain stands.
    press(row(listed - 2));
    EXPECT_TRUE(stored()->worlds.get(0).fast_upgrade);
    EXPECT_EQ(count_rows(), listed - 2);
    press("m_upgrades_button");
    EXPECT_TRUE(player().visible("m_energy_fast_activate"));
    press("m_villains_button");
    EXPECT_TRUE(player().visible("managers_controller/m_energy_list")) << "it always opens on the energy tab";
}

TEST_F(managers_window, another_universe_has_its_own_discount_and_the_old_format_shows_prices)
{
    set_remote("use_new_numbers_format", "false");
    start_in(1);
    press("m_villains_button");
    // The discount villains follow the ordinary ones, so the number of the latter is the index of
    // the first discount row.
    int const first_discount = static_cast<int>(model().m_villains.size());
    EXPECT_THAT(player().text(row(first_discount, "m_description")), HasSubstr("25%"));
    EXPECT_NE(player().text(row(first_discount, "m_value_with_power_ui_controller/m_power")), "");
    EXPECT_FALSE(player().visible(row(first_discount, "m_number_line_ui_controller")));
}

} // namespace
} // namespace velmora
