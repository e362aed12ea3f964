#include "model/save/common_save_data.h"

namespace velmora {

void common_save_data::add_watched_ad(std::int64_t time)
{
    watched_ads.push_back({.time = time});
    if (watched_ads.size() > watched_ads_max_count)
        watched_ads.erase(watched_ads.begin());
}

} // namespace velmora
