#include "game/game.h"

#include "account/enable_cloud_save_notification_controller.h"
#include "app/application.h"
#include "app/model_reports.h"
#include "app/network_time.h"
#include "app/player_settings.h"
#include "app/scenes.h"
#include "common/debug.h"
#include "engine/private_files.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "game/scene_definitions.h"
#include "model/changes_notifier_helper.h"
#include "screens/widgets/info_button_controller.h"
#include "screens/widgets/number_components.h"
#include "services/local/local_services.h"
#include "shop/shop_bridge.h"
#include "ui/sounder2.h"
#include "ui/ui_components.h"

namespace velmora {

namespace {

std::unique_ptr<services::local_services> start_services(game::options const& chosen)
{
    auto folder = chosen.services;
    if (folder.empty() && !chosen.engine.profile.empty()) {
        folder = chosen.engine.profile + "/services";
        // A folder named on the command line may be a link; this one is the profile's own.
        engine::refuse_symlink(folder);
    }

    try {
        return std::make_unique<services::local_services>(
            services::local_services::options{.folder = folder, .remote_overrides = chosen.remote_values});
    } catch (std::exception const& error) {
        throw engine::startup_error("The data of the local services in " + folder + " cannot be used: " + error.what());
    }
}

// Each of these installs itself as the answer to an interface of a lower layer.
void install_hooks()
{
    application::instance();
    network_time::instance();
    engine::process_wide<model_reports>();
    engine::process_wide<shop_bridge>();
    engine::process_wide<player_settings>();
    engine::on_refused_press([] { sounder2::instance().play_refusal(); });
}

// The components that layouts place by name.
void register_components()
{
    register_ui_components();
    register_number_components();
    engine::register_component<changes_notifier_helper>("changes_notifier_helper");
    engine::register_component<enable_cloud_save_notification_controller>("enable_cloud_save_notification_controller");
    engine::register_component<info_button_controller>("info_button_controller");
}

} // namespace

game::game(options const& chosen)
    : m_runtime(chosen.engine)
{
    // Handed to the runtime before all else, the services are the last thing that it destroys.
    auto& services = engine::process_wide<std::unique_ptr<services::local_services>>();
    services = start_services(chosen);
    m_services = services.get();
    debug::log("Profile: " + chosen.engine.profile);
    debug::log("Assets: " + engine::resources::locate(""));

    install_hooks();
    register_components();
    define_scenes();

    // No language is loaded here: the save document, read during start-up, chooses it.
    engine::load_scene(scenes::startup);
}

} // namespace velmora
