/*
 * Signs the player in through Google or Apple and goes straight on to connect cloud saving.
 * Results end in show_result, which sets the error text and then redraws through update_layout.
 * The visibility of that error text doubles as the record of the last failure, because status_text
 * reads it, so it must be set before each redraw.
 */
#include "account/connect_account_controller.h"

#include "account/account_deletion_controller.h"
#include "account/cloud_sync.h"
#include "account/scoped_fence.h"
#include "app/cloud_backend.h"
#include "common/debug.h"
#include "common/localization.h"
#include "model/live.h"
#include "online/apple_auth_wrapper.h"
#include "online/google_auth_bridge.h"
#include "ui/screen_directory.h"

namespace velmora {

namespace {

// A Google sign-in that ends after 0.5 seconds is noticed at the third look, after about 0.6.
constexpr double sign_in_poll_seconds = 0.2;

} // namespace

routine connect_account_controller::show_and_wait()
{
    begin_showing();
    live::common().is_cloud_save_visited = true;
    // Cleared before update_layout, or a failure from an earlier showing would still read as a
    // pending sync.
    m_error_text.set_active(false);

    bind_close(close_sound::none);
    bind_guarded(m_enable_cloud_save_button, [this] { routine_runner::execute(perform_save_to_cloud()); });
    bind_guarded(m_delete_account_button, [this] { open_account_deletion(); });
    bind_guarded(m_connect_apple_button, [this] { routine_runner::execute(sign_in(provider::apple)); });
    bind_guarded(m_connect_google_button, [this] { routine_runner::execute(sign_in(provider::google)); });

    update_layout();
    co_await open_and_wait();
}

void connect_account_controller::update_layout()
{
    bool const connected = cloud_backend::is_signed_in_with_google();
    m_connect_google_button.set_active(!connected);
    m_desc.set_active(!connected);
    m_not_connected_light_holder.set_active(!connected);

    m_connected_holder.set_active(connected);
    m_connected_light_holder.set_active(connected);
    m_synced_time_text.set_active(connected);
    m_delete_account_button.set_active(connected);
    // Offered only to a connected player whose cloud saving is off, for instance after declining
    // to replace a damaged copy.
    m_enable_cloud_save_button.set_active(connected && !cloud_sync::is_enabled());
    m_synced_time_text.set(status_text());
}

std::string connect_account_controller::status_text() const
{
    // Tested first, so that a failure with cloud saving off reads as disabled and not as pending.
    if (!cloud_sync::is_enabled())
        return "Cloud Save is disabled!";
    // The stamp is that of the last attempt, so after a failed one it would read as a success.
    return m_error_text.active_self() ? localization::localize("CLOUD_SYNC_PENDING") : cloud_sync::synced_ago_text();
}

routine connect_account_controller::sign_in(provider chosen)
{
    m_error_text.set_active(false);
    // Lives until this routine ends, so input is blocked during either provider's sign-in and
    // released on success and failure alike.
    scoped_fence const fence(localization::localize("PLEASE_WAIT"));

    bool signed_in = false;
    // The Google bridge is started and then polled for its state, while the Apple call can be
    // awaited directly for its result.
    if (chosen == provider::google) {
        google_auth_bridge::start_sign_in(live::tunables().web_client_id);
        signed_in = co_await wait_google_auth_and_perform_backend_auth_async(fence);
    } else {
        signed_in = (co_await apple_auth_wrapper::login_and_backend_auth_async()).ok();
    }

    if (signed_in)
        routine_runner::execute(perform_save_to_cloud());
    else
        show_result(false);
}

task<bool> connect_account_controller::wait_google_auth_and_perform_backend_auth_async(fence_controller fence)
{
    co_await wait_seconds(sign_in_poll_seconds);
    while (google_auth_bridge::is_signing_in()) {
        // Passes the bridge's current error text to the waiting screen on each round, so the
        // player sees it before the sign-in has ended.
        fence.set_error(google_auth_bridge::get_error());
        co_await wait_seconds(sign_in_poll_seconds);
    }
    // The end of the loop says only that the sign-in is over, not how it went.
    if (!google_auth_bridge::is_signed_in_successfully()) {
        debug::error("Google Sign-In Failure: " + google_auth_bridge::get_error());
        co_return false;
    }
    // Google's token still has to be accepted by the backend; the player counts as signed in only
    // when both steps succeed.
    if (!co_await cloud_backend::sign_in_with_google_async(google_auth_bridge::get_token()))
        co_return false;
    debug::log("Google Sign-In Success");
    co_return true;
}

// Runs both from the button and after a sign-in. An outcome that waits for the player's choice
// clears the error for now, and the callback sets the final state later.
routine connect_account_controller::perform_save_to_cloud()
{
    auto const outcome = co_await cloud_sync::connect(guard([this](bool succeeded) { show_result(succeeded); }));
    show_result(outcome != cloud_sync::outcome::failed);
}

void connect_account_controller::open_account_deletion()
{
    // The deletion tells of its failure in a notice of its own.
    auto const& deletion = screen_directory::instance->m_account_deletion_controller;
    // Passing true hides any old error and redraws, which is needed after a failed deletion too,
    // since the player has been signed out by then.
    routine_runner::execute(deletion->show_and_wait(guard([this](bool) { show_result(true); })));
}

void connect_account_controller::show_result(bool succeeded)
{
    m_error_text.set_active(!succeeded);
    update_layout();
}

} // namespace velmora
