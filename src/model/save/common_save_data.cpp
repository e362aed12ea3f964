/*
 * Counts the open universes and keeps the purchase and ad histories within their limits, dropping
 * the oldest entries first.
 */
#include "model/save/common_save_data.h"

#include <algorithm>

namespace velmora {

int common_save_data::count_open_worlds() const
{
    int count = 1;
    // Starts at 1 because the first universe is already counted; a list of 0, 2 and 2 gives 2.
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

void common_save_data::add_purchase(float price)
{
    purchases.push_back(price);
    // Cuts a list of any excess length down to its latest entries in one go.
    if (purchases.size() > purchases_max_count)
        purchases.erase(purchases.begin(), purchases.end() - static_cast<std::ptrdiff_t>(purchases_max_count));
}

bool common_save_data::has_delivered(std::string const& transaction_key) const
{
    return !transaction_key.empty()
        && std::ranges::find(delivered_transactions, transaction_key) != delivered_transactions.end();
}

} // namespace velmora
