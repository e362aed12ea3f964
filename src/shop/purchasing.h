#pragma once

#include "common/fields.h"
#include "ui/base_controller.h"

#include <string>
#include <string_view>

namespace velmora {

struct purchase_item;

// The overlay for a purchase that takes its time, and the support logs of purchases in the realtime database. Each log
// is behind a remote switch, and nobody waits for it to be written.
class purchasing : public base_controller {
public:
    struct user_purchase {
        std::string time;
        std::string purchase_name;
        std::string os_version;

        RECORD_FIELDS(time, purchase_name, os_version)
    };

    struct iap_receipt {
        std::string time;
        std::string store;
        std::string transaction_id;
        std::string payload;

        RECORD_FIELDS(time, store, transaction_id, payload)
    };

    static constexpr std::string_view layout = "shop/purchasing";

    static void on_log_purchase(std::string const& purchase_name);
    static void on_receipt(std::string_view receipt_json);
    // Logs the product together with the player's progress at the moment of buying it.
    static void log_with_progress(purchase_item const& product);

    using base_controller::base_controller;

    void hide() const { set_active(false); }

    engine::text m_wait_time = child("m_wait_time");

private:
    void on_create() override { hide(); }
};

} // namespace velmora
