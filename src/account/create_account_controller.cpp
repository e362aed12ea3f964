#include "account/create_account_controller.h"

#include "account/account_controller.h"
#include "account/cloud_sync.h"
#include "ui/screen_directory.h"

namespace velmora {

routine create_account_controller::show_and_wait()
{
    begin_form();
    bind_guarded(m_sign_up_button, [this] { routine_runner::execute(sign_up()); });
    co_await open_and_wait();
}

routine create_account_controller::sign_up()
{
    if (!co_await submit(input_type::sign_up))
        co_return;
    auto const outcome = co_await cloud_sync::connect(cloud_sync::tell_if_failed);
    if (outcome == cloud_sync::outcome::player_is_choosing)
        co_return;

    // The account exists even if its first copy does not, and its popup offers another try.
    close();
    routine_runner::execute(screen_directory::instance->m_account_controller->show_and_wait());
    cloud_sync::tell_if_failed(outcome != cloud_sync::outcome::failed);
}

} // namespace velmora
