#include "model/save/save_data_json_serializer.h"

#include "common/fields_json.h"
#include "model/save/save_data.h"

namespace velmora {

std::string save_data_json_serializer::serialize(const save_data& data)
{
    return fields_json::to_text(data);
}

std::unique_ptr<save_data> save_data_json_serializer::deserialize(std::string_view text)
{
    auto data = std::make_unique<save_data>();
    fields_json::from_text(text, *data);
    return data;
}

void save_data_json_serializer::deserialize(std::string_view text, system_save_data& record)
{
    fields_json::from_text(text, record);
}

void save_data_json_serializer::deserialize(std::string_view text, common_save_data& record)
{
    fields_json::from_text(text, record);
}

void save_data_json_serializer::deserialize(std::string_view text, world_save_data& record)
{
    fields_json::from_text(text, record);
}

} // namespace velmora
