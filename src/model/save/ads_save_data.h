#pragma once

#include "common/date_time.h"
#include "common/fields.h"

#include <string>

namespace velmora {

// What happened to the last rewarded ad, by the device's clock; quoted in the support mail.
struct ads_save_data {
    int rewarded_ad_watched_count = 0;
    date_time last_time_watch_start;
    date_time last_time_watch_end;
    date_time last_time_failed;
    date_time last_time_hidden;
    date_time last_time_rewarded;
    std::string last_time_watched_ad_unit;
    std::string last_time_watched_network;
    std::string last_time_watched_placement;
    std::string last_time_watched_creative;

    RECORD_FIELDS(rewarded_ad_watched_count, last_time_watch_start, last_time_watch_end, last_time_failed,
        last_time_hidden, last_time_rewarded, last_time_watched_ad_unit, last_time_watched_network,
        last_time_watched_placement, last_time_watched_creative)
};

} // namespace velmora
