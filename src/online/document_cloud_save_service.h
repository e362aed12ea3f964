#pragma once

#include "online/cloud_save_service_interface.h"

namespace velmora {

// The cloud copy as one document for each user in the backend's document database.
class document_cloud_save_service : public cloud_save_service_interface {
public:
    services::reply<> upload_save_data(std::shared_ptr<save_data> data, bool allow_creation) override;
    services::reply<std::optional<download_result>> download_save_data() override;
    services::reply<> delete_save_data(std::string user_id) override;
    void listen_save_data_changes(
        std::function<void()> on_removed, std::function<void()> on_changed_by_other_device) override;
};

} // namespace velmora
