#pragma once

#include "engine/routine.h"

#include <string>

namespace velmora {

// The one door through which the game reports usage events. Events logged before `initialize` are dropped.
class analytics {
public:
    analytics() = delete;

    // The share of a price that is left after the store has taken its own.
    static constexpr float revenue_multiplier = 0.7F;

    static void initialize();
    static void log_event(std::string const& name);
    // Unlike log_event, this is sent even before `initialize`.
    static void on_achievement(std::string const& name);

    static void on_tutorial_start();
    static void on_tutorial_complete();
    static void on_rewarded_ad_watched();
    static void on_rewarded_without_ad_watched();
    static void on_purchase(
        std::string const& product_id, std::string const& transaction_id, float price, std::string const& currency);
    // The service measures sessions by itself, so a return to the game needs no report.
    static void on_focus() {}

private:
    static engine::routine send_purchase_events(
        float price, std::string currency, std::string product_id, std::string transaction_id);
};

} // namespace velmora
