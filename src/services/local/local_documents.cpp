/*
 * Stores JSON documents as rows and tells listeners when one they watch has changed. A request
 * notes the caller when it is made and checks access when it runs. Successful writes queue a
 * comparison of the watched documents with what was last reported, and a repeating poll makes the
 * same comparison to find writes by other games that share the database.
 */
#include "services/local/local_documents.h"

#include "engine/device.h"
#include "engine/log.h"
#include "services/local/database.h"
#include "services/local/local_authentication.h"
#include "services/local/switchboard.h"

#include <stdexcept>

namespace services {

namespace {

using needs = switchboard::needs;

constexpr double poll_seconds = 1;

std::string to_string(document_path const& path)
{
    return path.collection + "/" + path.id;
}

} // namespace

reply<document_database::snapshot> local_documents::get(document_path path)
{
    // The caller is captured now, so a change of user before the request runs does not alter on
    // whose behalf it is made. The document's id doubles as its owner's id.
    return m_calls.request<snapshot>(
        {"documents.get", to_string(path)}, needs::network, [this, path, caller = m_auth.caller()] {
            m_auth.check_access(caller, path.id);
            return peek(path);
        });
}

reply<> local_documents::set(document_path path, std::string json)
{
    return write("documents.set", path, std::move(json));
}

reply<> local_documents::create(document_path path, std::string json)
{
    return m_calls.request<>({"documents.create", to_string(path)}, needs::network,
        [this, path, json = std::move(json), caller = m_auth.caller()]() -> result<> {
            m_auth.check_access(caller, path.id);
            // One statement, as for `replace`.
            m_database.run("INSERT OR IGNORE INTO documents VALUES(?, ?, ?)", {path.collection, path.id, json});
            // Gives the rows touched by the latest write: "1" when the document was inserted, "0"
            // when an existing one made SQLite ignore it. No other write may come between the two
            // statements.
            if (m_database.value("SELECT changes()", {}) != "1")
                return failure{already_exists};
            engine::post(guard([this] { report_changes(); }));
            return result<>();
        });
}

reply<> local_documents::replace(document_path path, std::string expected, std::string json)
{
    return m_calls.request<>({"documents.replace", to_string(path)}, needs::network,
        [this, path, expected = std::move(expected), json = std::move(json), caller = m_auth.caller()]() -> result<> {
            m_auth.check_access(caller, path.id);
            // One statement, so that another game sharing the database cannot write between the test and the write.
            m_database.run("UPDATE documents SET json = ? WHERE collection = ? AND id = ? AND json = ?",
                {json, path.collection, path.id, expected});
            // "0" means that the document is missing or its text differs. The texts are compared
            // exactly, so an added space is enough to refuse the write.
            if (m_database.value("SELECT changes()", {}) != "1")
                return failure{"the document has changed since it was read"};
            // Posted instead of called, so that listeners do not run inside the request.
            engine::post(guard([this] { report_changes(); }));
            return result<>();
        });
}

reply<> local_documents::remove(document_path path)
{
    // Empty content stands for deletion. Removing a document that does not exist succeeds as well.
    return write("documents.remove", path, std::nullopt);
}

void local_documents::listen(document_path path, listener on_snapshot)
{
    m_calls.dispatch({"documents.listen", to_string(path)}, needs::nothing, [=, this](auto const& problem) {
        if (problem)
            return engine::log::error("Cannot listen to " + to_string(path) + ": " + problem->message);
        // Nothing has been reported to a new watch yet, so its first successful read reaches the
        // listener even when the document does not exist.
        m_watches.push_back({path, on_snapshot});
        // A poll is already scheduled then, and calling poll() would start a second chain beside
        // it.
        if (m_polling)
            report_changes();
        else
            poll();
    });
}

document_database::snapshot local_documents::peek(document_path const& path) const
{
    return m_database.value("SELECT json FROM documents WHERE collection = ? AND id = ?", {path.collection, path.id});
}

void local_documents::put(document_path const& path, snapshot const& content)
{
    if (content)
        m_database.run("REPLACE INTO documents VALUES(?, ?, ?)", {path.collection, path.id, *content});
    else
        m_database.run("DELETE FROM documents WHERE collection = ? AND id = ?", {path.collection, path.id});
    engine::post(guard([this] { report_changes(); }));
}

reply<> local_documents::write(std::string operation, document_path const& path, snapshot content)
{
    return m_calls.request<>({std::move(operation), to_string(path)}, needs::network,
        [this, path, content = std::move(content), caller = m_auth.caller()] {
            m_auth.check_access(caller, path.id);
            put(path, content);
            return result<>();
        });
}

void local_documents::poll()
{
    report_changes();
    // Tested after the report, which may have ended watches. With none left the chain stops, and
    // the next listen starts it again.
    m_polling = !m_watches.empty();
    if (m_polling)
        engine::post(guard([this] { poll(); }), poll_seconds);
}

void local_documents::report_changes()
{
    // Nothing is compared while offline, so changes made meanwhile are reported once the network
    // is back.
    if (!engine::device::is_network_reachable())
        return;
    // A listener may sign out, which ends the watches that come after it as well.
    for (auto watched = m_watches.begin(); watched != m_watches.end();) {
        // A watch lasts only while the owner of its document is signed in.
        if (watched->path.id != m_auth.caller()) {
            watched = m_watches.erase(watched);
            continue;
        }
        try {
            // Two levels: an empty outer value means never reported, an empty inner one means no
            // such document. in_place fills the outer level even for a missing document.
            std::optional<snapshot> const current(std::in_place, peek(watched->path));
            // The new state is stored before the listener runs, so a report started from within it
            // does not repeat the same change. A missing document is thus reported once and then
            // stays quiet until it appears.
            if (std::exchange(watched->last_reported, current) != current)
                engine::contain_faults([&] { watched->on_snapshot(*current); });
        } catch (std::runtime_error const& error) {
            // A failed read leaves the last reported state as it was, so the next round tries
            // again, and the other watches still get their turn.
            engine::log::error(error.what());
        }
        ++watched;
    }
}

} // namespace services
