/*
 * Keeps three layers of values apart: the game's defaults, the fetched values that wait, and the
 * active values. A fetch fills the waiting layer from the file and the overrides, and the getters
 * see nothing of it until activate copies it over and saves it in the device state, where the next
 * construction finds it. Each getter hands its own converter to one shared lookup.
 */
#include "services/local/local_remote_config.h"

#include "engine/log.h"
#include "engine/outside_json.h"
#include "services/local/device_state.h"
#include "services/local/switchboard.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>

namespace services {

namespace {

using needs = switchboard::needs;
using texts = local_remote_config::texts;

constexpr char active_values_key[] = "remote_config";

// Strings are kept without their quotes and other values as JSON text: {"a": "x", "b": 5} becomes
// x and 5. A discarded parse is no object either, so it also gives nullopt.
std::optional<texts> to_texts(nlohmann::json const& document)
{
    if (!document.is_object())
        return std::nullopt;
    texts values;
    for (auto const& [key, value] : document.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

std::optional<bool> to_bool(std::string const& text)
{
    if (text == "true" || text == "True" || text == "1")
        return true;
    if (text == "false" || text == "False" || text == "0")
        return false;
    return std::nullopt;
}

// The number must take up the whole text. "12" converts, while "12px", an empty text, and "3.5"
// read as an integer do not.
template <typename T>
std::optional<T> to_number(std::string const& text)
{
    T number{};
    auto const* const end = text.data() + text.size();
    auto const parsed = std::from_chars(text.data(), end, number);
    if (parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    return number;
}

std::optional<std::string> to_text(std::string const& text)
{
    return text;
}

// Reads no more of the file than a text that is not refused may hold.
std::string read_at_most(std::ifstream& file, std::size_t size)
{
    // The extra byte lets a file above the limit still show as too long after the cut.
    std::string text(size + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

} // namespace

local_remote_config::local_remote_config(
    switchboard& calls, device_state const& device, std::string file, texts overrides)
    : m_calls(calls)
    , m_device(device)
    , m_file(std::move(file))
    , m_overrides(std::move(overrides))
{
    // Stored text that does not parse to an object counts as no values, so the getters fall back
    // on the defaults until an activation.
    if (auto const stored = m_device.get(active_values_key))
        m_active = to_texts(engine::outside_json::parse_or_discarded(*stored)).value_or(texts());
}

reply<> local_remote_config::set_fetch_timeout(double seconds)
{
    m_timeout_seconds = seconds;
    return m_calls.acknowledge({"remote_config.set_fetch_timeout", fmt::to_string(seconds)}, needs::nothing);
}

reply<> local_remote_config::set_defaults(remote_values defaults)
{
    m_defaults.clear();
    for (auto const& [key, value] : defaults)
        m_defaults[key] = std::visit([](auto const& held) { return fmt::to_string(held); }, value);
    return m_calls.acknowledge({"remote_config.set_defaults"}, needs::nothing);
}

reply<> local_remote_config::fetch()
{
    reply<> pending;
    // The timeout and the request complete the same reply, and whichever comes first wins. The
    // time is read here, so a later set_fetch_timeout does not touch a fetch that is under way.
    pending.complete_later(failure{"The fetch timed out."}, m_timeout_seconds);
    m_calls.request<texts>({"remote_config.fetch"}, needs::network, [this] { return read_served_values(); })
        .then([this, pending](result<texts> const& served) {
            // An answer after the timeout is dropped whole: m_fetched stays as it was, so activate
            // cannot apply values from a fetch that was reported as failed.
            if (pending.ready())
                return;
            if (!served.ok())
                return pending.complete(failure{served.error()});
            m_fetched = served.value();
            pending.complete();
        });
    return pending;
}

reply<> local_remote_config::activate()
{
    return m_calls.request<>({"remote_config.activate"}, needs::nothing, [this] {
        // Without a fetch, or with values equal to the active ones, this succeeds and writes
        // nothing.
        if (m_fetched && *m_fetched != m_active) {
            m_active = *m_fetched;
            m_device.set(active_values_key, nlohmann::json(m_active).dump());
        }
        return result<>();
    });
}

bool local_remote_config::get_bool(std::string const& key) const
{
    return get(key, to_bool);
}

std::int64_t local_remote_config::get_long(std::string const& key) const
{
    return get(key, to_number<std::int64_t>);
}

double local_remote_config::get_double(std::string const& key) const
{
    return get(key, to_number<double>);
}

std::string local_remote_config::get_string(std::string const& key) const
{
    return get(key, to_text);
}

result<texts> local_remote_config::read_served_values() const
{
    auto values = m_overrides;
    // A file that cannot be opened is no failure; the overrides are then served alone.
    if (std::ifstream file{m_file, std::ios::binary}) {
        auto const text = read_at_most(file, engine::outside_json::max_size);
        if (auto const refused = engine::outside_json::refusal(text))
            return failure{m_file + ": " + *refused};
        auto from_file = to_texts(nlohmann::json::parse(text, nullptr, false));
        if (!from_file)
            return failure{m_file + " does not hold a JSON object."};
        // merge keeps the keys that are already there, so an override of "speed" wins over the
        // file's "speed".
        values.merge(*from_file);
    }
    return values;
}

template <typename T>
T local_remote_config::get(std::string const& key, std::optional<T> (*convert)(std::string const&)) const
{
    // A malformed active value does not hide a good default: for get_long, an active "12px" is
    // logged and a default "10" is returned. If neither layer converts, the result is false, 0 or
    // an empty text.
    for (auto const* values : {&m_active, &m_defaults}) {
        auto const found = values->find(key);
        if (found == values->end())
            continue;
        if (auto converted = convert(found->second))
            return *std::move(converted);
        engine::log::warning(fmt::format("Remote value \"{}\" is malformed: {}", key, found->second));
    }
    return {};
}

} // namespace services
