/*
 * Records the events that the ad service reports and checks their exact order, with the outcome of
 * each ad set by hand.
 */
#include "services/services_fixture.h"

using enum services::ad_event;
using testing::ElementsAre;

class ads_test : public services_fixture {
protected:
    static constexpr auto rewarded = services::ad_kind::rewarded;

    ads_test()
    {
        // The service keeps a pointer to the fixture through this listener, and the events gather
        // in heard until load_and_show clears them.
        local->ads().set_listener(rewarded, [this](auto event, auto const&) { heard.push_back(event); });
    }

    void load_and_show()
    {
        local->ads().load(rewarded, "unit");
        runtime.step();
        // Drops what the loading reported, so the lists begin with the showing.
        heard.clear();
        local->ads().show(rewarded);
        runtime.step();
    }

    std::vector<services::ad_event> heard;
};

TEST_F(ads_test, only_an_ad_watched_to_its_end_is_rewarded)
{
    load_and_show();
    // Showing uses up the loaded ad, so the next one needs a load of its own.
    EXPECT_FALSE(local->ads().is_ready(rewarded));
    sheets->ad.complete(true);
    runtime.step();
    EXPECT_THAT(heard, ElementsAre(displayed, revenue_paid, reward_received, hidden));

    load_and_show();
    sheets->ad.complete(false);
    runtime.run_for(1);
    EXPECT_THAT(heard, ElementsAre(displayed, revenue_paid, hidden));
}

TEST_F(ads_test, a_delayed_reward_comes_after_the_ad_is_hidden)
{
    local->calls().delay("ads.reward", 0.5);
    load_and_show();
    sheets->ad.complete(true);
    runtime.run_for(1);
    EXPECT_THAT(heard, ElementsAre(displayed, revenue_paid, hidden, reward_received));
}

TEST_F(ads_test, every_load_and_show_that_goes_wrong_is_reported)
{
    local->calls().fail("ads.show");
    load_and_show();
    EXPECT_THAT(heard, ElementsAre(display_failed));

    local->calls().restore("ads.show");
    // The load fails, so the show finds nothing ready and fails too. The first entry expected is
    // left from the attempt above, as nothing cleared the list.
    local->calls().fail("ads.load");
    local->ads().load(rewarded, "unit");
    local->ads().show(rewarded);
    runtime.step();
    EXPECT_THAT(heard, ElementsAre(display_failed, load_failed, display_failed));
}
