/*
 * Lets the player settle a conflict between the local save and the cloud copy. Taking the cloud
 * copy parses it, marks it as synced, writes it to disk and asks for a restart; keeping the local
 * save asks for confirmation, marks the live document and uploads it. Both paths use the update
 * time and device id remembered when the popup opened, and both end by calling m_on_ready.
 */
#include "account/choose_cloud_save_data_source_controller.h"

#include "account/choose_local_data_controller.h"
#include "app/application.h"
#include "app/cloud_backend.h"
#include "app/network_time.h"
#include "app/restart_app_required_controller.h"
#include "common/debug.h"
#include "common/localization.h"
#include "engine/preferences.h"
#include "model/live.h"
#include "ui/screen_directory.h"

namespace velmora {

namespace {

std::string summary(std::int64_t mind_crystals, std::int64_t power_crystals, std::int64_t reality_crystals, int worlds)
{
    return format_text("Mind Crystals: {0}\nPower Crystals: {1}\nReality Crystals: {2}\nWorlds count: {3}\n",
        mind_crystals, power_crystals, reality_crystals, worlds);
}

// Empty when the text is not a save document.
std::shared_ptr<save_data> read_document(std::string const& json)
{
    try {
        return application::load_and_update_save_data_from_json_string(json);
    } catch (std::exception const& error) {
        debug::error(format_text("The cloud copy cannot be read: {0}", error.what()));
        return nullptr;
    }
}

// The running game plays on with the old document, so saving stays off once this has succeeded.
bool replace_local_save(save_data const& document)
{
    auto& app = application::instance();
    // The flag is cleared only after a flush that succeeded. On failure it stays set, so the game
    // goes on saving the document it is playing with.
    app.saving_allowed = true;
    document.save();
    if (!engine::preferences::flush()) {
        // Takes the place of the refused write, which would otherwise reach the disk with the next flush.
        app.save();
        return false;
    }
    app.saving_allowed = false;
    return true;
}

} // namespace

routine choose_cloud_save_data_source_controller::show_and_wait(
    cloud_save_service_interface::download_result cloud_data, cloud_sync::result_callback on_ready)
{
    // No close button is bound here, so the popup offers no way out besides the two choices.
    begin_showing();
    m_on_ready = std::move(on_ready);
    m_shown_update_time = cloud_data.meta_data.last_update_time;
    m_shown_device_id = cloud_data.device_id;
    m_error_text.set_active(false);
    show_summaries(cloud_data.meta_data);
    // Capturing by reference works because cloud_data is a parameter held by value in this
    // coroutine, which stays suspended below while the popup is open.
    bind_click(m_use_cloud_button, [&] { use_cloud(cloud_data.json_save_data); });
    bind_guarded(m_use_local_button, [this] { confirm_use_local(); });
    co_await open_and_wait();
}

void choose_cloud_save_data_source_controller::show_summaries(cloud_save_service_interface::meta_data_t const& cloud)
{
    auto const& local = live::common();
    m_local_data_text.set(
        summary(local.crystals, local.power_crystals, local.reality_crystals, local.count_open_worlds()));
    m_cloud_data_text.set(
        summary(cloud.mind_crystals, cloud.power_crystals, cloud.reality_crystals, cloud.worlds_count));

    // A copy from a newer format can be neither shown nor taken. With a local version of 4 and a
    // cloud version of 5 the test is true and only the local choice remains; with 5 and 5 it is
    // false and both are offered.
    bool const needs_update = live::document().version < cloud.save_data_version;
    m_cloud_data_need_update_desc.set(needs_update ? "Update the app to use cloud save!" : "");
    m_cloud_data_text.set_active(!needs_update);
    m_use_cloud_button.set_active(!needs_update);
}

// Either choice settles the copy that was shown, so later uploads may replace it, but not one written after it.
void choose_cloud_save_data_source_controller::mark_as_synced(save_data& document) const
{
    // Changes only the document passed in and does not save it: for a cloud choice that is the
    // parsed copy, not the live one. The caller must write it afterwards.
    auto& cloud = document.cloud_save_data;
    cloud.enabled = true;
    cloud.last_sync_time = network_time::instance().get_time();
    cloud.known_update_time = m_shown_update_time;
    cloud.known_device_id = m_shown_device_id;
}

void choose_cloud_save_data_source_controller::show_error(std::string const& key)
{
    m_error_text.set(localization::localize(key));
    m_error_text.set_active(true);
}

// Either error leaves the popup open with its buttons working, and m_on_ready uncalled, so the
// player can try again or keep the local save.
void choose_cloud_save_data_source_controller::use_cloud(std::string const& json_save_data)
{
    auto const document = read_document(json_save_data);
    if (!document)
        return show_error("CHOOSE_SAVE_UNREADABLE");
    // Marked before it is written, so that the file read after the restart already has cloud
    // saving on and knows this copy.
    mark_as_synced(*document);
    if (!replace_local_save(*document))
        return show_error("CHOOSE_SAVE_NOT_WRITTEN");

    // The disk now holds the chosen save while memory still holds the old one, so the popup's
    // subscriptions are paused: keeping the local save at this point would mark and save the old
    // document.
    m_subscriptions.pause();
    m_error_text.set_active(false);
    routine_runner::execute(screen_directory::instance->m_restart_app_required_controller->show_and_wait());
    m_on_ready(true);
}

void choose_cloud_save_data_source_controller::confirm_use_local()
{
    if (!cloud_backend::is_singed_in_and_not_anonymous())
        return;
    auto const& confirmation = screen_directory::instance->m_choose_local_data_controller;
    routine_runner::execute(confirmation->show_and_wait(guard([this] { routine_runner::execute(use_local()); })));
}

// After a failed upload cloud saving stays on, so the periodic upload carries the choice out later.
routine choose_cloud_save_data_source_controller::use_local()
{
    // The marks must be in place before the upload, which sends the live document. Passing false
    // means that a copy which has vanished meanwhile is not created again.
    mark_as_synced(live::document());
    live::save();
    bool const uploaded = co_await cloud_sync::upload(false);
    // The popup closes even when the upload failed; m_on_ready carries that result to the screen
    // that asked.
    close();
    m_on_ready(uploaded);
    application::instance().subscribe_on_user_data_change();
}

} // namespace velmora
