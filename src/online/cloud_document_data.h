#pragma once

#include "common/fields.h"
#include "online/cloud_save_service_interface.h"

#include <string>

namespace velmora {

// The summary that travels with a cloud copy. Its field names are the stored keys.
struct cloud_meta_data : cloud_save_service_interface::meta_data_t {
    std::string device_id;
    bool is_data_compressed = false;

    RECORD_FIELDS(save_data_version, device_id, platform, app_version, last_update_time, player_name,
        is_data_compressed, mind_crystals, power_crystals, reality_crystals, worlds_count)
};

// A player's document in the cloud: the save document's JSON, perhaps compressed, and its summary.
struct cloud_document_data {
    // Throws when the text is not JSON, is too deep or too long for a real document, or a field is missing or of the
    // wrong type.
    static cloud_document_data from_json(std::string const& text);
    // As from_json, with the save document's JSON inflated when it travels compressed. Also throws for a compressed
    // text that is damaged, and for a save document too deep or too long to be read.
    static cloud_document_data from_stored_json(std::string const& text);
    std::string to_json() const;

    cloud_meta_data meta_data;
    std::string data;

    RECORD_FIELDS(meta_data, data)
};

} // namespace velmora
