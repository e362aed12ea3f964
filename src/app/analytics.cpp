#include "app/analytics.h"

#include "app/mmp.h"
#include "common/debug.h"
#include "common/routine_runner.h"
#include "engine/http.h"
#include "engine/outside_json.h"
#include "model/context.h"
#include "services/analytics.h"
#include "services/services.h"
#include "services/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace velmora {

namespace {

constexpr char dollars[] = "USD";
constexpr float lowest_rate = 0.0001F;
constexpr float highest_converted_price = 1000;

struct analytics_state {
    bool initialized = false;
    // Units of a currency for one dollar.
    std::map<std::string, float> currency_rate_cache;
};

analytics_state& state()
{
    return engine::process_wide<analytics_state>();
}

void send(std::string const& name, services::event_parameters const& parameters = {})
{
    services::get().analytics().log_event(name, parameters);
}

std::optional<float> parse_rate(std::string const& body)
{
    auto const answer = engine::outside_json::parse_or_discarded(body);
    auto const rate = answer.find("rate");
    if (rate == answer.end() || !rate->is_number())
        return std::nullopt;
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(rate->get<double>(), -largest, largest));
}

engine::task<std::optional<float>> fetch_rate(std::string currency)
{
    auto const& endpoint = services::settings().exchange_rate_endpoint;
    auto const response = co_await engine::http::get(
        endpoint.empty() ? endpoint : endpoint + "?currency=" + engine::http::percent_encode(currency));
    if (!response.ok) {
        debug::error("services error: " + response.error);
        co_return std::nullopt;
    }
    debug::log("services response: " + response.body);
    auto const rate = parse_rate(response.body);
    if (rate)
        debug::log("services converted rate: " + to_text(*rate));
    else
        debug::error("services currency rate not found!");
    co_return rate;
}

engine::task<std::optional<float>> convert_to_dollars(float price, std::string currency)
{
    auto const key = dollars + currency;
    debug::log(key);
    auto& cache = state().currency_rate_cache;
    if (!cache.contains(key)) {
        if (auto const rate = co_await fetch_rate(currency))
            cache[key] = *rate;
    }
    if (!cache.contains(key)) {
        debug::log("services rate of " + key + " was not found");
        co_return std::nullopt;
    }
    float const converted = std::min(price / std::max(cache[key], lowest_rate), highest_converted_price);
    debug::log("services converted price in USD: " + to_text(converted));
    debug::log(format_text("{0}: price {1}, rate {2}", key, converted, cache[key]));
    co_return converted;
}

std::string order_name(std::string const& product_id)
{
    auto const dot = product_id.rfind('.');
    return dot == std::string::npos || dot == 0 ? product_id : product_id.substr(dot + 1);
}

} // namespace

void analytics::initialize()
{
    auto const& config = context::current().m_config;
    if (config.use_ga)
        debug::log("ga initialize");
    if (config.use_bytebrew)
        debug::log("bytebrew initialize");
    state().initialized = true;
}

void analytics::log_event(std::string const& name)
{
    if (state().initialized)
        send(name);
}

void analytics::on_achievement(std::string const& name)
{
    send(name);
}

void analytics::on_tutorial_start()
{
    log_event("tutorial_begin");
}

void analytics::on_tutorial_complete()
{
    log_event("tutorial_complete");
    mmp::on_tutorial_complete();
}

void analytics::on_rewarded_ad_watched()
{
    mmp::on_rewarded_ad_watched();
}

void analytics::on_rewarded_without_ad_watched()
{
    mmp::on_rewarded_without_ad_watched();
    log_event("no_ad_rewarded");
}

void analytics::on_purchase(
    std::string const& product_id, std::string const& transaction_id, float price, std::string const& currency)
{
    mmp::on_purchase(product_id, transaction_id, price, currency);
    routine_runner::execute(send_purchase_events(price, currency, product_id, transaction_id));
}

engine::routine analytics::send_purchase_events(
    float price, std::string currency, std::string product_id, std::string transaction_id)
{
    auto const& config = context::current().m_config;
    if (config.use_local_currency_conversion_for_firebase && currency != dollars) {
        if (auto const converted = co_await convert_to_dollars(price, currency)) {
            price = *converted;
            currency = dollars;
        }
    }

    double const value = price * revenue_multiplier;
    std::string const suffix = config.developer_build ? "_dev" : "";
    send("revenue_all" + suffix, {{"currency", currency}, {"order_name", order_name(product_id)}, {"value", value}});
    send("purchase" + suffix,
        {{"item_name", product_id}, {"currency", currency}, {"transaction_id", transaction_id}, {"value", value}});
}

} // namespace velmora
