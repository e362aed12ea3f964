/*
 * Checks which source a remote configuration value comes from: a launch override wins over the
 * served file, and the file wins over the defaults. File values take effect in two steps, a fetch
 * that reads remote_config.json and an activate that puts the result in use. A failed fetch leaves
 * the active values as they were.
 */
#include "engine/outside_json.h"
#include "services/services_fixture.h"

#include <filesystem>
#include <fstream>

class remote_configuration_test : public services_fixture {
protected:
    void serve(std::string const& json) { std::ofstream(folder + "/remote_config.json") << json; }
    services::remote_configuration& remote() { return local->remote_config(); }

    // Activates even when the fetch failed, so that tests can see that this changes nothing, and
    // returns only the outcome of the fetch.
    bool refresh()
    {
        remote().set_defaults({{"count", std::int64_t{7}}, {"flag", true}, {"name", std::string("built in")}});
        remote().set_fetch_timeout(3);
        bool const fetched = wait_for(remote().fetch()).ok();
        wait_for(remote().activate());
        return fetched;
    }
};

TEST_F(remote_configuration_test, overrides_hold_over_the_file_and_the_file_over_the_defaults)
{
    serve(R"({"count": 1, "flag": false, "boost": {"values": []}})");
    launch("", {{"count", "-2"}});
    EXPECT_TRUE(refresh());
    EXPECT_EQ(remote().get_long("count"), -2);
    EXPECT_FALSE(remote().get_bool("flag"));
    EXPECT_EQ(remote().get_string("name"), "built in");
    // A nested object is read back as compact JSON text, without the space that the file has after
    // the colon.
    EXPECT_EQ(remote().get_string("boost"), R"({"values":[]})");
    EXPECT_EQ(remote().get_long("unknown"), 0);
}

TEST_F(remote_configuration_test, a_malformed_value_gives_way_to_its_default)
{
    // One bad value does not fail the fetch; it only falls back. The counts are text with a tail,
    // a fraction and a number beyond 64 bits.
    for (char const* json : {R"({"count": "12 apples", "flag": "maybe"})", R"({"count": 1.5, "flag": null})",
             R"({"count": 99999999999999999999, "flag": []})"}) {
        serve(json);
        EXPECT_TRUE(refresh());
        EXPECT_EQ(remote().get_long("count"), 7) << json;
        EXPECT_TRUE(remote().get_bool("flag")) << json;
    }
}

TEST_F(remote_configuration_test, activated_values_last_until_a_fetch_succeeds_again)
{
    serve(R"({"count": 1})");
    wait_for(remote().fetch());
    // Without an activate the fetched 1 is not visible, and no defaults are set yet, so the answer
    // is 0.
    EXPECT_EQ(remote().get_long("count"), 0);
    refresh();

    serve("{broken");
    launch();
    EXPECT_FALSE(refresh());
    EXPECT_EQ(remote().get_long("count"), 1);

    std::filesystem::remove(folder + "/remote_config.json");
    // A missing file counts as a successful fetch of nothing, so the stored 1 gives way to the
    // default 7.
    EXPECT_TRUE(refresh());
    EXPECT_EQ(remote().get_long("count"), 7);
}

TEST_F(remote_configuration_test, a_slow_fetch_times_out_and_its_late_answer_is_dropped)
{
    serve(R"({"count": 1})");
    // The answer is due after 4 seconds, past the timeout of 3. The 2 further seconds let it
    // arrive before the second activate.
    local->calls().delay("remote_config.fetch", 4);
    EXPECT_FALSE(refresh());
    runtime.run_for(2);
    wait_for(remote().activate());
    EXPECT_EQ(remote().get_long("count"), 7);
}

TEST_F(remote_configuration_test, a_file_too_deep_or_too_long_fails_the_fetch_and_keeps_the_active_values)
{
    serve(R"({"count": 1})");
    refresh();
    auto const deep = std::string(200000, '[') + std::string(200000, ']');
    for (auto const& json : {R"({"count": 2, "zz": )" + deep + "}",
             R"({"count": 2, "zz": ")" + std::string(engine::outside_json::max_size, 'z') + R"("})"}) {
        serve(json);
        EXPECT_FALSE(refresh());
        EXPECT_EQ(remote().get_long("count"), 1);
    }
    // The outer object is a level too, so max_depth - 1 nested lists reach exactly the deepest
    // nesting still accepted.
    serve(R"({"count": 2, "zz": )" + std::string(engine::outside_json::max_depth - 1, '[')
        + std::string(engine::outside_json::max_depth - 1, ']') + "}");
    EXPECT_TRUE(refresh());
    EXPECT_EQ(remote().get_long("count"), 2);
}
