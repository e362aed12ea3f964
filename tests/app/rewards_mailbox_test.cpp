/*
 * Checks the rewards that support can leave for a player in the database and that a launch picks
 * up. SetUp plays one launch to get the player's id; relaunch_with then stores an entry under that
 * id and starts the game again. await_check steps until the check has been logged as done and goes
 * on into the game, after which balances, popups and the entry itself are compared. The entry must
 * be in place before the launch, since the check runs during it.
 */
#include "app/application.h"
#include "app/monetization_hooks.h"
#include "app/network_time.h"
#include "model/context.h"
#include "model/save/save_data.h"
#include "support/game_test.h"

#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velmora {
namespace {

class mailbox : public game_test {
protected:
    // Runs before SetUp starts the game, so each test begins with a balance of 5 crystals, the
    // base for the sums below.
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
        // A failed ASSERT leaves only this method, not the test that called it, so the
        // expectations after the call still run.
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

    // The second launch would grant the reward again if the entry had stayed, and it also shows
    // that the first grant was saved.
    restart();
    play("wait 1");
    // The entry asks for the largest 64-bit number, but one grant credits at most 2147483647, the
    // largest int, on top of the 5.
    EXPECT_EQ(data().common.crystals, 5 + std::int64_t{std::numeric_limits<int>::max()});
    EXPECT_EQ(data().common.power_crystals, 2);
    EXPECT_THAT(data().common.purchases, testing::ElementsAre(0.99F));
}

// A grant never takes, stops where the balance would overflow, and is shown as exactly what was credited.
TEST_F(mailbox, amounts_are_credited_as_far_as_the_balance_goes_and_shown_as_credited)
{
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t shown_at_most = std::numeric_limits<int>::max();
    struct grant {
        std::string entry;
        std::int64_t crystals_before;
        std::int64_t crystals;
        std::int64_t power_crystals;
        std::int64_t reality_crystals;
        std::vector<std::string> shown;
    };
    auto const lowest = std::to_string(std::numeric_limits<std::int64_t>::min());
    // Negative amounts change nothing and show no popup. Huge ones are cut to the largest int. In
    // the last row the balance has room for 10 more, so of 100 crystals 10 are credited and the
    // popup says 10.
    for (auto const& row : std::vector<grant>{
             {R"({"mind_crystals":-1000000})", 5, 5, 0, 0, {}},
             {fmt::format(R"({{"mind_crystals":{0},"power_crystals":{0},"reality_crystals":{0}}})", lowest), 5, 5, 0, 0,
                 {}},
             {R"({"mind_crystals":9223372036854775807,"reality_crystals":9223372036854775807})", 5, 5 + shown_at_most,
                 0, shown_at_most, {"2147483647 Mind Crystals", "2147483647 Reality Crystals"}},
             {R"({"mind_crystals":100,"power_crystals":1})", most - 10, most, 1, 0,
                 {"10 Mind Crystals", "1 Power Crystal"}},
         }) {
        SCOPED_TRACE(row.entry);
        // All three balances are set anew, because the row before has left its own grants in the
        // running game. They reach the next launch through the quit in relaunch_with.
        data().common.crystals = row.crystals_before;
        data().common.power_crystals = 0;
        data().common.reality_crystals = 0;
        relaunch_with(row.entry);
        await_check();
        std::vector<std::string> shown;
        // A row shows two popups at most, so the limit of four lets a surplus one appear in the
        // comparison and still ends the loop if popups kept coming.
        for (int popup = 0;
            popup < 4 && step_until([this] { return player().visible("reward_receive_controller"); }, 5); ++popup) {
            shown.push_back(player().text("reward_receive_controller/m_name"));
            player().tap("reward_receive_controller/m_ok");
            player().wait(1);
        }
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(stored()->common.crystals, row.crystals);
        EXPECT_EQ(stored()->common.power_crystals, row.power_crystals);
        EXPECT_EQ(stored()->common.reality_crystals, row.reality_crystals);
    }
}

TEST_F(mailbox, pass_is_applied_with_the_grant_once_the_clock_is_set)
{
    struct shop : monetization_hooks {
        // Notes at the moment of the call whether the network time was already known.
        void apply_no_ads_pass() override { clock_was_set.push_back(network_time::instance().is_fetched()); }
        std::vector<bool> clock_was_set;
    } recorder;

    relaunch_with(R"({"no_ads_pass":true})");
    recorder.install();
    // The time answer comes two seconds late, so a pass applied without waiting for the clock
    // would be recorded as false. One element also means that the pass is applied only once.
    local().calls().delay("backend.call_function", 2);
    await_check();
    EXPECT_THAT(recorder.clock_was_set, testing::ElementsAre(true));
    EXPECT_FALSE(application::instance().m_pending_reward.is_any());
}

TEST_F(mailbox, malformed_entry_grants_nothing_and_stays)
{
    // A wrong type, a fraction, a number one above the 64-bit limit, or a flag given as a number
    // refuses the whole entry. The valid amount of 1 beside a bad field is not credited either.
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
    // The id is only known after the first launch, so the settings are made here and take effect
    // through the quit and launch below.
    set_remote("developer_ids", "someone," + id);
    set_remote("send_saves_to_db", "true");
    set_remote("send_saves_fo_user_id", id);
    quit();
    launch();
    await_check();
    EXPECT_TRUE(application::instance().m_is_developer);

    auto const sent = nlohmann::json::parse(local().realtime().children({"saves", id}).at(0));
    // The common data is a JSON text inside the JSON document, so it has to be parsed a second
    // time.
    EXPECT_EQ(nlohmann::json::parse(sent.at("common_data").get<std::string>()).at("crystals"), 5);
}

} // namespace
} // namespace velmora
