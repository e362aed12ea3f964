#include "model/save/common_save_data.h"

#include <algorithm>

namespace velmora {

int common_save_data::count_open_worlds() const
{
    int count = 1;
    for (int index = 1; index < world_count; ++index)
        count += std::ranges::count(unlocked_worlds, index) > 0 ? 1 : 0;
    return count;
}

void common_save_data::add_watched_ad(std::int64_t time)
{
    watched_ads.push_back({.time = time});
    if (watched_ads.size() > watched_ads_max_count)
        watched_ads.erase(watched_ads.begin());
}

bool common_save_data::has_delivered(std::string const& transaction_id) const
{
    return !transaction_id.empty()
        && std::ranges::find(delivered_transactions, transaction_id) != delivered_transactions.end();
}

} // namespace velmora
