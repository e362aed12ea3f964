/*
 * Holds the static parts of start-up, which use no screen members and so can go on after the
 * screen is destroyed. They reach the player, the tunables and the save through the context and
 * the application, which must be set up before they run. One routine identifies the player and
 * then acts on the tunables; the other starts the purchaser once its condition is met.
 */
#include "app/startup_screen.h"

#include "app/analytics.h"
#include "app/application.h"
#include "app/mmp.h"
#include "app/monetization_hooks.h"
#include "app/network_time.h"
#include "app/rewards_mailbox.h"
#include "common/debug.h"
#include "common/fields_json.h"
#include "common/routine_runner.h"
#include "model/context.h"
#include "model/save/save_data.h"
#include "services/realtime_database.h"
#include "services/services.h"

namespace velmora {

bool startup_screen::is_player_known()
{
    return context::current().m_user_id.m_type != user_id::type::unknown;
}

engine::routine startup_screen::request_user_id_and_check_rewards_async()
{
    auto& player = context::current().m_user_id;
    co_await player.request_user_id(false);
    analytics::log_event("request_firebase_user_id_done");

    auto const& tunables = context::current().m_config;
    // The check for an empty id is needed because find() reports an empty string at position 0 of
    // any text, which would count as a match.
    bool const support_asks_for_save = tunables.send_saves_to_db && !player.m_value.empty()
        && tunables.send_saves_fo_user_id.find(player.m_value) != std::string::npos;
    if (is_player_known() && support_asks_for_save)
        on_send_save();
    if (is_player_known() && tunables.check_for_rewards)
        routine_runner::execute(rewards_mailbox::check_for_rewards());
    analytics::log_event("request_user_id_and_check_rewards_async_done");
}

void startup_screen::on_send_save()
{
    debug::error("SAVE SEND");
    auto& data = *application::instance().data;
    // Each record is turned into text first, so the pushed object holds strings and not nested
    // objects. Of the worlds, only the current one is included.
    nlohmann::ordered_json const user_save_data{
        {"time", network_time::instance().get_time().to_string()},
        {"common_data", fields_json::to_text(data.common)},
        {"world_data", fields_json::to_text(data.worlds.current())},
        {"system_data", fields_json::to_text(data.system)},
    };
    services::get().realtime().push({"saves", context::current().m_user_id.m_value}, user_save_data.dump());
}

engine::routine startup_screen::initialize_purchaser()
{
    analytics::log_event("purchaser_initialize_waiting");
    // Checked again and again with no deadline, so the purchaser does not start until this turns
    // true.
    co_await engine::wait_until(mmp::is_initialized);
    analytics::log_event("purchaser_initialize_started");
    monetization_hooks::get().start_purchaser();
}

} // namespace velmora
