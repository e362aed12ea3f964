#include "app/accept_privacy_and_terms_controller.h"

#include "services/settings.h"

namespace velmora {

routine accept_privacy_and_terms_controller::show_and_wait()
{
    begin_showing();
    bind_click(m_accept_button, [this] { close(); });
    bind_click(m_policy_link, [this] { m_links.open(services::settings().privacy_policy_url); });
    co_await open_and_wait();
}

} // namespace velmora
