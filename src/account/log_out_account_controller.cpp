#include "account/log_out_account_controller.h"

#include "app/application.h"
#include "app/cloud_backend.h"
#include "app/restart_app_required_controller.h"
#include "model/save/save_data.h"
#include "ui/screen_directory.h"

namespace velmora {

routine log_out_account_controller::show_and_wait()
{
    begin_showing();
    bind_close();
    bind_click(m_log_out_button, [this] { log_out(); });
    co_await open_and_wait();
}

void log_out_account_controller::log_out()
{
    m_subscriptions.cancel();
    application::instance().saving_allowed = false;
    save_data::delete_local();
    cloud_backend::sign_out();
    routine_runner::execute(screen_directory::instance->m_restart_app_required_controller->show_and_wait());
}

} // namespace velmora
