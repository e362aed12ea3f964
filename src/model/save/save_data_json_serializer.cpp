#include "model/save/save_data_json_serializer.h"

#include "common/fields_json.h"
#include "model/save/fit_to_game.h"
#include "model/save/save_data.h"

#include <fmt/format.h>
#include <stdexcept>

namespace velmora {

std::string save_data_json_serializer::serialize(const save_data& data)
{
    return fields_json::to_text(data);
}

std::unique_ptr<save_data> save_data_json_serializer::deserialize(std::string_view text)
{
    auto document = fields_json::parse(text);
    drop_surplus_records(document);
    auto data = std::make_unique<save_data>();
    fields_json::read(document, *data);
    fit_to_game(*data);
    // Keys left out, and numbers written short, come back at full length; the game must be able to read what it
    // writes, so a text that would be written back too long is refused as well.
    if (const auto size = serialize(*data).size(); size > engine::outside_json::max_size)
        throw std::invalid_argument(
            fmt::format("The document would be written back as {} bytes, more than the {} that the game reads", size,
                engine::outside_json::max_size));
    return data;
}

void save_data_json_serializer::deserialize(std::string_view text, system_save_data& record)
{
    fields_json::from_text(text, record);
}

void save_data_json_serializer::deserialize(std::string_view text, common_save_data& record)
{
    fields_json::from_text(text, record);
    fit_to_game(record);
}

void save_data_json_serializer::deserialize(std::string_view text, world_save_data& record)
{
    auto document = fields_json::parse(text);
    drop_surplus_disasters(document);
    fields_json::read(document, record);
    fit_to_game(record, no_universe);
}

} // namespace velmora
