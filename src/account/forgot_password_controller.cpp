#include "account/forgot_password_controller.h"

#include "account/post_password_reset_controller.h"
#include "ui/screen_directory.h"

namespace velmora {

routine forgot_password_controller::show_and_wait()
{
    begin_form();
    bind_guarded(m_reset_password_button, [this] { routine_runner::execute(reset_password()); });
    co_await open_and_wait();
}

routine forgot_password_controller::reset_password()
{
    if (!co_await submit(input_type::forgot_password))
        co_return;
    close();
    routine_runner::execute(screen_directory::instance->m_post_password_reset_controller->show_and_wait());
}

} // namespace velmora
