/*
 * Deletes an account in a fixed order: cloud saving and local saving go off, the cloud copy is
 * removed, then the user, and the sign-out follows in either case. The popup's own routine only
 * blocks input, awaits that work and shows the notice that matches the result.
 */
#include "account/account_deletion_controller.h"

#include "account/account_was_deleted_controller.h"
#include "account/cloud_sync.h"
#include "account/scoped_fence.h"
#include "app/application.h"
#include "app/cloud_backend.h"
#include "app/recent_login_required_controller.h"
#include "common/debug.h"
#include "common/localization.h"
#include "online/cloud_save_service_interface.h"
#include "ui/screen_directory.h"

namespace velmora {

namespace {

// Only its owner can delete a cloud copy, so the user goes only after the copy has.
task<bool> delete_copy_and_user()
{
    auto const removed = co_await application::instance().m_cloud_save_service_interface->delete_save_data(
        cloud_backend::get_user_id());
    // Stopping here keeps the user, who is still needed as the owner of the remaining copy.
    if (!removed.ok()) {
        debug::error("The cloud copy could not be deleted: " + removed.error());
        co_return false;
    }
    // The callback holds a copy of this future, and completing that copy resumes the await below,
    // so copies share one state.
    engine::future<bool> const deleted;
    cloud_backend::delete_user_account([deleted](bool result) { deleted.complete(result); });
    co_return co_await deleted;
}

// It belongs to no screen, so it runs to its end and saving resumes even if the scene has gone meanwhile.
task<bool> delete_and_sign_out()
{
    auto& app = application::instance();
    // Comes before saving is forbidden because it saves the switch itself. A failed deletion does
    // not turn the switch on again.
    cloud_sync::set_enabled(false);
    app.saving_allowed = false;
    app.save_data_listening = false;

    bool const deleted = co_await delete_copy_and_user();
    cloud_backend::sign_out();
    if (!deleted) {
        // Both flags are restored before the save, so that it runs under normal conditions. After
        // a success they stay off.
        app.save_data_listening = true;
        app.saving_allowed = true;
        app.save();
    }
    co_return deleted;
}

} // namespace

routine account_deletion_controller::show_and_wait(result_callback on_result)
{
    begin_showing();
    bind_close();
    bind_guarded(m_delete_account_button, [this, on_result] { routine_runner::execute(delete_account(on_result)); });
    co_await open_and_wait();
}

routine account_deletion_controller::delete_account(result_callback on_result)
{
    // Leaves the popup open and on_result uncalled, since nothing has been attempted.
    if (!cloud_backend::is_singed_in_and_not_anonymous())
        co_return;
    scoped_fence const fence(localization::localize("PLEASE_WAIT"));
    bool const deleted = co_await delete_and_sign_out();

    auto const& screens = screen_directory::instance;
    routine_runner::execute(deleted ? screens->m_account_was_deleted_controller->show_and_wait()
                                    : screens->m_recent_login_required_controller->show_and_wait());
    close();
    on_result(deleted);
}

} // namespace velmora
