/*
 * Gathers the switches, tokens and keys of several analytics and attribution services as plain
 * values. Remote configuration can serve the members listed in RECORD_FIELDS, and those after the
 * list keep what is written here.
 */
#pragma once

#include "common/fields.h"

#include <array>
#include <string>

namespace velmora {

// Analytics and attribution. An empty event token switches its event off.
struct reporting_tunables {
    bool use_adjust = true;
    std::string adjust_app_token;
    std::string adjust_purchase_event;
    std::string adjust_rewarded_event;
    std::string adjust_tutorial_event;
    bool send_ad_impression_to_adjust = true;
    bool log_mmp_debug_data = false;
    bool use_ga = false;
    bool use_bytebrew = false;
    bool log_purchases = false;
    bool add_recipe_to_db = false;
    bool add_purchase_to_db = false;
    bool use_local_currency_conversion_for_firebase = true;

    // Served by remote configuration, but without effect in this build.
    bool send_facebook_purchase_event = false;
    // Starts as true while the member without the suffix starts as false, so merging the two would
    // change a default.
    bool send_facebook_purchase_event_ios = true;
    bool send_kochave_purchase_event = true;
    bool send_kochava_ad_prodcut_event = false;
    bool log_mmp_debug_data_ios = false;
    bool use_appsflyer = false;
    std::string appsflyer_dev_key;
    std::string appsflyer_ios_app_id;
    std::string appsflyer_android_app_id;
    bool use_tenjin = false;
    bool use_flurry = false;
    std::string tenjin_api_key;

    // Entries match their members letter for letter, so the spellings kochave and kochava must
    // each stay the same in both places.
    RECORD_FIELDS(send_facebook_purchase_event, send_facebook_purchase_event_ios, send_kochave_purchase_event,
        send_kochava_ad_prodcut_event, use_adjust, adjust_app_token, adjust_purchase_event, adjust_rewarded_event,
        adjust_tutorial_event, send_ad_impression_to_adjust, log_mmp_debug_data, log_mmp_debug_data_ios, use_appsflyer,
        appsflyer_dev_key, appsflyer_ios_app_id, appsflyer_android_app_id, use_tenjin, use_ga, use_flurry, use_bytebrew,
        tenjin_api_key, log_purchases, add_recipe_to_db, add_purchase_to_db, use_local_currency_conversion_for_firebase)

    // Built in: remote configuration cannot change these.
    bool send_flurry_purchase_event = false;
    bool use_dev2dev = false;
    std::string adjust_reset_event;
    // Both indexes run from 0 to 2. std::array does not check an index given in brackets, so a
    // larger universe or count must be limited before the lookup.
    std::array<std::array<std::string, 3>, 3> adjust_reset_events; // By universe, then by earlier time travels.
};

} // namespace velmora
