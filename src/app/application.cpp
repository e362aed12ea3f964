#include "app/application.h"

#include "app/analytics.h"
#include "app/cloud_backend.h"
#include "app/loading_screen.h"
#include "app/network_time.h"
#include "app/notifications.h"
#include "app/save_loader.h"
#include "app/scenes.h"
#include "app/startup_screen.h"
#include "common/debug.h"
#include "common/localization.h"
#include "common/routine_runner.h"
#include "common/saturating_cast.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "model/context.h"
#include "model/logic.h"
#include "model/save/save_data.h"
#include "model/save/save_data_json_serializer.h"
#include "online/document_cloud_save_service.h"
#include "services/settings.h"
#include "ui/common_congrats.h"
#include "ui/popups2.h"
#include "ui/sounder2.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

namespace {

constexpr double loading_screen_seconds = 1;

void push_day_reminders()
{
    auto const& hooks = notifications::instance();
    hooks.push(time_span::from_days(1), "Quenvate the whole Universe!");
    hooks.push(time_span::from_days(2), "Quenvate every atom... And not only!");
    hooks.push(time_span::from_days(4), "Don't miss unique chance to destroy the Universe!");
    hooks.push(time_span::from_days(7), "Quenvate every atom!");

    auto const time_of_day = network_time::instance().get_time().time_of_day();
    auto const whole_seconds = time_of_day.ticks() / time_span::ticks_per_second;
    auto const last_second_of_day = time_span::from_days(1) - time_span::from_seconds(1);
    hooks.push(
        last_second_of_day - time_span(whole_seconds * time_span::ticks_per_second), "New Free Reward is available!");
}

// Waits for a moment when the message can be seen and interrupts nothing.
engine::routine tell_player(std::string text_key)
{
    auto const is_good_moment = [] {
        return popups2::instance && !startup_screen::instance && !loading_screen::instance
            && screen_hooks::get().is_main_screen_only();
    };
    co_await engine::wait_until(is_good_moment);
    co_await common_congrats::show_shared(localization::localize(text_key));
}

} // namespace

bool application::pending_reward_popup::is_any() const
{
    return std::max({mind_crystals, multiplier, power_crystals, reality_crystals, no_ads_pass, time_warps_1d,
               time_warps_7d, time_warps_14d})
        > 0;
}

application& application::instance()
{
    return engine::process_wide<application>();
}

application::application()
{
    install();
}

application::~application() = default;

void application::first_time_initialize()
{
    notifications::instance().on_gather.subscribe(m_subscriptions, [](int) { push_day_reminders(); });
}

void application::initialize_save_data()
{
    debug::log("application.initialize");
    m_cloud_save_service_interface = std::make_shared<document_cloud_save_service>();

    save_loader loader;
    data = loader.load();
    data->initialize([](bool enabled) { sounder2::instance().enable_music(enabled); });
    data->system.language.set(localization::language_name::english);
    data->system.app_version = services::settings().app_version;
    save();

    auto const& damage = loader.damage();
    system_was_corruped |= damage.system;
    common_was_corruped |= damage.common;
    world_was_corruped |= damage.world;
    m_prev_corrupted_system |= damage.system;
    m_prev_corrupted_common |= damage.common;
    m_prev_corrupted_world |= damage.world;
    if (damage.system || damage.common || damage.world)
        routine_runner::execute(tell_player(loader.used_earlier_document() ? "SAVE_RESTORED" : "SAVE_UNREADABLE"));
}

std::shared_ptr<save_data> application::load_and_update_save_data_from_json_string(std::string_view save_data_json)
{
    auto document = save_data_json_serializer::deserialize(save_data_json);
    document->version = save_data::current_version;
    return document;
}

save_data& application::document()
{
    if (!data)
        throw std::logic_error("The save document is used before it has been loaded");
    return *data;
}

void application::save()
{
    document().save();
}

void application::on_write_failed()
{
    if (!std::exchange(m_write_failure_told, true))
        routine_runner::execute(
            tell_player(engine::preferences::met_a_lock() ? "SAVE_FILE_IN_USE" : "SAVE_WRITE_FAILED"));
}

void application::save_on_cloud()
{
    if (data->cloud_save_data.enabled && context::current().m_config.use_connect_account)
        m_cloud_save_service_interface->upload_save_data(data, false);
}

void application::subscribe_on_user_data_change()
{
    if (!cloud_backend::is_singed_in_and_not_anonymous() || !data->cloud_save_data.enabled)
        return;
    m_cloud_save_service_interface->listen_save_data_changes(guard([this] { on_cloud_copy_removed(); }), [] {
        if (!cloud_backend::is_singed_in_and_not_anonymous())
            return;
        debug::error("listen_save_data_changes: other device 1");
        debug::error("listen_save_data_changes: other device 2");
    });
}

void application::on_cloud_copy_removed()
{
    if (!save_data_listening || !cloud_backend::is_singed_in_and_not_anonymous())
        return;
    debug::error("listen_save_data_changes: deletion 1");
    cloud_backend::sign_out();
    debug::error("listen_save_data_changes deletion 2");
    data->cloud_save_data.enabled = false;
    save();
}

bool application::is_need_to_enable_cloud_save() const
{
    return cloud_backend::is_singed_in_and_not_anonymous() && !data->cloud_save_data.enabled;
}

engine::routine application::change_world(int world_index)
{
    if (m_switch_running)
        co_return;
    auto const running = engine::hold_flag(m_switch_running);
    m_world_changing = true;
    sounder2::instance().stop_all();
    co_await engine::load_scene(scenes::loading);
    logic.reset();

    data->worlds.current().begin_absence(network_time::instance().now());
    save();
    debug::error(format_text("INDEX:{0}", world_index));
    data->common.world_index = world_index;
    save();
    initialize_save_data();

    co_await engine::wait_seconds(loading_screen_seconds);
    co_await loading_screen::load_game();
}

void application::push_pending_reward(std::int64_t in_mind_crystals, std::int64_t in_multiplier,
    std::int64_t in_power_crystals, std::int64_t in_reality_crystals, std::int64_t no_ads_pass,
    std::int64_t time_warps_1d, std::int64_t time_warps_7d, std::int64_t time_warps_14d)
{
    auto const add = [](std::int64_t& total, std::int64_t amount) { total = saturating_add(total, amount); };
    add(m_pending_reward.mind_crystals, in_mind_crystals);
    add(m_pending_reward.multiplier, in_multiplier);
    add(m_pending_reward.power_crystals, in_power_crystals);
    add(m_pending_reward.reality_crystals, in_reality_crystals);
    add(m_pending_reward.no_ads_pass, no_ads_pass);
    add(m_pending_reward.time_warps_1d, time_warps_1d);
    add(m_pending_reward.time_warps_7d, time_warps_7d);
    add(m_pending_reward.time_warps_14d, time_warps_14d);
}

void application::report_load_diagnostics()
{
    auto const report = [](bool& flag, char const* event) {
        if (std::exchange(flag, false))
            analytics::log_event(event);
    };
    report(m_prev_loading_system, "prev_loading_system");
    report(m_prev_loading_common, "prev_loading_common");
    report(m_prev_loading_world, "prev_loading_world");
    report(m_prev_corrupted_system, "prev_corrupted_system");
    report(m_prev_corrupted_common, "prev_corrupted_common");
    report(m_prev_corrupted_world, "prev_corrupted_world");
}

} // namespace velmora
