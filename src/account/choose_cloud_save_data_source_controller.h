/*
 * Declares the popup in which one of two saves is kept. The download passed to show_and_wait
 * supplies the summaries, the text to load and the two stamps, which are kept as members because a
 * choice is made long after the popup opened.
 */
#pragma once

#include "account/cloud_sync.h"
#include "online/cloud_save_service_interface.h"
#include "ui/centre_popup.h"

namespace velmora {

// Shows the local save beside the account's cloud copy, and stays until the player has kept one of them.
class choose_cloud_save_data_source_controller : public centre_popup {
public:
    static constexpr auto layout = "account/choose_cloud_save_data_source_controller";
    using centre_popup::centre_popup;

    routine show_and_wait(
        cloud_save_service_interface::download_result cloud_data, cloud_sync::result_callback on_ready);

private:
    void show_summaries(cloud_save_service_interface::meta_data_t const& cloud);
    void mark_as_synced(save_data& document) const;
    void show_error(std::string const& key);
    // Takes the raw document text, which is parsed only when the player picks it.
    void use_cloud(std::string const& json_save_data);
    void confirm_use_local();
    routine use_local();

    engine::button m_use_local_button = child("m_use_local_button");
    engine::button m_use_cloud_button = child("m_use_cloud_button");
    engine::text m_local_data_text = child("m_local_data_text");
    engine::text m_cloud_data_text = child("m_cloud_data_text");
    engine::text m_cloud_data_need_update_desc = child("m_cloud_data_need_update_desc");
    engine::text m_error_text = child("m_error_text");
    // Called once a choice has been carried out or its upload has failed, not for an error the
    // popup shows itself.
    cloud_sync::result_callback m_on_ready;
    date_time m_shown_update_time;
    std::string m_shown_device_id;
};

} // namespace velmora
