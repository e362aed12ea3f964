/*
 * Plays the rotating special offer and the welcome pack from the tap on their buttons, through the
 * store's sheet, to the saved goods. A rotating offer is made by writing its version, count and
 * end time into the live record of a running game. After a purchase the stored save is compared
 * with the one before it; after a cancel, an expiry or a missing pack the main screen must be free
 * and renewal unblocked. The last tests call the picture and discount calculations directly,
 * without a game.
 */
#include "shop/store_fixture.h"

#include "shop/special_offer_controller.h"

namespace velmora {
namespace {

class offers : public store_fixture {
protected:
    // Set in the constructor, ahead of any start, so that no offer opens by itself over the button
    // that the tests tap.
    offers() { set_remote("show_offer_on_start", "false"); }

    void open_rotating(int version, std::int64_t seconds_left = day)
    {
        auto& common = data().common;
        common.offer_version = version;
        common.offer_available = common.offer_initial_count = 1;
        common.offer_end_time = live::now() + seconds_left;
        play("wait 0.1\ntap m_special_offer_button\nwait 1");
    }
};

TEST_F(offers, every_rotating_pack_shows_and_delivers_its_contents)
{
    struct pack {
        int crystals;
        int multiplier;
        int days;
        char const* discount;
        // The counter that must grow by one. It depends on the days: a pack of 7 days adds to
        // time_warps_7d and leaves the other stocks alone.
        std::int64_t common_save_data::* stock;
    };
    start_with_store();
    // Versions are counted along with the rows, starting from 0, so the order of the list is part
    // of what is tested.
    int version = 0;
    for (auto const& expected : {pack{50, 3, 1, "62%", &common_save_data::time_warps_1d},
             pack{90, 3, 7, "50%", &common_save_data::time_warps_7d},
             pack{150, 12, 7, "44%", &common_save_data::time_warps_7d},
             pack{300, 24, 7, "40%", &common_save_data::time_warps_7d},
             pack{700, 54, 14, "35%", &common_save_data::time_warps_14d},
             pack{3500, 135, 14, "69%", &common_save_data::time_warps_14d}}) {
        SCOPED_TRACE(version);
        open_rotating(version++);
        EXPECT_EQ(player().text("m_discount_percentage"), expected.discount);
        EXPECT_EQ(player().text("m_time_warp_title"),
            std::to_string(expected.days) + (expected.days > 1 ? "-Days" : "-Day") + " Time Warp");
        EXPECT_TRUE(shop_hooks::get().is_special_offer_renewal_blocked());

        // Saved first, because before is read from the store: any change since the last save would
        // otherwise count as bought.
        live::save();
        auto const before = stored();
        buy("special_offer_controller/m_buy_button");
        auto const after = stored();
        EXPECT_EQ(after->common.crystals - before->common.crystals, expected.crystals);
        EXPECT_EQ(after->common.*expected.stock - before->common.*expected.stock, 1);
        EXPECT_EQ(after->worlds.get(0).permanent_multipliers - before->worlds.get(0).permanent_multipliers,
            expected.multiplier);
        EXPECT_EQ(after->common.offer_available, 0);
        // One popup of thanks and three of rewards, for the crystals, the multiplier and the time
        // warp. They also have to be gone before the next version can be opened.
        EXPECT_EQ(dismiss_results(), 4);
        EXPECT_TRUE(is_gate_open());
    }
}

TEST_F(offers, the_rotating_offer_leaves_on_cancel_on_expiry_and_without_a_pack)
{
    // Leaving takes both: the popup is off the main screen and the block on renewal is released.
    auto const has_left = [] { return is_gate_open() && !special_offer_controller::s_block_renew; };
    start_with_store();
    open_rotating(1);
    buy("special_offer_controller/m_buy_button", "m_cancel_button");
    EXPECT_TRUE(has_left());
    EXPECT_EQ(data().common.offer_available, 1);

    // With 3 seconds left the popup survives the second that open_rotating waits, and then has to
    // close by itself within 5.
    open_rotating(1, 3);
    EXPECT_FALSE(has_left());
    EXPECT_TRUE(step_until(has_left, 5));

    // The packs end at version 5, so 6 finds no product. The popup has to leave at once, and the
    // log to tell it a single time.
    open_rotating(6);
    EXPECT_TRUE(has_left());
    EXPECT_EQ(times_logged("product id not found: " + store_products::id_of("special_offer_v6")), 1);
}

TEST_F(offers, the_welcome_pack_loses_its_stamp_once_paid_and_outstays_its_end)
{
    set_remote("special_offers_version", "1");
    set_remote("sessions_for_first_time_buyer_offer", "0");
    start_with_store();
    play("wait 0.1\ntap m_first_time_buyer_specrial_offer_button\nwait 1");
    EXPECT_TRUE(player().visible("m_first_time_image"));
    buy("first_time_buyer_special_offer_controller/m_buy_button");
    EXPECT_EQ(stored()->common.crystals, 155);
    dismiss_results();

    play("tap m_first_time_buyer_specrial_offer_button\nwait 1");
    EXPECT_FALSE(player().visible("m_first_time_image"));
    // Moves the end into the past while the popup is open. Unlike the rotating offer it stays, and
    // its clock stops at 0s.
    data().common.first_time_offer_end_time = live::now() - 1;
    player().wait(1);
    EXPECT_EQ(player().text("first_time_buyer_special_offer_controller/m_time_remain"), "Time remaining: 0s");
}

TEST(offer_picture, grows_with_the_crystals)
{
    // The pairs lie on both sides of each limit: 50 already gets the second picture, while 100,
    // 500 and 1000 still belong to the smaller one.
    for (auto const [crystals, size] :
        {std::pair{49, 1}, {50, 2}, {100, 2}, {101, 3}, {500, 3}, {501, 4}, {1000, 4}, {1001, 5}})
        EXPECT_EQ(offer_popup::picture_size(crystals), size) << crystals;
}

TEST(offer_discount, never_falls_below_zero)
{
    // One of each thing for 9.99 is a bad bargain, which would make the percentage negative if it
    // were not held at 0.
    purchase_item const dear{.m_product = purchase_item::product::pack, .m_pack = {1, 1, 1, 1}, .m_price_value = 9.99F};
    EXPECT_EQ(special_offer_controller::discount_percentage(dear), 0);
}

} // namespace
} // namespace velmora
