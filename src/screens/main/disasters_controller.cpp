/*
 * Starts the main screen and drives it from frame to frame. The constructor dresses the stage for
 * the current universe, and the start routine then repairs the records, builds header, tabs and
 * rows, waits for the connection, and launches the periodic activities and the start-up windows.
 * Each frame refreshes the display and then ticks the model, which must therefore exist before the
 * screen does. Loss of focus and pause end in one handler, which passes on only real changes.
 */
#include "screens/main/disasters_controller.h"

#include "app/analytics.h"
#include "app/application.h"
#include "app/loading_screen.h"
#include "app/notifications.h"
#include "app/startup_screen.h"
#include "common/debug.h"
#include "common/text_format.h"
#include "configs/disaster_color_preset.h"
#include "engine/ascii.h"
#include "engine/device.h"
#include "engine/scene.h"
#include "model/live.h"
#include "model/logic.h"
#include "model/world_config.h"
#include "screens/main/disaster_item_controller.h"
#include "screens/main/disaster_list.h"
#include "screens/main/energy_level_notification.h"
#include "screens/main/main_header.h"
#include "screens/widgets/bottom_panel_button_controller.h"
#include "ui/background_controller.h"
#include "ui/sounder2.h"
#include "ui/yes_no_dialog.h"

#include <algorithm>

