/*
 * Fills the popup of a signed-in account, binds its buttons and waits until it closes. Saving now
 * and switching cloud saving on both leave the work to cloud_sync and report through show_result,
 * which redraws by way of refresh. When the player first has to choose between two copies, the
 * final report comes later, through the guarded callback.
 */
#include "account/account_controller.h"

#include "account/account_deletion_controller.h"
#include "account/cloud_sync.h"
#include "account/log_out_account_controller.h"
#include "app/application.h"
#include "app/cloud_backend.h"
#include "common/localization.h"
#include "ui/screen_directory.h"

namespace velmora {

routine account_controller::show_and_wait()
{
    begin_showing();
    refresh();
    bind_close();
    bind_guarded(m_save_button, [this] { routine_runner::execute(save()); });
    bind_guarded(m_enable_cloud_saving_button, [this] { routine_runner::execute(enable_cloud_saving()); });
    bind_guarded(m_log_out_button, [this] { log_out(); });
    bind_guarded(m_delete_button, [this] { open_account_deletion(); });
    co_await open_and_wait();
}

void account_controller::refresh()
{
    m_email_text.set(cloud_backend::get_user_email());
    m_id_text.set(cloud_backend::get_user_id());

    // Read once so that everything below agrees. When cloud saving is off the synced text keeps
    // its old value, which does no harm because it is hidden.
    bool const enabled = cloud_sync::is_enabled();
    if (enabled)
        m_synced_time_text.set(cloud_sync::synced_ago_text());
    m_synced_time_text.set_active(enabled);
    m_cloud_save_is_disabled_holder.set_active(!enabled);
    m_enable_cloud_saving_holder.set_active(!enabled);
    // With cloud saving off the player has not yet chosen between this save and a cloud copy that it would overwrite.
    m_save_button.set_active(enabled);
}

routine account_controller::save()
{
    if (!cloud_backend::is_signed_in_with_email_and_password())
        co_return;
    auto const outcome = co_await cloud_sync::upload_or_ask(guard([this](bool succeeded) { show_result(succeeded); }));
    // The choice tells its own result once the player has made it.
    if (outcome == cloud_sync::outcome::player_is_choosing)
        co_return;
    // A declined replacement of a damaged copy is not a failure: the popup is redrawn with cloud
    // saving off and no notice appears. Only a finished upload goes on to subscribe.
    show_result(outcome != cloud_sync::outcome::failed);
    if (outcome == cloud_sync::outcome::enabled)
        application::instance().subscribe_on_user_data_change();
}

routine account_controller::enable_cloud_saving()
{
    if (!cloud_backend::is_signed_in_with_email_and_password())
        co_return;
    auto const outcome = co_await cloud_sync::connect(guard([this](bool succeeded) { show_result(succeeded); }));
    // While the player is still choosing, this just redraws and the popup stays open for the
    // callback. There is no subscription here because connect has already made it by the time it
    // gives enabled.
    show_result(outcome != cloud_sync::outcome::failed);
    if (outcome == cloud_sync::outcome::enabled)
        close();
}

void account_controller::log_out()
{
    // With cloud saving on, another popup takes over the logging out and this one stays open
    // beneath it; otherwise the sign-out happens at once.
    if (cloud_sync::is_enabled()) {
        routine_runner::execute(screen_directory::instance->m_log_out_account_controller->show_and_wait());
        return;
    }
    cloud_backend::sign_out();
    close();
}

void account_controller::open_account_deletion()
{
    auto const& deletion = screen_directory::instance->m_account_deletion_controller;
    // The result is ignored because an attempt signs the player out whether or not it succeeds,
    // which leaves no account to show here.
    routine_runner::execute(deletion->show_and_wait(guard([this](bool) { close(); })));
}

void account_controller::show_result(bool succeeded)
{
    // This has to come first: with cloud saving on it writes the synced time, which the pending
    // text then replaces after a failure.
    refresh();
    if (!succeeded)
        m_synced_time_text.set(localization::localize("CLOUD_SYNC_PENDING"));
    cloud_sync::tell_if_failed(succeeded);
}

} // namespace velmora
