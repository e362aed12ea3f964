#include "account/enable_cloud_save_notification_controller.h"

#include "account/cloud_sync.h"
#include "app/application.h"
#include "model/live.h"

namespace velmora {

void enable_cloud_save_notification_controller::on_frame()
{
    auto const& common = live::common();
    bool const never_offered = !common.is_cloud_save_visited && !cloud_sync::is_enabled();
    m_notification.set_active(live::tunables().use_connect_account && common.sessions_count > 1
        && (never_offered || application::instance().is_need_to_enable_cloud_save()));
}

} // namespace velmora
