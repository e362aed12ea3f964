#include "account/enter_account_controller.h"

#include "account/cloud_sync.h"
#include "account/create_account_controller.h"
#include "account/forgot_password_controller.h"
#include "common/debug.h"
#include "ui/screen_directory.h"

namespace velmora {

routine enter_account_controller::show_and_wait()
{
    begin_form();
    bind_guarded(m_sign_in_button, [this] { routine_runner::execute(sign_in()); });
    bind_guarded(m_sign_up_button, [this] {
        debug::log("sign up");
        close();
        routine_runner::execute(screen_directory::instance->m_create_account_controller->show_and_wait());
    });
    bind_guarded(m_forgot_password_button, [] {
        debug::log("forgot password");
        routine_runner::execute(screen_directory::instance->m_forgot_password_controller->show_and_wait());
    });
    co_await open_and_wait();
}

routine enter_account_controller::sign_in()
{
    if (!co_await submit(input_type::sign_in))
        co_return;
    bool const succeeded = co_await cloud_sync::connect(cloud_sync::tell_if_failed) != cloud_sync::outcome::failed;
    cloud_sync::tell_if_failed(succeeded);
    if (succeeded)
        close();
}

} // namespace velmora
