/*
 * Compares two JSON files with what the model has built in: the local store's products with the
 * purchase catalogue, and the example configuration with the default tunables.
 */
#include "engine/resources.h"
#include "engine/runtime.h"
#include "model/context.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace velmora {

TEST(service_data_test, the_local_store_sells_exactly_the_catalogue_at_its_default_prices)
{
    engine::runtime const runtime;
    auto const listed = nlohmann::json::parse(engine::resources::read("local_store.json").value()).at("products");
    auto const& catalogue = context::current().m_purchases;
    // The loop below looks only from the catalogue to the file, so a surplus product in the file
    // would show up here alone.
    EXPECT_EQ(listed.size(), catalogue.size());
    for (auto const& item : catalogue)
        EXPECT_FLOAT_EQ(listed.at(item.m_id).at("price").get<float>(), item.m_price_value) << item.m_id;
}

TEST(service_data_test, every_key_of_the_example_configuration_changes_a_tunable)
{
    engine::runtime const runtime;
    services::remote_values defaults;
    config().add_defaults(defaults);
    auto const example = nlohmann::json::parse(std::ifstream(VELMORA_SOURCE_DIR "/docs/remote_config.json"));
    for (auto const& [key, value] : example.items()) {
        // Stops at an unknown key, since there is no default to compare it with.
        ASSERT_TRUE(defaults.contains(key)) << key;
        // The default may be of several types, so it is turned into JSON first. An equal value
        // would make the example's line pointless.
        EXPECT_NE(std::visit([](auto const& built_in) { return nlohmann::json(built_in); }, defaults[key]), value)
            << key;
    }
}

} // namespace velmora
