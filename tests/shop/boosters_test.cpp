/*
 * Buys things on the boosters page, namely time warps, multipliers, accelerators, a free gift and
 * the no-ads pass, and checks the stored save as well as the live one. A test writes the common
 * fields, opens the page, then presses a tile, answers the question if one comes and dismisses the
 * popup that follows. The helpers play short scripts whose waits let the interface settle, so
 * checks can follow them directly.
 */
#include "shop/store_fixture.h"

#include "shop/time_warps.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

class boosters : public store_fixture {
protected:
    void open_with(nlohmann::json const& common_fields)
    {
        // The fields have to be in the save before the game starts, because the start reads them.
        set_common(common_fields);
        start_with_store();
        open_boosters();
    }

    // Takes the tile's name with its index, as in "time_warp_shop_item[1]", and presses the buy
    // button inside it.
    void press(std::string const& tile) { play("tap boosters_controller/" + tile + "/m_buy_button\nwait 0.6"); }
    void answer(std::string const& button) { play("tap yes_no_dialog/" + button + "\nwait 0.6"); }
    void dismiss(std::string const& popup) { play("await " + popup + "\nwait 1\ntap " + popup + "/m_window\nwait 1"); }

    static double stored_energy() { return stored()->worlds.get(0).energy; }
};

TEST_F(boosters, each_time_warp_is_saved_with_its_energy_before_the_animation_ends)
{
    open_with({{"crystals", 75}});
    int tile = 0;
    // Pairs of days and the crystals that must remain: 75 - 10 = 65, 65 - 25 = 40, 40 - 40 = 0.
    for (auto const [days, left] : {std::pair{1, 65}, {7, 40}, {14, 0}}) {
        // Worked out anew before each press, as the warp before it has already raised the energy.
        double const expected = data().worlds.current().energy + time_warps::energy_of(days);
        press("time_warp_shop_item[" + std::to_string(tile++) + "]");
        answer("m_yes_button");
        EXPECT_EQ(stored()->common.crystals, left);
        // A ratio, because the amounts grow with the days. One part in a thousand is allowed for
        // what the universe earns meanwhile.
        EXPECT_NEAR(stored_energy() / expected, 1, 1e-3);
        EXPECT_THAT(player().events(), Contains("buy_time_warp_" + std::to_string(days)));
        dismiss("common_energy_congrats");
    }
}

TEST_F(boosters, a_stored_warp_is_used_without_a_question)
{
    // No crystals are given, so the warp can come from the stock alone.
    open_with({{"time_warps_7d", 1}});
    EXPECT_EQ(player().text("time_warp_shop_item[1]/m_free_count_text"), "1");
    press("time_warp_shop_item[1]");
    EXPECT_EQ(stored()->common.time_warps_7d, 0);
    EXPECT_GE(stored_energy(), time_warps::energy_of(7));
    dismiss("common_energy_congrats");
    EXPECT_FALSE(player().visible("time_warp_shop_item[1]/m_free_panel_holder"));
}

TEST_F(boosters, a_warp_that_earns_nothing_costs_nothing)
{
    // Names common fields and no universe, so nothing has been set up that could earn during a
    // warp.
    set_save(R"({"common": {"tutorial_step": 5, "crystals": 20, "time_warps_14d": 1}})");
    start_with_store();
    open_boosters();
    EXPECT_THAT(player().text("time_warp_shop_item[0]/m_desc_text"), HasSubstr("villains"));
    // The first tile would be paid with crystals and the third taken from the stock. Neither may
    // be touched when the warp yields nothing.
    for (auto const* tile : {"time_warp_shop_item[0]", "time_warp_shop_item[2]"}) {
        press(tile);
        dismiss("common_congrats");
    }
    EXPECT_EQ(data().common.crystals, 20);
    EXPECT_EQ(data().common.time_warps_14d, 1);

    // This warp costs 25 and there are 20, so the shop opens: lack of crystals is noticed before
    // lack of earnings.
    press("time_warp_shop_item[1]");
    EXPECT_TRUE(player().visible("shop_controller"));
}

TEST_F(boosters, multipliers_are_bought_only_after_a_yes_and_down_to_the_last_crystal)
{
    // Exactly the price of the three multipliers together, so the last purchase has to succeed
    // with nothing to spare.
    open_with({{"crystals", 170}});
    double const before = data().worlds.current().permanent_multipliers;
    press("multiplier_shop_item[0]");
    answer("m_no_button");
    EXPECT_EQ(data().common.crystals, 170);

    for (auto const* tile : {"multiplier_shop_item[0]", "multiplier_shop_item[1]", "multiplier_shop_item[2]"}) {
        press(tile);
        answer("m_yes_button");
        EXPECT_EQ(dismiss_results(), 1);
    }
    EXPECT_EQ(stored()->common.crystals, 0);
    // The multipliers add up instead of multiplying: 3 + 12 + 27 puts 42 on top of the earlier
    // value.
    EXPECT_EQ(stored()->worlds.get(0).permanent_multipliers, before + 3 + 12 + 27);

    press("multiplier_shop_item[0]");
    EXPECT_TRUE(player().visible("shop_controller"));
}