namespace velmora {

namespace {

void report_installer()
{
    auto name = engine::device::installer_name();
    debug::log("Application.installerName:" + name);
    // A name such as "Com.Some Store" becomes "com_some_store", so the event is
    // "installer_name_com_some_store"; the log line above keeps the original spelling.
    name = engine::ascii_lower(std::move(name));
    std::ranges::replace_if(name, [](char letter) { return letter == '.' || letter == ' '; }, '_');
    analytics::log_event("installer_name_" + name);
}

// Brings the records that older versions wrote up to date.
void migrate_records()
{
    // Only the exact value 1 is rewritten, so repeating this at each load changes nothing more.
    if (live::world().permanent_multipliers == 1)
        live::world().permanent_multipliers = 0;
    // Zero means that no time was recorded yet; once set, the time is kept by later loads.
    if (live::common().first_open_time == 0)
        live::common().first_open_time = live::now();
    auto const& table = live::model().m_disasters;
    for (int index = 0; index < std::ssize(table); ++index) {
        // A coefficient of zero or less marks a record that never received the table's values.
        // Filling it with a positive one ends the condition, so later loads leave the record
        // alone. The present level is the best that is known of the highest one reached.
        if (auto& record = live::disaster(index); record.coefficient <= 0) {
            record.initial_cost = table[index].cost;
            record.coefficient = table[index].coefficient;
            record.max_level_reached = record.level;
        }
    }
}

void play_music()
{
    // For world index 2 the path is "worlds/2/music".
    engine::audio_clip const music{format_text("worlds/{0}/music", live::common().world_index)};
    if (!music)
        return debug::error("no music at " + music.path);
    sounder2::instance().register_as_music(music);
    sounder2::instance().play(music, true);
}

void push_reminders()
{
    // The time is taken once, so the three reminders are measured from the same moment.
    auto const remind = [now = live::now()](std::int64_t end_time, char const* text) {
        // An end time already reached gives no reminder; one 90 seconds ahead gives a notification
        // due in 90 seconds.
        if (end_time > now)
            notifications::instance().push(time_span::from_seconds(end_time - now), text);
    };
    remind(live::world().speed_multipliers_end_time, "Speed Boost has ended. Don't forget to renew it!");
    remind(live::world().profit_multipliers_end_time, "Velmora Boost has ended. Don't forget to renew it!");
    remind(live::common().free_reward_end_time, "Free reward is available!");
}

} // namespace

void disasters_controller::new_logic()
{
    auto& model = application::instance().logic;
    // The assignment lets go of the former model, and the new one is in its place before
    // initialize() runs, so code reached from there finds the new model.
    model = std::make_unique<logic>();
    model->initialize();
    model->begin_play();
}

disasters_controller::disasters_controller(engine::object root)
    : screen_directory(std::move(root))
    , m_disaster_list(child<disaster_list>("m_disaster_list"))
    , m_energy_level_notification(child<energy_level_notification>("m_energy_level_notification"))
    , m_statistics_button(child<bottom_panel_button_controller>("m_statistics_button"))
    , m_boosts_button(child<bottom_panel_button_controller>("m_boosts_button"))
    , m_upgrades_button(child<bottom_panel_button_controller>("m_upgrades_button"))
    , m_villains_button(child<bottom_panel_button_controller>("m_villains_button"))
    , m_multivers_button(child<bottom_panel_button_controller>("m_multivers_button"))
    , m_time_travel_button(child<bottom_panel_button_controller>("m_time_travel_button"))
    , m_bottom_buttons{m_statistics_button, m_boosts_button, m_upgrades_button, m_villains_button, m_multivers_button,
          m_time_travel_button}
    , m_header(child<main_header>("m_header"))
{
    // Set before the calls below, so that whatever they reach finds this screen and not the one of
    // an earlier load.
    instance = this;
    install();
    show_universe();
}

void disasters_controller::show_universe()
{
    int const world_index = live::common().world_index;
    engine::set_stage_world(world_index);
    engine::set_stage_accent(color_presets::get().of_world(world_index).m_progress_fill.m_color);

    auto const sky = world_config::load(world_index).world_background_sprite;
    engine::image(child("m_background_image")).set(sky);
    // The surround hangs under a root of its own and not under this screen, so those of earlier
    // loads would pile up if they were not destroyed here.
    for (auto const& earlier : engine::surround_root().children())
        earlier.destroy();
    engine::image(engine::instantiate("screens/main/surround", engine::surround_root())).set(sky);
}

// After the main object; before the tutorial, which reads what `start` sets, and before the backdrops' late callbacks.
int disasters_controller::order() const
{
    return -1;
}

void disasters_controller::on_start()
{
    start_routine(start());
}

routine disasters_controller::start()
{
    report_installer();
    // This comes before the rows are made, so that they do not meet records still lacking cost and
    // coefficient.
    migrate_records();
    play_music();
    m_header->set_up(m_subscriptions);
    bind_tabs();
    m_disaster_list->build_rows(m_subscriptions);
    auto const& rows = m_disaster_list->m_items;
    // front() requires that the model's table holds at least one disaster.
    m_tutorial_run_button = rows.front()->m_run_button;
    m_tutorial_upgrade_button = rows.front()->m_upgrade_button;
    // The tutorial's buy button is that of the second row; with a single row it keeps its default
    // value.
    if (rows.size() > 1)
        m_tutorial_buy_button = rows[1]->m_notactive_buy_button;

    // This takes a frame at least, in which the first tick makes the offers that the start-up popups look for.
    co_await live::model().wait_internet();
    start_routine(live::model().wait_internet_loop());
    start_routine(tick_activities());

    m_game_initialized = true;
    m_header->update_ui();
    notifications::instance().on_gather.subscribe(m_subscriptions, push_reminders);
    startup_screen::hide();
    loading_screen::hide();
    // Marks the moment the player can act, by which the launch time is measured.
    debug::log("main screen: ready");
    application::instance().report_load_diagnostics();
    // The activities started above already run beside this, but pending rewards are held back
    // until these windows are done.
    co_await show_startup_windows();
}

void disasters_controller::on_frame()
{
    m_cover.update();
    m_header->update_ui();
    update_tabs();
    // The tick comes last, so what it changes reaches the header and the tabs on the next frame.
    live::model().core_tick();
}

void disasters_controller::on_late_frame()
{
    // The flag is cleared on every frame, so it stays true only while something raises it again
    // each time.
    background_controller::any_active() = false;
}

void disasters_controller::on_destroy()
{
    // Ends the bindings made through both bags, so that no handler calls into a destroyed screen.
    m_subscriptions.cancel();
    m_ad_subscriptions.cancel();
}

void disasters_controller::on_focus(bool focus, bool from_pause)
{
    debug::log("dis: focus from pause:" + to_text(from_pause));
    // Leaving the game can arrive both as a pause and as a loss of focus. The second report equals
    // the stored state and stops here, so the model hears of each change once.
    if (focus == m_has_focus)
        return debug::log("dis: focus return == " + to_text(m_has_focus));
    debug::log("dis: focused:" + to_text(focus));
    // Stored before the model is called, because the model can ask has_focus() through the hooks.
    m_has_focus = focus;
    if (focus)
        return live::model().on_focus_restored();
    live::model().on_lost_focus();
    debug::log("dis: focus lost time: " + to_text(live::world().lost_focus_time));
}

bool disasters_controller::is_main_screen_only() const
{
    auto const& shop = shop_hooks::get();
    // A screen whose root is gone answers false, so a routine still waiting at the gate does not
    // go on to open a popup.
    return root() && !background_controller::any_active() && !shop.is_watching_ad() && !shop.is_purchasing()
        && !is_processing_offline_earnings();
}

engine::scope_guard disasters_controller::block_input()
{
    // Blocks are counted so that they can overlap: with two guards alive the count is 2, the end
    // of one leaves 1 and the input stays blocked, and the end of the other frees it.
    m_input_blocker.set_active(++m_input_blocks > 0);
    return engine::scope_guard(guard([this] { m_input_blocker.set_active(--m_input_blocks > 0); }));
}

} // namespace velmora
