#pragma once

#include "common/fields.h"
#include "events/event_save_data.h"
#include "model/save/ads_save_data.h"
#include "model/save/cloud_save_data.h"
#include "model/save/common_save_data.h"
#include "model/save/system_save_data.h"
#include "model/save/worlds_save_data.h"

#include <functional>

namespace velmora {

// Everything the game remembers. The live document is replaced at every load, so keep no reference into it across a
// universe switch. Field names are the stored keys: renaming one, misspelt or not, loses the players' value.
struct save_data {
    static constexpr int current_version = 0;
    static constexpr char key_name[] = "velmora_save_data_json";
    // The loader falls back on this copy when the document cannot be read. Every write of the document, at load or
    // by `save`, writes it here too, in the same transaction.
    static constexpr char last_loaded_key_name[] = "velmora_save_data_json_last_loaded";

    // Readies a document that has just become the live one: a universe that does not exist gives way to the first,
    // and the device settings take effect. The music setting is handed to `switch_music`, where there is one.
    void initialize(std::function<void(bool)> switch_music = {});

    // Writes the whole document to the preferences, unless saving has been switched off.
    void save() const;

    // Blanks the stored document, even while saving is switched off.
    static void delete_local();

    int version = 0;
    system_save_data system;
    common_save_data common;
    worlds_save_data worlds;
    velmora::cloud_save_data cloud_save_data;
    velmora::event_save_data event_save_data;
    velmora::ads_save_data ads_save_data;

    RECORD_FIELDS(version, system, common, worlds, cloud_save_data, event_save_data, ads_save_data)
};

} // namespace velmora