TEST_F(boosters, accelerators_come_from_stock_first_and_the_ad_boost_adds_up)
{
    set_remote("show_accelerators_in_shop", "true");
    set_remote("show_ad_watch_energy_boost_in_shop", "true");
    // Just what the four presses below may charge. Charging for one that should come from the
    // stock would leave a later one unpaid.
    open_with({{"crystals", 210}});
    for (auto const* tile : {"accelerator_shop_item[0]", "accelerator_shop_item[1]", "accelerator_shop_item[0]",
             "multiplier_shop_item[3]"}) {
        press(tile);
        answer("m_yes_button");
        dismiss("common_congrats");
    }
    EXPECT_EQ(stored()->common.crystals, 0);
    EXPECT_EQ(stored()->common.num_accelerators_to_use, 2);
    EXPECT_EQ(stored()->worlds.get(0).num_accelerators, 2);
    EXPECT_EQ(stored()->common.ad_watch_energy_boost, 4);
}

TEST_F(boosters, the_arrow_leads_to_the_gift_which_locks_after_use)
{
    for (auto const* key : {"use_free_gift_time_warp", "show_accelerators_in_shop", "show_no_ads_pass_in_shop"})
        set_remote(key, "true");
    set_remote("free_gift_time_warp_session", "0");
    open_with({});
    play("tap m_down_move_to_free_time_warp_button\nwait 2");
    EXPECT_FALSE(player().visible("m_down_move_to_free_time_warp_button"));

    // Half an hour of earnings, taken before the gift is used. The stored energy may be higher, as
    // it includes what was there already.
    double const gain = model().get_energy_after_time(1800);
    press("free_gift_time_warp_item");
    EXPECT_GE(stored_energy(), gain);
    dismiss("common_energy_congrats");
    // The lock lasts two hours, of which a few seconds are gone.
    EXPECT_THAT(player().text("m_lock_message"), HasSubstr("1h 59m"));
    // Drops the event of the first use, otherwise the check after the second press would find it.
    player().events();
    press("free_gift_time_warp_item");
    EXPECT_THAT(player().events(), testing::Not(Contains("use_free_gift_time_warp")));
}

TEST_F(boosters, the_no_ads_pass_leaves_the_page_while_it_runs_and_keeps_a_running_boost)
{
    set_remote("show_no_ads_pass_in_shop", "true");
    open_with({});
    // Universe 1 has two hours of boost left when the pass is bought.
    data().worlds.get(1).profit_multipliers_end_time = live::now() + 7200;
    buy("no_ads_pass_controller/m_buy_button");
    EXPECT_EQ(dismiss_results(), 1);
    EXPECT_FALSE(player().visible("no_ads_pass_controller"));
    auto const end = stored()->common.no_ads_pass_end_time;
    EXPECT_NEAR(end - live::now(), 30 * day, 10);
    // The running boost is moved behind the pass, not swallowed by it: it ends 7200 seconds after
    // the pass does. Universe 0 had none running, so its boost ends together with the pass.
    EXPECT_NEAR(stored()->worlds.get(1).profit_multipliers_end_time - end, 7200, 10);
    EXPECT_EQ(stored()->worlds.get(0).speed_multipliers_end_time, end);

    // Ends the pass without waiting 30 days. The page must notice by itself, as it is not opened
    // again.
    data().common.no_ads_pass_end_time = live::now() - 1;
    player().wait(0.1);
    EXPECT_TRUE(player().visible("no_ads_pass_controller"));
}

TEST_F(boosters, products_that_the_catalogue_lacks_have_no_price_and_do_not_block_the_others)
{
    set_remote("show_premium_pass_in_shop", "true");
    set_remote("show_no_ads_forever_in_shop", "true");
    open_with({});
    EXPECT_EQ(player().text("m_total_mind_crystal_text"), "330 total");
    press("premium_pass_controller");
    press("no_ads_pack_item");
    // One logged failure for each of the two presses.
    EXPECT_EQ(times_logged("buy_product() FAIL"), 2);

    buy("boosters_controller/new_shop_item[4]/m_buy_button");
    EXPECT_EQ(stored()->common.crystals, 1300);
}

} // namespace
} // namespace velmora
