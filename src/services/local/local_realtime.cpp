/*
 * Stores the tree as flat rows keyed by an encoded path, so that a whole subtree can be found by
 * the start of its key. Requests from the game pass through the switchboard and end in the same
 * calls that the operator uses directly: get in peek, push in put.
 */
#include "services/local/local_realtime.h"

#include "engine/http.h"
#include "services/crypto.h"
#include "services/local/database.h"
#include "services/local/local_authentication.h"
#include "services/local/switchboard.h"

namespace services {

namespace {

using needs = switchboard::needs;

constexpr std::size_t push_key_bytes = 10;

// Names are encoded, so that one which holds a "/" cannot reach another node.
std::string to_key(realtime_database::path const& node)
{
    std::string key;
    for (auto const& name : node)
        key += (key.empty() ? "" : "/") + engine::http::percent_encode(name);
    return key;
}

std::string owner_of(realtime_database::path const& node)
{
    // The path users/ann/mail gives "ann". A path of fewer than two names gives an empty owner,
    // which check_access still has to judge.
    return node.size() > 1 ? node[1] : "";
}

} // namespace

reply<std::optional<std::string>> local_realtime::get(path node)
{
    return m_calls.request<std::optional<std::string>>(
        {"realtime.get", to_key(node)}, needs::network, [this, node, caller = m_auth.caller()] {
            m_auth.check_access(caller, owner_of(node));
            return peek(node);
        });
}

reply<> local_realtime::remove(path node)
{
    return m_calls.request<>({"realtime.remove", to_key(node)}, needs::network, [this, node, caller = m_auth.caller()] {
        m_auth.check_access(caller, owner_of(node));
        // The slash added on both sides makes whole names match: removing a/b deletes the rows a/b
        // and a/b/c, but not a/bc.
        m_database.run("DELETE FROM realtime_nodes WHERE instr(path || '/', ?) = 1", {to_key(node) + "/"});
        return result<>();
    });
}

reply<> local_realtime::push(path parent, std::string json)
{
    auto child = parent;
    child.push_back(crypto::random_hex(push_key_bytes));
    return m_calls.request<>({"realtime.push", to_key(parent)}, needs::network, [this, child, json = std::move(json)] {
        put(child, json);
        return result<>();
    });
}

std::optional<std::string> local_realtime::peek(path const& node) const
{
    return m_database.value("SELECT json FROM realtime_nodes WHERE path = ?", {to_key(node)});
}

void local_realtime::put(path const& node, std::string const& json) const
{
    m_database.run("REPLACE INTO realtime_nodes VALUES(?, ?)", {to_key(node), json});
}

std::vector<std::string> local_realtime::children(path const& parent) const
{
    std::vector<std::string> values;
    // Finds values at any depth below the parent, but not the parent's own, whose key lacks the
    // final slash. The rowid gives the order, as the random names from push hold none.
    for (auto& cells : m_database.run(
             "SELECT json FROM realtime_nodes WHERE instr(path, ?) = 1 ORDER BY rowid", {to_key(parent) + "/"}))
        values.push_back(std::move(cells.front()));
    return values;
}

} // namespace services
