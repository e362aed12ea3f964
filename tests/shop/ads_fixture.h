/*
 * Base for tests that play the real game and watch ads in it. A test sets its remote values, calls
 * start_playing, then asks for an ad and waits. The callback given to watch_rewarded appends its
 * outcome to results, which await_result watches grow and tests read from the back.
 */
#pragma once

#include "engine/device.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disasters_controller.h"
#include "services/settings.h"
#include "shop/ads.h"
#include "support/game_test.h"
#include "ui/sounder2.h"

#include <string>
#include <vector>

namespace velmora {

// A game past its tutorial in which nothing earns energy and no popup opens by itself.
class ads_fixture : public game_test {
protected:
    ads_fixture()
    {
        set_save(R"({"common": {"tutorial_step": 5, "sessions_count": 5}})");
        set_remote("show_offer_on_start", "false");
        set_remote("use_disaster_boosts", "false");
        set_remote("remaind_free_reward_sec", "100000");
    }

    // Plays for long enough that watch buttons are enabled with or without an ad.
    void start_playing(bool with_ads = true, double seconds = 6)
    {
        launch();
        // The failure is in place before the game scene is reached.
        if (!with_ads)
            local().calls().fail("ads.load");
        reach_game();
        player().wait(seconds);
        // Taking the events here drops those of the start, so later checks see what the test
        // itself caused.
        player().events();
    }

    void ask_for_ad(ads& service = ads::instance())
    {
        service.watch_rewarded([this](bool rewarded) { results.push_back(rewarded); });
    }

    void await_result()
    {
        // The count is taken on entry, so a result that came before this call does not end the
        // wait.
        auto const earlier = results.size();
        ASSERT_TRUE(step_until([&] { return results.size() > earlier; }));
    }

    void tap_when_shown(std::string const& path)
    {
        player().await(path);
        player().wait(0.3);
        player().tap(path);
    }

    void give_no_ads_pass(std::int64_t seconds = 3600) { data().common.no_ads_pass_end_time = live::now() + seconds; }

    static bool is_muted()
    {
        // Reads the volume off a sound it restarts itself, which cuts short a warp sound already
        // playing.
        auto& sounds = sounder2::instance();
        sounds.stop(sounds.m_warp);
        sounds.play(sounds.m_warp);
        return sounds.volume_of(sounds.m_warp) == 0;
    }

    static std::string sdk_event(std::string const& ending) { return services::settings().ad_event_prefix + ending; }

    void expect_game_goes_on()
    {
        player().wait(0.5);
        EXPECT_TRUE(disasters_controller::instance->is_main_screen_only());
        EXPECT_FALSE(player().visible("ui_block"));
        EXPECT_FALSE(is_muted());
        EXPECT_TRUE(model().m_can_tick);
    }

    std::vector<bool> results;
};

} // namespace velmora
