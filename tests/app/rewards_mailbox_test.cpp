#include "app/application.h"
#include "app/monetization_hooks.h"
#include "app/network_time.h"
#include "model/context.h"
#include "model/save/save_data.h"
#include "support/game_test.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

class mailbox : public game_test {
protected:
    mailbox() { set_save(R"({"common":{"crystals":5}})"); }

    // A player has a mailbox only after the launch that gave them their id.
    void SetUp() override
    {
        start();
        id = context::current().m_user_id.m_value;
    }

    void relaunch_with(std::string const& entry)
    {
        local().realtime().put({"rewards", id}, entry);
        quit();
        launch();
    }

    void await_check()
    {
        ASSERT_TRUE(step_until([this] {
            return testing::Value(
                local().calls().subjects("analytics.log_event"), testing::Contains("check_for_rewards_done"));
        }));
        reach_game();
    }

    bool entry_is_there() { return local().realtime().peek({"rewards", id}).has_value(); }

    std::string id;
};

TEST_F(mailbox, entry_is_granted_once_and_removed)
{
    relaunch_with(R"({"mind_crystals":9223372036854775807,"power_crystals":2,"disable_interstitials":true})");
    await_check();
    EXPECT_FALSE(entry_is_there());

    restart();
    play("wait 1");
    EXPECT_EQ(data().common.crystals, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(data().common.power_crystals, 2);
    EXPECT_THAT(data().common.purchases, testing::ElementsAre(0.99F));
}

TEST_F(mailbox, pass_is_applied_with_the_grant_once_the_clock_is_set)
{
    struct shop : monetization_hooks {
        void apply_no_ads_pass() override { clock_was_set.push_back(network_time::instance().is_fetched()); }
        std::vector<bool> clock_was_set;
    } recorder;

    relaunch_with(R"({"no_ads_pass":true})");
    recorder.install();
    local().calls().delay("backend.call_function", 2);
    await_check();
    EXPECT_THAT(recorder.clock_was_set, testing::ElementsAre(true));
    EXPECT_FALSE(application::instance().m_pending_reward.is_any());
}

TEST_F(mailbox, malformed_entry_grants_nothing_and_stays)
{
    for (auto const* entry : {"[1]", R"({"mind_crystals":1,"power_crystals":"2"})", R"({"mind_crystals":1.5})",
             R"({"mind_crystals":9223372036854775808})", R"({"mind_crystals":1,"no_ads_pass":1})"}) {
        relaunch_with(entry);
        await_check();
        EXPECT_EQ(data().common.crystals, 5) << entry;
        EXPECT_TRUE(entry_is_there()) << entry;
    }
}

TEST_F(mailbox, listed_player_is_a_developer_and_sends_the_save_to_support)
{
    set_remote("developer_ids", "someone," + id);
    set_remote("send_saves_to_db", "true");
    set_remote("send_saves_fo_user_id", id);
    quit();
    launch();
    await_check();
    EXPECT_TRUE(application::instance().m_is_developer);

    auto const sent = nlohmann::json::parse(local().realtime().children({"saves", id}).at(0));
    EXPECT_EQ(nlohmann::json::parse(sent.at("common_data").get<std::string>()).at("crystals"), 5);
}

} // namespace
} // namespace velmora
