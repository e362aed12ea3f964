/*
 * Buys power crystals, reality crystals and warp packs through the real buttons and checks that
 * each purchase takes its exact price and is delivered once. Every test starts without mind
 * crystals or warps, sets the balance it needs, presses the buttons and then compares the live
 * save, the stored save and the reported events.
 */
#include "common/localization.h"
#include "spending_fixture.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

class crystal_exchanges : public spending_fixture {
protected:
    void SetUp() override
    {
        start_in();
        live::common().crystals = 0;
        live::common().quick_warps_available = 0;
    }

    // The name is read before the press, because m_ok dismisses the window that shows it.
    std::string take_reward()
    {
        player().await("reward_receive_controller");
        player().wait(0.4);
        auto name = player().text("reward_receive_controller/m_name");
        press("reward_receive_controller/m_ok");
        return name;
    }
};

// The energy pays for exactly three. The amount begins at 1, three taps raise it to 4, which is
// too dear, and one tap down makes it 3.
TEST_F(crystal_exchanges, power_crystals_are_saved_before_they_are_shown)
{
    live::world().energy = model().get_price_of_power_crystals_to_create(3);
    press("m_button_power_crystals");
    EXPECT_FALSE(is_lit("m_decrease_button"));
    play("tap m_increase_button\ntap m_increase_button\ntap m_increase_button");
    EXPECT_FALSE(is_lit("m_create_power_crystals_button"));

    play("tap m_decrease_button\ntap m_create_power_crystals_button");
    // Read while the reward window is still waiting, so quitting at this point would not lose the
    // purchase.
    EXPECT_EQ(stored()->common.power_crystals, 3);
    EXPECT_EQ(stored()->worlds.get(0).energy, 0);
    EXPECT_THAT(take_reward(), HasSubstr("3"));
    EXPECT_EQ(player().text("m_power_crystals_to_create"), "1");
    EXPECT_THAT(player().events(), Contains("buy_pc"));
}

TEST_F(crystal_exchanges, the_concentrator_stops_at_the_largest_amount_and_outside_the_three_universes)
{
    live::world().energy = 1e307;
    // Raises the number already created, and the price with it, until a single crystal costs more
    // than the energy at hand.
    while (model().get_price_of_power_crystals_to_create(1) <= 1e307)
        ++live::world().power_crystals_created;
    press("m_button_power_crystals");
    EXPECT_FALSE(is_lit("m_increase_button"));
    EXPECT_FALSE(is_lit("m_create_power_crystals_button"));

    live::common().world_index = common_save_data::events_start_index;
    // Outside the three universes the price lies above the largest number the model uses, so no
    // balance can pay it.
    EXPECT_GT(model().get_price_of_power_crystals_to_create(1), model().m_biggest_number);
    live::common().world_index = 0;
}

// Each row is tried one crystal short, then with the exact price, and once more while the reward
// window is open.
TEST_F(crystal_exchanges, each_reality_offer_needs_and_takes_exactly_its_price)
{
    struct exchange {
        char const* button;
        bool for_mind_crystals;
        int price;
        int count;
    };
    press("m_button_reality_crystals");
    for (auto const [button, for_mind_crystals, price, count] : {exchange{"m_buy_1rc_using_pc_button", false, 10, 1},
             exchange{"m_buy_10rc_using_pc_button", false, 90, 10}, exchange{"m_buy_1rc_using_mc_button", true, 20, 1},
             exchange{"m_buy_10rc_using_mc_button", true, 180, 10}}) {
        SCOPED_TRACE(button);
        // A reference into the live save: writing to it sets the player's balance, and reading it
        // shows what the purchase took.
        auto& balance = for_mind_crystals ? live::common().crystals : live::common().power_crystals;
        live::common().reality_crystals = 0;
        balance = price - 1;
        press(button);
        EXPECT_EQ(player().text("common_congrats/m_message"),
            localization::localize(for_mind_crystals ? "NOT_ENOUGH_MC_2" : "NOT_ENOUGH_PC_2"));
        press("common_congrats/m_window");

        balance = price;
        press(button);
        // Only offers paid in mind crystals ask for a yes, and a no must cost nothing.
        if (for_mind_crystals) {
            press("m_no_button");
            EXPECT_EQ(balance, price);
            press(button);
            press("m_yes_button");
        }
        EXPECT_EQ(balance, 0);
        EXPECT_EQ(stored()->common.reality_crystals, count);
        EXPECT_THAT(player().events(), Contains(fmt::format("buy_rc_{}", count)));

        balance = price;
        // Clicks the button object directly while the reward window is open. The balance was
        // filled up again, so lack of crystals cannot be what stops a second purchase.
        engine::button(engine::probe::find(button)).click();
        take_reward();
        EXPECT_EQ(balance, price) << "the offers are paused until the reward has been seen";
    }
}

// A pack costs 50 mind crystals. With 49 the buy button leads to the shop, and with 50 it asks
// first.
TEST_F(crystal_exchanges, a_warp_pack_is_delivered_once_and_only_after_a_yes)
{
    live::common().crystals = 49;
    press("m_warp_button");
    EXPECT_THAT(player().text("warps_controller/m_message"), HasSubstr("3 hours"));
    press("warps_controller/m_buy_button");
    press("shop_controller/m_close_button");
    live::common().crystals = 50;
    press("warps_controller/m_buy_button");
    press("m_no_button");
    press("warps_controller/m_close_button");
    EXPECT_EQ(live::common().crystals, 50);

    tunables().quick_warps_hours = 1;
    press("m_warp_button");
    // The space after the word rules out "1 hours".
    EXPECT_THAT(player().text("warps_controller/m_message"), HasSubstr("1 hour "));
    press("warps_controller/m_buy_button");
    press("m_yes_button");
    EXPECT_THAT(take_reward(), HasSubstr("10"));
    EXPECT_EQ(stored()->common.crystals, 0);
    // SetUp left no warps, so 10 is exactly one pack.
    EXPECT_EQ(stored()->common.quick_warps_available, 10);
    EXPECT_THAT(player().events(), Contains("quick_warps_bought"));
    EXPECT_FALSE(player().visible("warps_controller"));
}

} // namespace
} // namespace velmora
