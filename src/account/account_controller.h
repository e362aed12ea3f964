/*
 * Declares the popup's routines and the handles they work on, which child looks up by name.
 * Everything visible is redrawn from the current state by refresh, so it can be called again after
 * each change.
 */
#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// An e-mail account's popup: who is signed in, the state of cloud saving, logging out and deletion.
class account_controller : public centre_popup {
public:
    static constexpr auto layout = "account/account_controller";
    using centre_popup::centre_popup;

    routine show_and_wait();
    void refresh();

private:
    // Does nothing unless the player is signed in with e-mail and password.
    routine save();
    routine enable_cloud_saving();
    void log_out();
    void open_account_deletion();
    // Redraws as well as reports, so it is called after successes too.
    void show_result(bool succeeded);

    engine::button m_log_out_button = child("m_log_out_button");
    engine::button m_enable_cloud_saving_button = child("m_enable_cloud_saving_button");
    engine::button m_save_button = child("m_save_button");
    engine::object m_enable_cloud_saving_holder = child("m_enable_cloud_saving_holder");
    engine::button m_delete_button = child("m_delete_button");
    engine::text m_email_text = child("m_email_text");
    engine::text m_id_text = child("m_id_text");
    engine::text m_synced_time_text = child("m_synced_time_text");
    engine::object m_cloud_save_is_disabled_holder = child("m_cloud_save_is_disabled_holder");
};

} // namespace velmora
