/*
 * Declares the popup that leads from signing in to cloud saving. The sign-in routine starts the
 * cloud step on success, and update_layout derives what is visible from the sign-in state, the
 * cloud switch and the error text.
 */
#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// A forward declaration is enough for a parameter taken by value in a declaration; the full type
// is needed where the function is defined or called.
class fence_controller;

// Where the player signs in, switches cloud saving on, sees when it last ran and can delete the account.
class connect_account_controller : public centre_popup {
public:
    static constexpr auto layout = "account/connect_account_controller";
    using centre_popup::centre_popup;

    routine show_and_wait();
    void update_layout();

private:
    enum class provider { google, apple };

    routine sign_in(provider chosen);
    // Static, so the polling touches no member of the popup and reports only through its fence and
    // its result.
    static task<bool> wait_google_auth_and_perform_backend_auth_async(fence_controller fence);
    routine perform_save_to_cloud();
    void open_account_deletion();
    void show_result(bool succeeded);
    std::string status_text() const;

    engine::button m_delete_account_button = child("m_delete_account_button");
    engine::button m_connect_apple_button = child("m_connect_apple_button");
    engine::button m_connect_google_button = child("m_connect_google_button");
    engine::button m_enable_cloud_save_button = child("m_enable_cloud_save_button");
    engine::text m_desc = child("m_desc");
    engine::text m_synced_time_text = child("m_synced_time_text");
    // Also serves as state: while it is active, status_text gives the pending message instead of
    // the synced time.
    engine::text m_error_text = child("m_error_text");
    engine::object m_connected_holder = child("m_connected_holder");
    engine::object m_not_connected_light_holder = child("m_not_connected_light_holder");
    engine::object m_connected_light_holder = child("m_connected_light_holder");
};

} // namespace velmora
