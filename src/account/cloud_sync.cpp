#include "account/cloud_sync.h"

#include "account/choose_cloud_save_data_source_controller.h"
#include "account/scoped_fence.h"
#include "app/application.h"
#include "app/network_time.h"
#include "common/debug.h"
#include "common/helpers.h"
#include "common/localization.h"
#include "model/live.h"
#include "online/cloud_save_service_interface.h"
#include "ui/common_congrats.h"
#include "ui/screen_directory.h"
#include "ui/yes_no_dialog.h"

#include <optional>

namespace velmora::cloud_sync {

namespace {

task<std::optional<std::string>> write_copy(bool allow_creation);

// The switch goes on only once the copy exists: later uploads may not create it, so a game that was closed during
// this one would call itself synced for ever. A copy that another device made meanwhile is settled as for a refused
// upload.
task<outcome> make_first_copy(result_callback on_chosen)
{
    auto const refusal = co_await write_copy(true);
    if (refusal)
        co_return needs_player(*refusal) ? co_await settle_refused_upload(std::move(on_chosen)) : outcome::failed;
    set_enabled(true);
    application::instance().subscribe_on_user_data_change();
    co_return outcome::enabled;
}

// Nobody can load a copy that cannot be read, but the player hears of it before it is replaced. Declining leaves
// cloud saving off, as at a sign-in, so that nothing asks again unbidden.
task<outcome> replace_damaged_copy(result_callback on_chosen)
{
    if (!co_await screen_directory::instance->m_yes_no_dialog->ask(localization::localize("CLOUD_COPY_DAMAGED"))) {
        set_enabled(false);
        co_return outcome::declined;
    }
    co_return co_await make_first_copy(std::move(on_chosen));
}

// The account's copy decides what happens: a readable one is set beside the local save for the player to choose,
// and without one the local save becomes its first copy when the player asked for cloud saving. Only then is input
// blocked meanwhile: a periodic upload must not freeze the game while the network is slow.
task<outcome> settle(result_callback on_chosen, bool asked_by_player)
{
    std::optional<scoped_fence> fence;
    if (asked_by_player)
        fence.emplace();
    auto const downloaded = co_await application::instance().m_cloud_save_service_interface->download_save_data();
    if (!downloaded.ok()) {
        debug::error("The cloud copy could not be downloaded: " + downloaded.error());
        co_return outcome::failed;
    }

    auto const& copy = downloaded.value();
    debug::error("download_save_data finished:" + to_text(copy.has_value()));
    if (!screen_directory::instance)
        co_return outcome::failed;
    if (copy && !copy->damaged) {
        auto const& choice = screen_directory::instance->m_choose_cloud_save_data_source_controller;
        routine_runner::execute(choice->show_and_wait(*copy, std::move(on_chosen)));
        co_return outcome::player_is_choosing;
    }
    fence.reset();
    if (copy)
        co_return co_await replace_damaged_copy(std::move(on_chosen));
    if (!asked_by_player)
        co_return outcome::failed;
    co_return co_await make_first_copy(std::move(on_chosen));
}

// Empty once the copy has been written; otherwise why not.
task<std::optional<std::string>> write_copy(bool allow_creation)
{
    scoped_fence const fence;
    auto& app = application::instance();
    auto const uploaded = co_await app.m_cloud_save_service_interface->upload_save_data(app.data, allow_creation);
    if (uploaded.ok())
        co_return std::nullopt;
    debug::error("The cloud copy could not be written: " + uploaded.error());
    co_return uploaded.error();
}

} // namespace

bool is_enabled()
{
    return live::document().cloud_save_data.enabled;
}

void set_enabled(bool enabled)
{
    live::document().cloud_save_data.enabled = enabled;
    live::save();
}

std::string synced_ago_text()
{
    auto const elapsed = network_time::instance().get_time() - live::document().cloud_save_data.last_sync_time;
    return format_text(localization::localize("SYNCED_X_AGO"), helpers::to_string_dhms(elapsed));
}

task<outcome> connect(result_callback on_chosen)
{
    // A switch left on by an earlier account would let the periodic upload overwrite this account's copy unasked.
    set_enabled(false);
    co_return co_await settle(std::move(on_chosen), true);
}

task<outcome> settle_refused_upload(result_callback on_chosen)
{
    // The copy was there a moment ago; if it has gone since, its account was deleted and may not be made anew.
    co_return co_await settle(std::move(on_chosen), false);
}

bool needs_player(std::string const& refusal)
{
    return refusal == cloud_save_service_interface::newer_copy_elsewhere
        || refusal == cloud_save_service_interface::damaged_copy;
}

task<bool> upload(bool allow_creation)
{
    co_return !co_await write_copy(allow_creation);
}

task<outcome> upload_or_ask(result_callback on_chosen)
{
    auto const refusal = co_await write_copy(false);
    if (!refusal)
        co_return outcome::enabled;
    if (*refusal == cloud_save_service_interface::no_copy) {
        auto const first = co_await write_copy(true);
        if (!first)
            co_return outcome::enabled;
        co_return needs_player(*first) ? co_await settle_refused_upload(std::move(on_chosen)) : outcome::failed;
    }
    if (needs_player(*refusal))
        co_return co_await settle_refused_upload(std::move(on_chosen));
    co_return outcome::failed;
}

void tell_if_failed(bool succeeded)
{
    if (!succeeded)
        common_congrats::tell("CLOUD_SAVE_FAILED");
}

} // namespace velmora::cloud_sync
