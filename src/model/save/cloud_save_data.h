#pragma once

#include "common/date_time.h"
#include "common/fields.h"

#include <string>

namespace velmora {

// Whether the player keeps a copy in the cloud, and when it was last brought up to date.
struct cloud_save_data {
    bool enabled = false;
    date_time last_sync_time;
    // The cloud copy that this device last wrote or took over, by its stamp and writer. A copy that is neither came
    // from another device since, and an upload would lose what that device added.
    date_time known_update_time;
    std::string known_device_id;

    RECORD_FIELDS(enabled, last_sync_time, known_update_time, known_device_id)
};

} // namespace velmora
