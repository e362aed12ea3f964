#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class system_save_data;
struct common_save_data;
struct save_data;
struct world_save_data;

// Turns the save document into one line of JSON and back. Absent keys keep their defaults and unknown keys are
// ignored, and what the game never holds is cut away; text that is not such a document, or is too deep or too long to
// be one, throws a std::exception.
class save_data_json_serializer {
public:
    static std::string serialize(const save_data& data);
    static std::unique_ptr<save_data> deserialize(std::string_view text);

    // Fill one record from the older storage layout, which kept each under a key of its own.
    static void deserialize(std::string_view text, system_save_data& record);
    static void deserialize(std::string_view text, common_save_data& record);
    static void deserialize(std::string_view text, world_save_data& record);
};

} // namespace velmora
