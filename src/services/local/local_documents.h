#pragma once

#include "engine/lifetime.h"
#include "services/document_database.h"

#include <list>

namespace services {

class database;
class local_authentication;
class switchboard;

// Cloud documents in the local database. Listeners learn of another running game's writes by polling it.
class local_documents : public document_database, public engine::owner {
public:
    local_documents(switchboard& calls, database const& storage, local_authentication const& auth)
        : m_calls(calls)
        , m_database(storage)
        , m_auth(auth)
    {
    }

    reply<snapshot> get(document_path path) override;
    reply<> set(document_path path, std::string json) override;
    reply<> create(document_path path, std::string json) override;
    reply<> replace(document_path path, std::string expected, std::string json) override;
    reply<> remove(document_path path) override;
    void listen(document_path path, listener on_snapshot) override;

    // The operator's way in: at once, and with no access rule. An empty snapshot deletes.
    snapshot peek(document_path const& path) const;
    void put(document_path const& path, snapshot const& content);

private:
    struct watch {
        document_path path;
        listener on_snapshot;
        std::optional<snapshot> last_reported;
    };

    reply<> write(std::string operation, document_path const& path, snapshot content);
    void poll();
    void report_changes();

    switchboard& m_calls;
    database const& m_database;
    local_authentication const& m_auth;
    std::list<watch> m_watches;
    bool m_polling = false;
};

} // namespace services
