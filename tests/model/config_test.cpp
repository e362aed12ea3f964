#include "common/debug.h"
#include "model/model_fixture.h"
#include "services/settings.h"

namespace velmora {
namespace {

// Answers with the values that it is given, and throws when asked for another key or another type.
struct fixed_remote : services::remote_configuration {
    services::reply<> set_fetch_timeout(double) override { throw std::logic_error("Unused"); }
    services::reply<> set_defaults(services::remote_values) override { throw std::logic_error("Unused"); }
    services::reply<> fetch() override { throw std::logic_error("Unused"); }
    services::reply<> activate() override { throw std::logic_error("Unused"); }
    bool get_bool(const std::string& key) const override { return std::get<bool>(values.at(key)); }
    std::int64_t get_long(const std::string& key) const override { return std::get<std::int64_t>(values.at(key)); }
    double get_double(const std::string&) const override { throw std::logic_error("Unused"); }
    std::string get_string(const std::string& key) const override { return std::get<std::string>(values.at(key)); }

    services::remote_values values;
};

class configuration : public model_fixture {
protected:
    void fetch(services::remote_values served)
    {
        tunables().add_defaults(m_remote.values);
        served.merge(m_remote.values);
        m_remote.values = served;
        tunables().initialize(m_remote);
    }

    fixed_remote m_remote;
};

TEST_F(configuration, without_served_values_the_built_in_ones_hold)
{
    fetch({});
    EXPECT_EQ(m_remote.values.size(), 176u);
    EXPECT_EQ(tunables().world_3_unlock_price, 100);
    EXPECT_EQ(tunables().adjust_app_token, services::settings().adjust_app_token);
    EXPECT_EQ(tunables().interstitials_attribution_filter.sources.size(), 2u);
    EXPECT_THAT(tunables().interstitials_attribution_filter_ios.sources, IsEmpty());
    EXPECT_THAT(tunables().disaster_boost.values, ElementsAre(testing::FieldsAre(2, 60, 100)));
    EXPECT_EQ(tunables().get_num_premium_pass_periods(), 30);
}

TEST_F(configuration, served_values_replace_remote_tunables_only)
{
    fetch({{"notification_test3", true}, {"speed_boost_h", 9}, {"experiment_name", "b"}, {"cloud_save_cooldown_s", 1},
        {"disaster_boost", R"({"values":[{"multiplier":3},{"duration_s":5,"probability":1}]})"}});
    EXPECT_TRUE(tunables().notification_test);
    EXPECT_EQ(tunables().speed_boost_h, 9);
    EXPECT_EQ(tunables().experiment_name, "b");
    EXPECT_EQ(tunables().cloud_save_cooldown_s, 120);
    EXPECT_THAT(
        tunables().disaster_boost.values, ElementsAre(testing::FieldsAre(3, 60, 50), testing::FieldsAre(2, 5, 1)));
}

TEST_F(configuration, unreadable_json_keeps_the_built_in_value)
{
    fetch({{"disaster_boost", R"({"values":[{"multiplier":3},"x"]})"}, {"interstitials_attribution_filter", "{"}});
    EXPECT_THAT(tunables().disaster_boost.values, ElementsAre(testing::FieldsAre(2, 60, 100)));
    EXPECT_EQ(tunables().interstitials_attribution_filter.sources.size(), 2u);
}

TEST_F(configuration, the_log_viewer_follows_show_log)
{
    debug::log("dropped");
    tunables().show_log = true;
    debug::log("kept");
    EXPECT_THAT(debug::lines(), ElementsAre("kept"));
}

TEST_F(configuration, the_catalogue_finds_its_products_by_full_id)
{
    auto& shared = context::current();
    EXPECT_EQ(shared.m_purchases.size(), 14u);
    EXPECT_THAT(
        shared.find_purchase("com.brisvane.velmora.special_offer_v3")->m_pack, testing::FieldsAre(300, 12, 2, 7));
    EXPECT_EQ(shared.find_purchase("com.brisvane.velmora.small_crystals_amount")->m_amount, 55);
    EXPECT_EQ(shared.find_purchase("small_crystals_amount"), nullptr);
}

} // namespace
} // namespace velmora
