#include "app/accept_privacy_and_terms_controller.h"

#include "engine/device.h"
#include "services/settings.h"

namespace velmora {

routine accept_privacy_and_terms_controller::show_and_wait()
{
    begin_showing();
    bind_click(m_accept_button, [this] { close(); });
    bind_click(m_policy_link, follow_link);
    co_await open_and_wait();
}

void accept_privacy_and_terms_controller::follow_link()
{
    engine::device::open_url(services::settings().privacy_policy_url);
}

} // namespace velmora
