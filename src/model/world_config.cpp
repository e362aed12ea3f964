/*
 * Builds a universe's set of sprites from its JSON resource, where each picture is given as a
 * path.
 */
#include "model/world_config.h"

#include "model/balance_tables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace velmora {

namespace {

std::vector<engine::sprite> read_sprites(const nlohmann::json& asset, const char* key)
{
    std::vector<engine::sprite> sprites;
    // A missing key gives an empty list, but a key whose value is not a list of strings throws,
    // which load turns into a table_error.
    for (const auto& path : asset.value(key, std::vector<std::string>()))
        sprites.push_back({path});
    return sprites;
}

} // namespace

world_config world_config::load(int world_index)
{
    const auto file = fmt::format("worlds/world_{}.json", world_index);
    const auto text = engine::resources::read(file);
    if (!text)
        return {};

    // Covers the lookups as well as the parse: valid JSON with a value of the wrong type fails in
    // the same way as broken text.
    try {
        const auto asset = nlohmann::json::parse(*text);
        return {
            .world_background_sprite = {asset.value("world_background_sprite", "")},
            .world_preview_sprite = {asset.value("world_preview_sprite", "")},
            .disaster_sprites = read_sprites(asset, "disaster_sprites"),
            .villain_sprites = read_sprites(asset, "villain_sprites"),
            .equivalent_sprites = read_sprites(asset, "equivalent_sprites"),
        };
    } catch (const nlohmann::json::exception& error) {
        throw table_error(fmt::format("{} cannot be read: {}", file, error.what()));
    }
}

} // namespace velmora
