/*
 * Checks which events get through analytics and what price a purchase is reported with, using a
 * local HTTP server as the source of exchange rates. A test starts the game, points the endpoint
 * at that server, sets its next answer and calls report_purchase, which steps frames until an
 * event is logged. The returned events must match the exact pair that revenue builds. The server's
 * request list runs through the whole test, so it also shows how often a rate was asked for.
 */
#include "app/analytics.h"
#include "app/reporting_fixture.h"
#include "model/config.h"
#include "services/settings.h"
#include "support/http_server.h"

#include <chrono>

namespace velmora {

using testing::ElementsAre;

class analytics_test : public reporting_fixture {
protected:
    void start_with_rates()
    {
        set_remote("use_adjust", "false");
        start();
        play("wait 1");
        services::settings().exchange_rate_endpoint = server.url("/get_currency_exchange_rate");
    }

    // The server answers in real time, however fast the frames are stepped.
    std::vector<std::string> report_purchase(float price, std::string const& currency)
    {
        // Earlier events are dropped first, because the loop below ends as soon as one event is on
        // record.
        take_events();
        analytics::on_purchase("com.example.gems", "tx1", price, currency);
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (local().calls().count("analytics.log_event") == 0 && std::chrono::steady_clock::now() < deadline)
            player().step();
        return take_events();
    }

    static auto revenue(std::string const& currency, std::string const& value, std::string const& suffix = "")
    {
        return ElementsAre("revenue_all" + suffix + " currency=" + currency + " order_name=gems value=" + value,
            "purchase" + suffix + " item_name=com.example.gems currency=" + currency
                + " transaction_id=tx1 value=" + value);
    }

    http_server server;
};

TEST_F(analytics_test, before_the_start_only_achievements_get_through)
{
    launch();
    analytics::log_event("early");
    analytics::on_achievement("achievement");
    analytics::initialize();
    analytics::log_event("late");
    EXPECT_THAT(take_events(), ElementsAre("achievement", "late"));
}

TEST_F(analytics_test, a_price_is_converted_with_a_rate_that_is_asked_for_once)
{
    start_with_rates();
    server.answer(200, R"({"rate": 4})");
    // 40 PLN at a rate of 4 is 10 USD, of which seven tenths are reported. 8000 PLN would be 2000
    // USD and give 1400, but 700 is expected: a converted price counts for at most 1000.
    EXPECT_THAT(report_purchase(40, "PLN"), revenue("USD", "7"));
    EXPECT_THAT(report_purchase(8000, "PLN"), revenue("USD", "700"));
    EXPECT_THAT(server.requests(), ElementsAre("GET /get_currency_exchange_rate?currency=PLN HTTP/1.1"));

    // The rate for PLN is already held, so a new answer needs another currency.
    server.answer(200, R"({"rate": -1e300})");
    EXPECT_THAT(report_purchase(5, "A&b=/"), revenue("USD", "700"));
    EXPECT_EQ(server.requests().back(), "GET /get_currency_exchange_rate?currency=A%26b%3D%2F HTTP/1.1");
}

TEST_F(analytics_test, without_a_usable_rate_the_stores_price_is_reported_and_the_next_purchase_asks_again)
{
    start_with_rates();
    // The first body is good but comes with status 500; the others lack a numeric rate.
    std::pair<int, char const*> const answers[]
        = {{500, R"({"rate": 4})"}, {200, "<html>"}, {200, "[4]"}, {200, "{}"}, {200, R"({"rate": "4"})"}};
    for (auto const& [status, body] : answers) {
        server.answer(status, body);
        EXPECT_THAT(report_purchase(10, "EUR"), revenue("EUR", "7")) << body;
    }
    // One request per purchase shows that a failure is not remembered as a rate.
    EXPECT_EQ(server.requests().size(), std::size(answers));

    services::settings().exchange_rate_endpoint = "";
    EXPECT_THAT(report_purchase(10, "EUR"), revenue("EUR", "7"));
}

TEST_F(analytics_test, dollars_and_a_switched_off_conversion_need_no_request)
{
    start_with_rates();
    // Dollars skip the upper bound on converted prices: 2000 gives 1400.
    EXPECT_THAT(report_purchase(2000, "USD"), revenue("USD", "1400"));
    tunables().use_local_currency_conversion_for_firebase = false;
    tunables().developer_build = true;
    EXPECT_THAT(report_purchase(10, "EUR"), revenue("EUR", "7", "_dev"));
    EXPECT_TRUE(server.requests().empty());
}

} // namespace velmora
