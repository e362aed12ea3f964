#include "online/document_cloud_save_service.h"

#include "app/application.h"
#include "app/cloud_backend.h"
#include "app/network_time.h"
#include "common/debug.h"
#include "common/string_compression.h"
#include "engine/device.h"
#include "model/context.h"
#include "model/save/save_data.h"
#include "model/save/save_data_json_serializer.h"
#include "online/cloud_document_data.h"
#include "services/as_reply.h"
#include "services/document_database.h"
#include "services/services.h"

#include <algorithm>

namespace velmora {

namespace {

using download_result = cloud_save_service_interface::download_result;
using services::failure;

constexpr char not_signed_in[] = "not signed in";
constexpr char saving_is_off[] = "saving is not allowed";

services::document_database& documents()
{
    return services::get().documents();
}

services::document_path path_of(std::string user_id)
{
    return {"users", std::move(user_id)};
}

cloud_document_data to_cloud_document(save_data const& data)
{
    cloud_document_data document{.data = save_data_json_serializer::serialize(data)};
    auto& summary = document.meta_data;
    summary.save_data_version = data.version;
    summary.device_id = engine::device::id();
    summary.platform = data.system.platform;
    summary.app_version = data.system.app_version;
    summary.last_update_time = data.cloud_save_data.last_sync_time;
    // The stored summary has room for the low 32 bits only.
    summary.mind_crystals = static_cast<std::int32_t>(data.common.crystals);
    summary.power_crystals = static_cast<std::int32_t>(data.common.power_crystals);
    summary.reality_crystals = static_cast<std::int32_t>(data.common.reality_crystals);
    summary.worlds_count = data.common.count_open_worlds();
    summary.is_data_compressed = context::current().m_config.use_firestore_save_data_compression;
    if (summary.is_data_compressed)
        document.data = helpers::string_compression::compress(document.data);
    return document;
}

// Another device's copy that this one has not seen holds progress that an upload would lose. The stamps of two
// devices need not agree, so a copy counts as newer whenever it is not the one this device knows.
std::optional<std::string> why_not_replace(std::string const& stored, cloud_save_data const& known)
{
    cloud_meta_data summary;
    try {
        summary = cloud_document_data::from_json(stored).meta_data;
    } catch (std::exception const& error) {
        debug::error(format_text("The cloud document cannot be read: {0}", error.what()));
        return cloud_save_service_interface::damaged_copy;
    }
    bool const is_known
        = summary.device_id == known.known_device_id && summary.last_update_time == known.known_update_time;
    if (summary.device_id == engine::device::id() || is_known)
        return std::nullopt;
    return cloud_save_service_interface::newer_copy_elsewhere;
}

void remember_copy(save_data& data, date_time update_time)
{
    data.cloud_save_data.known_update_time = update_time;
    data.cloud_save_data.known_device_id = engine::device::id();
}

// Empty when the document, or the save document in it, cannot be read: such a copy is of no use to anyone.
std::optional<cloud_document_data> read_copy(std::string const& stored)
{
    try {
        auto document = cloud_document_data::from_stored_json(stored);
        save_data_json_serializer::deserialize(document.data);
        return document;
    } catch (std::exception const& error) {
        debug::error(format_text("The cloud copy cannot be read: {0}", error.what()));
        return std::nullopt;
    }
}

engine::task<services::result<>> upload(std::shared_ptr<save_data> data, bool allow_creation)
{
    auto& app = application::instance();
    if (!cloud_backend::is_singed_in_and_not_anonymous())
        co_return failure{not_signed_in};
    if (!app.saving_allowed)
        co_return failure{saving_is_off};

    auto const path = path_of(cloud_backend::get_user_id());
    bool const was_enabled = app.data->cloud_save_data.enabled;
    auto const existing = co_await documents().get(path);
    if (!existing.ok())
        co_return failure{existing.error()};
    // The copy that is replaced; with none, the copy is created, unless another device does so first.
    std::optional<std::string> replaced = existing.value();
    if (!replaced && !allow_creation)
        co_return failure{cloud_save_service_interface::no_copy};
    // A copy that nobody can load is written over only where creating is allowed, which the player has agreed to.
    if (replaced && !(allow_creation && !read_copy(*replaced))) {
        if (auto const refusal = why_not_replace(*replaced, data->cloud_save_data))
            co_return failure{*refusal};
    }
    // Meanwhile the player may have given this document up for the cloud's, or begun to delete the account.
    if (!app.saving_allowed)
        co_return failure{saving_is_off};
    // A sign-in switches cloud saving off to protect the account's copy, at times just after an upload has begun.
    if (was_enabled && !app.data->cloud_save_data.enabled)
        co_return failure{"cloud saving was switched off"};

    // After a universe switch these are two documents.
    auto const now = network_time::instance().get_time();
    data->cloud_save_data.last_sync_time = now;
    app.data->cloud_save_data.last_sync_time = now;

    auto document = to_cloud_document(*data).to_json();
    auto const written = co_await (replaced ? documents().replace(path, std::move(*replaced), std::move(document))
                                            : documents().create(path, std::move(document)));
    if (!written.ok() && written.error() == services::document_database::already_exists)
        co_return failure{cloud_save_service_interface::newer_copy_elsewhere};
    if (written.ok()) {
        debug::error("saved to server: " + to_text(true));
        remember_copy(*data, now);
        remember_copy(*app.data, now);
        app.save();
    }
    co_return written;
}

engine::task<services::result<std::optional<download_result>>> download()
{
    if (!cloud_backend::is_signed_in())
        co_return failure{not_signed_in};
    auto const stored = co_await documents().get(path_of(cloud_backend::get_user_id()));
    if (!stored.ok())
        co_return failure{stored.error()};
    if (!stored.value()) {
        debug::error("get failed 2");
        co_return {};
    }

    auto document = read_copy(*stored.value());
    if (!document)
        co_return std::optional(download_result{.damaged = true});
    if (document->meta_data.is_data_compressed)
        debug::log("decompressed:" + document->data);
    debug::log("get ok");
    auto const& summary = document->meta_data;
    co_return std::optional(download_result{summary, std::move(document->data), summary.device_id});
}

bool is_from_other_device(std::string const& json)
{
    try {
        // A copy that this device wrote under a name it had before is its own.
        auto const writer = cloud_document_data::from_json(json).meta_data.device_id;
        auto const& former = engine::device::former_ids();
        return writer != engine::device::id() && std::ranges::find(former, writer) == former.end();
    } catch (std::exception const& error) {
        debug::error(format_text("The cloud document cannot be read: {0}", error.what()));
        return false;
    }
}

} // namespace

services::reply<> document_cloud_save_service::upload_save_data(std::shared_ptr<save_data> data, bool allow_creation)
{
    return services::as_reply(upload(std::move(data), allow_creation));
}

services::reply<std::optional<download_result>> document_cloud_save_service::download_save_data()
{
    return services::as_reply(download());
}

services::reply<> document_cloud_save_service::delete_save_data(std::string user_id)
{
    debug::error("delete_save_data: start");
    auto pending = documents().remove(path_of(std::move(user_id)));
    pending.then([](auto const& removed) {
        if (removed.ok())
            debug::log("delete_save_data: done!");
    });
    return pending;
}

void document_cloud_save_service::listen_save_data_changes(
    std::function<void()> on_removed, std::function<void()> on_changed_by_other_device)
{
    if (!cloud_backend::is_signed_in())
        return;
    documents().listen(path_of(cloud_backend::get_user_id()), [=](auto const& snapshot) {
        if (!snapshot)
            on_removed();
        else if (is_from_other_device(*snapshot))
            on_changed_by_other_device();
    });
}

} // namespace velmora
