/*
 * Runs the popups and animations that the hub offers to other screens inside a live game started
 * from one mid-game save. A test starts a popup's routine directly on the hub's controller, then
 * taps and waits as a player would, and reads the result from the visible parts and from the
 * routine's handle. The game runs on between steps, so each check relies on the waits of the step
 * before it.
 */
#include "engine/audio.h"
#include "screens/main/create_power_crystals_animation.h"
#include "screens/main/create_reality_crystals_animation.h"
#include "screens/meta/permanent_multiplier_info_controller.h"
#include "screens/meta/power_crystal_info_controller.h"
#include "screens/meta/reality_crystal_info_controller.h"
#include "screens/meta/reward_receive_controller.h"
#include "screens/meta/time_travel_animation.h"
#include "screens/meta/time_warp_animation.h"
#include "screens/quiet_game.h"

#include <memory>

namespace velmora {
namespace {

using testing::ElementsAre;

class shared_popups : public quiet_game {
protected:
    // Launches before the test body runs, so options or remote values set in a body come too late
    // for this launch.
    shared_popups() { start_from("mid_0"); }

    static routine_handle reward(reward_receive_controller::collection rewards)
    {
        return routine_runner::execute(hub().m_reward_receive_controller->show_and_wait(rewards, true));
    }

    // Reads the name and icon at once, before press does any waiting, so the reward must already
    // be on show; the wait after the tap brings up the next one for the following call.
    void dismiss(std::string const& name, std::string const& icon)
    {
        EXPECT_EQ(player().text("reward_receive_controller/m_name"), name);
        EXPECT_TRUE(player().visible("reward_receive_controller/" + icon)) << name;
        press("reward_receive_controller/m_ok");
    }
};

TEST_F(shared_popups, rewards_are_shown_one_kind_at_a_time_until_ok)
{
    // With nothing to show the routine ends within the call, as no frame is stepped before the
    // check.
    EXPECT_FALSE(reward({}).is_running());

    // Shared rather than passed by value, so that the test can look at the same collection
    // afterwards. Kinds do not appear in the order of these values: the 2 in seventh place comes
    // third, the 4 in sixth place fifth.
    auto const rewards = std::make_shared<reward_receive_controller::collection>(
        reward_receive_controller::collection{1500, 1, 3, 1, 1, 4, 2, 1});
    auto const showing = routine_runner::execute(hub().m_reward_receive_controller->show_and_wait(rewards, true));
    // Must not count as an OK: the first reward is still expected right after it.
    tap_beside_the_window();
    dismiss("1500 Mind Crystals", "m_crystals");
    EXPECT_FALSE(player().visible("reward_receive_controller/m_crystals"));
    dismiss("1 Quick Time Warp", "m_warp");
    dismiss("2 Power Crystals", "m_power_crystals");
    dismiss("1 Reality Crystal", "m_reality_crystals");
    dismiss("x4 Permanent Multiplier", "m_multiplier");
    dismiss("1-Day Time Warp", "m_time_warps_days");
    dismiss("7-Days Time Warp", "m_time_warps_days");
    // The day warps share one icon, so the label is read too, before OK takes it away.
    EXPECT_EQ(player().text("m_time_warps_days_lable"), "14d");
    dismiss("14-Days Time Warp", "m_time_warps_days");
    EXPECT_FALSE(showing.is_running());
    EXPECT_FALSE(rewards->has_any_reward()) << "the caller's collection is emptied as it is shown";
}

TEST_F(shared_popups, rewards_wait_their_turn_and_a_stopped_caller_holds_nobody_up)
{
    // Holds two kinds, so it takes two OKs before the next caller's turn.
    reward({.mind_crystals = 5, .power_crystals = 2});
    auto const stopped = reward({.mind_crystals = 6});
    reward({.mind_crystals = 7});
    dismiss("5 Mind Crystals", "m_crystals");
    dismiss("2 Power Crystals", "m_power_crystals");
    stopped.stop();
    player().wait(0.3);

    EXPECT_EQ(player().text("reward_receive_controller/m_name"), "7 Mind Crystals");
    // Not done with press, whose longer wait would let the window finish hiding before the next
    // reward is asked for.
    play("tap m_ok\nwait 0.05");
    auto const begun_while_hiding = reward({.mind_crystals = 8});
    player().wait(0.3);
    dismiss("8 Mind Crystals", "m_crystals");
    EXPECT_FALSE(begun_while_hiding.is_running());
}

TEST_F(shared_popups, an_animation_takes_no_taps_and_lasts_as_long_as_its_sound)
{
    struct example {
        full_screen_animation* animation;
        std::string sound;
        double seconds;
    };
    std::vector<std::string> sounds;
    // Writes into the list by reference, so the list is declared first and outlives the
    // connection.
    auto const listening = engine::on_clip_played().connect([&](auto const& clip) { sounds.push_back(clip.path); });

    for (auto const& [animation, sound, seconds] :
        {example{hub().m_time_travel_animation.get().get(), "sounds/time_travel", 3.7},
            example{hub().m_time_warp_animation.get().get(), "sounds/warp", 2.1},
            example{hub().m_create_power_crystals_animation.get().get(), "sounds/warp", 2.1},
            example{hub().m_create_reality_crystals_animation.get().get(), "sounds/warp", 2.1}}) {
        SCOPED_TRACE(animation->root().name());
        sounds.clear();
        auto const playing = routine_runner::execute(animation->show_and_wait());
        player().tap("m_multivers_button");
        // Brackets the length: an animation of 3.7 must still run here and be over 0.4 seconds
        // later, at about 4.1.
        player().wait(seconds);
        EXPECT_TRUE(playing.is_running());
        player().wait(0.4);
        EXPECT_FALSE(playing.is_running() || animation->is_active());
        // Exactly one clip may have played, so a sound set off by the tap on the button beneath
        // would fail this too.
        EXPECT_THAT(sounds, ElementsAre(sound));
    }
}

TEST_F(shared_popups, an_explanation_makes_way_for_the_screen_it_leads_to)
{
    auto const follow = [this](std::string const& popup, std::string const& button, std::string const& target) {
        press(popup + "/" + button);
        EXPECT_FALSE(player().visible(popup));
        EXPECT_TRUE(player().visible(target)) << popup << "/" << button;
    };

    press("m_button_multipliers");
    follow("permanent_multiplier_info_controller", "m_shop_button", "shop_controller");
    press("shop_controller/m_close_button");
    // Passing false leaves out the shop button, so closing is the way on, back to the main screen.
    routine_runner::execute(hub().m_permanent_multiplier_info_controller->show_and_wait(false));
    EXPECT_FALSE(player().visible("permanent_multiplier_info_controller/m_shop_button"));
    follow("permanent_multiplier_info_controller", "m_close_button", "disasters_controller");

    routine_runner::execute(hub().m_reality_crystal_info_controller->show_and_wait());
    follow("reality_crystal_info_controller", "m_create_crystals_button", "worlds_controller");
    press("worlds_controller/m_close_button");

    routine_runner::execute(hub().m_power_crystal_info_controller->show_and_wait());
    follow("power_crystal_info_controller", "m_use_button", "upgrades_controller/m_crystals_page");
    // Unlike the steps above, nothing closes the upgrades window first, so the popup is asked for
    // from there.
    routine_runner::execute(hub().m_power_crystal_info_controller->show_and_wait());
    follow("power_crystal_info_controller", "m_open_gec_button", "energy_concentrator_controller");
}

} // namespace
} // namespace velmora
