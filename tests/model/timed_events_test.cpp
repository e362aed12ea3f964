/*
 * Checks how the weekly schedule yields events around a date, how event names and indexes map to
 * each other, and how goals report their progress. The schedule tests build a list of events first
 * and then ask for the previous, current or future one in it. The goals read the live world, so
 * its numbers are set before they are evaluated.
 */
#include "model/model_fixture.h"

namespace velmora {
namespace {

using timed_events = model_fixture;

TEST_F(timed_events, the_schedule_rotates_its_universes_week_by_week)
{
    const auto friday = date_time::from_utc(2023, 10, 20);
    EXPECT_THAT(model().build_events_schedule_around_date(friday), IsEmpty());

    // Events start on Monday at 10:00 and end at 12:00, and the two names take turns from week to
    // week. Around Friday 20 October this gives the Mondays 16 and 23 October, with the universes
    // 12 and 13.
    model().m_looped_events_schedule = {{date_time::weekday::monday, 10, 2, {"farm", "casino"}}};
    const auto events = model().build_events_schedule_around_date(friday);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].start_time, date_time::from_utc(2023, 10, 16, 10));
    EXPECT_EQ(events[1].end_time, date_time::from_utc(2023, 10, 23, 12));

    EXPECT_EQ(model().get_previous_event(friday, events).value().world_index, 12);
    EXPECT_EQ(model().get_future_event(friday, events).value().world_index, 13);
    // Both limits are exclusive: no event is current at its exact start or its exact end.
    EXPECT_FALSE(model().get_current_event(events[0].start_time, events));
    EXPECT_TRUE(model().get_current_event(events[0].start_time.add_seconds(1), events));
    EXPECT_FALSE(model().get_current_event(events[0].end_time, events));
    // The Monday of that week is 25 September, three weeks before 16 October, so the turn is the
    // other universe's, 13 and not 12.
    EXPECT_EQ(model().build_events_schedule_around_date(date_time::from_utc(2023, 9, 27)).at(0).world_index, 13);
}

TEST_F(timed_events, an_unknown_event_is_logged_and_taken_for_the_first)
{
    EXPECT_EQ(logic::event_index_to_name(100), "exchange basic");
    EXPECT_EQ(logic::event_index_to_name(7), "exchange");
    EXPECT_EQ(logic::event_name_to_index("picnic"), 10);
    // The matcher lets the log hold other lines as well.
    EXPECT_THAT(m_log, testing::IsSupersetOf({"UNKNOWN EVENT 7!", "UNKNOWN EVENT picnic!"}));
}

TEST_F(timed_events, each_kind_of_goal_measures_its_own_progress)
{
    using enum event_goal::type;
    // The goals below measure against these values: 30 energy, two million dark energy, two
    // upgrades, and level 7 for the first disaster.
    world().energy = 30;
    world().dark_energy = 2e6;
    world().actived_upgrades = {0, 1};
    set_levels(7, 0);

    const struct {
        event_goal goal;
        float progress;
        const char* text;
        bool finished;
    } cases[] = {
        {{.m_type = enter_event}, 1, "1/1", true},
        {{.m_target_value = 50, .m_init_value = 10, .m_type = money_in_business}, 0.5, "30/50", false},
        {{.m_target_value = 50, .m_init_value = 50, .m_type = money_in_business}, 1, "30/50", false},
        {{.m_target_value = 10, .m_init_value = 6, .m_type = reach_level_in_business}, 0.25, "7/10", false},
        {{.m_target_value = 1, .m_business_index = 2, .m_type = reach_level_in_business}, 0, "", false},
        {{.m_target_value = 2, .m_type = money_upgrades_have}, 1, "2/2", true},
        {{.m_target_value = 8e6, .m_type = investors_have}, 0.25, "2 million/8 million", false},
        {{.m_target_value = 4, .m_type = watch_ad, .is_watched_ads = 1}, 0.25, "1/1", true},
        {{.m_target_value = 8, .m_init_value = 2, .m_type = money_spend, .m_money_spend = 4}, 0.5, "4/8", false},
        {{.m_target_value = 8, .m_type = money_spend, .m_money_spend = 12}, 1.5, "12/8", true},
        {{.m_target_value = 0, .m_type = claim_money}, 1, "0/0", true},
        {{.m_target_value = 3, .m_type = investors_earn, .m_investors_earn = 3}, 1, "3/3", true},
        {{.m_target_value = 1, .m_type = business_earn, .m_business_earn = 5}, 0, "", false},
    };
    for (const auto& [goal, progress, text, finished] : cases) {
        SCOPED_TRACE(static_cast<int>(goal.m_type));
        EXPECT_FLOAT_EQ(goal.get_progress_value(), progress);
        EXPECT_EQ(goal.get_progress_string(), text);
        EXPECT_EQ(goal.is_finished(), finished);
    }
}

} // namespace
} // namespace velmora
