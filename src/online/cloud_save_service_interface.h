#pragma once

#include "common/date_time.h"
#include "services/result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

struct save_data;

// Keeps a copy of the save document for the signed-in player. An operation runs to its end even if the service is
// replaced meanwhile.
class cloud_save_service_interface {
public:
    // What the player is shown of a cloud copy before choosing it.
    struct meta_data_t {
        std::int32_t save_data_version = 0;
        std::string app_version;
        std::string platform;
        date_time last_update_time;
        std::string player_name;
        std::int32_t mind_crystals = 0;
        std::int32_t power_crystals = 0;
        std::int32_t reality_crystals = 0;
        std::int32_t worlds_count = 0;
    };

    struct download_result {
        meta_data_t meta_data;
        std::string json_save_data;
        std::string device_id;
        // The copy exists, but neither it nor the save document in it can be read: the rest is then empty.
        bool damaged = false;
    };

    // Why an upload that may not create the copy was refused when only the player can say what is to be kept.
    static constexpr char newer_copy_elsewhere[] = "another device has written the cloud copy since";
    static constexpr char damaged_copy[] = "the cloud copy cannot be read";
    // Why it was refused when the account has no copy at all.
    static constexpr char no_copy[] = "no user";

    virtual ~cloud_save_service_interface() = default;

    // Refused without a real account, while saving is off, with a copy that this device has not seen, and, unless
    // creation is allowed, without a copy or with one that cannot be read. A copy is created only where there is none
    // when it is written: one that another device made meanwhile is refused as newer.
    virtual services::reply<> upload_save_data(std::shared_ptr<save_data> data, bool allow_creation) = 0;
    // Having no cloud copy is not a failure: the value is then empty.
    virtual services::reply<std::optional<download_result>> download_save_data() = 0;
    virtual services::reply<> delete_save_data(std::string user_id) = 0;
    // The current state is reported too, so a missing copy counts as removed.
    virtual void listen_save_data_changes(
        std::function<void()> on_removed, std::function<void()> on_changed_by_other_device)
        = 0;
};

} // namespace velmora
