#pragma once

#include "common/date_time.h"
#include "common/fields.h"

namespace velmora {

// Whether the player keeps a copy in the cloud, and when it was last brought up to date.
struct cloud_save_data {
    bool enabled = false;
    date_time last_sync_time;

    RECORD_FIELDS(enabled, last_sync_time)
};

} // namespace velmora
