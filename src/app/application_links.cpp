#include "app/application.h"

#include "app/cloud_backend.h"
#include "engine/device.h"
#include "engine/http.h"
#include "model/context.h"
#include "model/save/save_data.h"
#include "services/settings.h"

namespace velmora {

std::string application::get_mailus_url() const
{
    auto const& ad = data->ads_save_data;
    std::string body = "\n\nGame: Velmora";
    body += "\nOS: " + engine::device::operating_system();
    body += "\nApp Version: " + services::settings().app_version;
    body += "\nAccount ID: " + cloud_backend::get_user_id();
    body += "\nSystem Language: " + engine::device::language();
    body += "\nDevice Model: " + engine::device::model();
    body += "\nLast Ad Watched:";
    body += "\nStart Time: " + ad.last_time_watch_start.to_string();
    body += "\nEnd Time: " + ad.last_time_watch_end.to_string();
    body += "\nFailed Time: " + ad.last_time_failed.to_string();
    body += "\nHidden Time: " + ad.last_time_hidden.to_string();
    body += "\nRewarded Time: " + ad.last_time_rewarded.to_string();
    body += "\nNetwork: " + ad.last_time_watched_network;
    body += "\nPlacement: " + ad.last_time_watched_placement;
    body += "\nCreative: " + ad.last_time_watched_creative;
    return "mailto:" + context::current().m_config.support_email + "?body=" + engine::http::percent_encode(body);
}

std::string application::get_store_url()
{
    return "market://details?id=" + services::settings().package_id;
}

} // namespace velmora
