#pragma once

#include "engine/preferences.h"
#include "engine/probe.h"
#include "model/save/save_data_json_serializer.h"
#include "shop/ads_fixture.h"

namespace velmora {

// Plays the popups that hand out boosts and free rewards.
class placement_fixture : public ads_fixture {
protected:
    placement_fixture() { set_remote("remaind_disaster_boost_sec", "100000"); }

    // Also waits out the animation that the tap starts.
    void press(std::string const& path)
    {
        tap_when_shown(path);
        player().wait(0.4);
    }

    static bool is_lit(std::string const& path) { return engine::button(engine::probe::find(path)).interactable(); }
};

// The same, once with an ad and once with none to be loaded.
class placement_with_and_without_ad : public placement_fixture, public testing::WithParamInterface<bool> {
public:
    static std::string name_of(testing::TestParamInfo<bool> const& run) { return run.param ? "ad" : "none_loaded"; }

protected:
    void expect_ads_shown(std::size_t if_loaded)
    {
        EXPECT_EQ(local().calls().count("ads.show"), GetParam() ? if_loaded : 0);
    }
};

} // namespace velmora
