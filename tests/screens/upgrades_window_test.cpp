/*
 * Buys upgrades in the tabs of the upgrades window and checks what each purchase costs, changes
 * and saves. Several tests replace the model's upgrade tables with small ones whose prices put a
 * rule right at its limit. Rows are addressed by their place on screen, while the save records
 * bought upgrades by their index in the table, so the two drift apart after a purchase. The last
 * test covers the tab where crystals take the place of energy.
 */
#include "app/mmp.h"
#include "common/localization.h"
#include "screens/main/upgrade_catalogue.h"
#include "spending_fixture.h"

namespace velmora {
namespace {

using localization::localize;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using kind = logic::upgrade_data::type_t;

class upgrades_window : public spending_fixture {
protected:
    void SetUp() override { start_in(); }

    void open_tab(std::string const& tab)
    {
        press("m_upgrades_button");
        press("m_tab_button_" + tab);
    }

    // The value is fixed at 3, since the tests vary the disaster, the price and the kind.
    static logic::upgrade_data for_disaster(int index, double price, kind type = kind::multiplier_disaster)
    {
        return {.m_type = type, .m_disaster = index, .m_value = 3, .m_price = price};
    }
};

TEST_F(upgrades_window, a_bought_upgrade_makes_room_for_the_next_and_is_saved_on_closing)
{
    auto const& table = model().m_all_energy_upgrades;
    // Exactly the price of the second upgrade. Buying the first leaves too little for it, so the
    // third tap below must be refused.
    live::world().energy = table[1].m_price;
    double const production = live::disaster(0).production_in_sec;
    open_tab("energy");
    EXPECT_EQ(count_rows(), 15);
    EXPECT_EQ(player().text(row(0, "m_description")), "Static Spark power x3");
    EXPECT_FALSE(is_lit(row(2)));
    EXPECT_FALSE(player().visible("m_energy_fast_activate"));
    auto const last_name = player().text(row(14, "m_name"));

    auto const bought_name = player().text(row(0, "m_name"));
    player().tap(row(0));
    // The second tap hits the row that was just bought, which stays in place while it flashes and
    // must not sell again.
    player().tap(row(0));
    EXPECT_EQ(player().text(row(0, "m_name")), bought_name) << "the bought row flashes in its place";
    EXPECT_FALSE(is_lit(row(0)));
    // Long enough for the flash to end and the list to close up, so row 0 is now the next upgrade.
    player().wait(0.4);
    player().tap(row(0));
    EXPECT_THAT(live::world().actived_upgrades, ElementsAre(0)) << "neither the bought row nor one too dear sells";
    EXPECT_EQ(live::world().energy, table[1].m_price - table[0].m_price);
    EXPECT_DOUBLE_EQ(live::disaster(0).production_in_sec, production * table[0].m_value);
    // Still 15, because a new row enters at the bottom. The former last row moves up from 14 to
    // 13.
    EXPECT_EQ(count_rows(), 15);
    EXPECT_EQ(player().text(row(13, "m_name")), last_name);

    press("upgrades_controller/m_close_button");
    EXPECT_FALSE(player().visible("upgrades_controller"));
    EXPECT_THAT(stored()->worlds.get(0).actived_upgrades, ElementsAre(0));
}

TEST_F(upgrades_window, dark_energy_is_spent_without_a_question_only_up_to_two_percent)
{
    // The first costs 150 of 1000, or 15%, and raises the question. That leaves 850, of which 17
    // is exactly 2%, so the second is bought at once.
    model().m_all_dark_energy_upgrades = {for_disaster(0, 150), for_disaster(1, 17, kind::level_up)};
    live::world().dark_energy = 1000;
    open_tab("dark_energy");

    press(row(0));
    EXPECT_THAT(player().text("yes_no_dialog/m_message"), HasSubstr(" 15% "));
    press("m_no_button");
    EXPECT_THAT(live::world().actived_dark_upgrades, IsEmpty());

    press(row(0));
    press("m_yes_button");
    EXPECT_EQ(live::world().dark_energy, 850);

    press(row(0));
    EXPECT_THAT(live::world().actived_dark_upgrades, ElementsAre(0, 1));
    // The sum of both prices, 150 and 17. The refused attempt before them adds nothing.
    EXPECT_EQ(live::world().spent_dark_energy, 167);
    EXPECT_EQ(live::disaster(1).level, 3);
    EXPECT_EQ(count_rows(), 0);
    EXPECT_TRUE(player().visible("m_sold_out"));
}

TEST_F(upgrades_window, buy_all_spends_energy_in_table_order_beyond_the_listed_rows)
{
    auto& table = model().m_all_energy_upgrades;
    // With 100 energy the 80 is bought first, the 30 no longer fits into the remaining 20, and the
    // eighteen that cost 1 follow. That leaves 2 energy and one row, the one for 30.
    table.assign(20, for_disaster(0, 1));
    table[0].m_price = 80;
    table[1].m_price = 30;
    // Tied to the last table entry, which lies below the listed rows. Its firing shows that buying
    // in bulk reports the same upgrade events.
    mmp::register_one_time_event(0, "UE_0_19", "last_row", -1, -1);
    live::world().fast_upgrade = true;
    live::world().energy = 100;
    open_tab("energy");

    press("m_energy_fast_activate/m_buy_button");
    EXPECT_EQ(live::world().energy, 2);
    EXPECT_EQ(count_rows(), 1);
    EXPECT_FALSE(is_lit("m_energy_fast_activate/m_buy_button"));
    EXPECT_THAT(live::common().marketing.one_time_fired_event_ids, Contains("last_row"));
}

TEST_F(upgrades_window, buy_all_skips_what_costs_over_two_percent_of_the_dark_energy)
{
    auto& table = model().m_all_dark_energy_upgrades;
    // Of 1000 dark energy, 20 is exactly 2%: too much to light the button, but not too much to be
    // bought once it is lit.
    table = {for_disaster(0, 500), for_disaster(0, 20), for_disaster(1, 20)};
    live::world().fast_upgrade = true;
    live::world().dark_energy = 1000;
    open_tab("dark_energy");
    EXPECT_FALSE(is_lit("m_dark_energy_fast_activate/m_buy_button")) << "exactly 2% does not light it";

    table.push_back(for_disaster(2, 1));
    player().wait(0.1);
    press("m_dark_energy_fast_activate/m_buy_button");
    // Index 1 goes for 20 and leaves 980, of which 2% is 19.6. The equal price at index 2 is now
    // over the limit, while the 1 at index 3 fits.
    EXPECT_THAT(live::world().actived_dark_upgrades, ElementsAre(1, 3));
    EXPECT_FALSE(player().visible("yes_no_dialog"));
}

TEST_F(upgrades_window, names_count_bought_upgrades_too_and_fall_back_when_they_run_out)
{
    using upgrade_catalogue::currency;
    using upgrade_catalogue::unbought;
    logic::upgrade_data const for_all{.m_type = kind::multiplier_all, .m_value = 2, .m_price = 1};
    model().m_all_energy_upgrades = {for_all, for_all, for_all};
    // Resizing appends copies, so the first three entries stay and the rest are for disaster 4,
    // far more than there are names for.
    model().m_all_energy_upgrades.resize(500, for_disaster(4, 1));
    model().m_all_dark_energy_upgrades = {for_disaster(4, 1), for_disaster(4, 1, kind::level_up)};
    model().m_all_dark_energy_upgrades.resize(500, for_disaster(4, 1));
    live::world().actived_upgrades = {0, 1};

    // Two of the three are bought, yet the remaining one is still number 2. Numbering only the
    // unbought would rename it to 0 and change its name with each purchase.
    EXPECT_EQ(unbought(currency::energy).front().text_id, "UE_ALL_2");
    EXPECT_EQ(unbought(currency::energy).back().text_id, "UE_4_0");
    // The level upgrade follows a multiplier for the same disaster and takes the next number, so
    // both kinds share one count.
    EXPECT_EQ(unbought(currency::dark_energy)[1].text_id, "UDE_4_1");
    EXPECT_EQ(unbought(currency::dark_energy).back().text_id, "UDE_0_0");
    open_tab("dark_energy");
    EXPECT_EQ(count_rows(), 20);
}

TEST_F(upgrades_window, only_the_tab_on_show_loses_its_badge)
{
    open_tab("energy");
    // Enough for both currencies, so a missing badge can only come from the tab being open.
    live::world().energy = 1e9;
    live::world().dark_energy = 1e9;
    player().wait(0.2);
    EXPECT_FALSE(player().visible("m_tab_button_energy/m_controlled_object"));
    EXPECT_TRUE(player().visible("m_tab_button_dark_energy/m_controlled_object"));
    press("m_tab_button_dark_energy");
    EXPECT_FALSE(player().visible("m_tab_button_dark_energy/m_controlled_object"));
}

TEST_F(upgrades_window, reality_crystals_for_every_disaster_open_the_three_power_crystal_steps)
{
    auto const expect_refusal = [&](std::string const& button, std::string const& key) {
        press(button);
        EXPECT_EQ(player().text("common_congrats/m_message"), localize(key));
        press("common_congrats/m_window");
    };
    live::common().reality_crystals = 0;
    open_tab("crystals");
    expect_refusal("m_use_rc_button", "NOT_ENOUGH_RC");

    auto const disasters = std::ssize(model().m_disasters);
    live::common().reality_crystals = disasters;
    // Each press must spend one crystal, take away one row and reach the save at once. The power
    // crystal step stays hidden until the last row is gone.
    for (auto left = disasters; left > 0; --left) {
        EXPECT_EQ(count_rows("reality_crystals_upgrade_item_controller"), left);
        EXPECT_FALSE(player().visible("m_power_crystals_upgrade_item"));
        press("m_use_rc_button");
        EXPECT_EQ(stored()->common.reality_crystals, left - 1);
    }
    EXPECT_TRUE(player().visible("m_info_power_crystals"));
    expect_refusal("m_use_pc_button", "NOT_ENOUGH_PC");

    // The exact sum of 10, 30 and 50, so a wrong price at one step would show in the final zero.
    live::common().power_crystals = 90;
    for (auto const* price : {"10", "30", "50"}) {
        EXPECT_EQ(player().text("m_pc_price"), price);
        press("m_use_pc_button");
    }
    EXPECT_EQ(stored()->common.power_crystals, 0);
    EXPECT_EQ(stored()->worlds.get(0).power_crystal_upgrades, 3);
    EXPECT_FALSE(player().visible("m_use_pc_button"));
    EXPECT_EQ(player().text("m_next_upgrade_info_2"), localize("UPGRADES_CRYSTALS_MAX"));
    EXPECT_THAT(player().events(), IsSupersetOf({"crystal_upgrades_1", "power_crystal_upgrades_3"}));
}

} // namespace
} // namespace velmora
