/*
 * Gives service tests local services that can be stopped and started again over one folder, so
 * what one launch stored is there for the next. Answers arrive as the runtime steps, so tests use
 * wait_for or run the runtime before they read a future.
 */
#pragma once

#include "engine/runtime.h"
#include "services/local/local_services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

// Sheets that a test answers in the player's place.
struct scripted_sheets : services::sheets {
    // Puts a fresh, unanswered future in the member and returns it, so a test completes the latest
    // request through that member.
    engine::future<bool> play_ad(services::ad_kind) override { return ad = {}; }
    void show_ad_status(bool, bool) override {}
    engine::future<bool> confirm_purchase(std::string const&, std::string const&) override { return purchase = {}; }
    void tell_purchase_failed() override { ++failures_told; }
    engine::future<std::optional<services::device_account>> choose_account(
        std::vector<services::device_account> accounts) override
    {
        engine::future<std::optional<services::device_account>> choice;
        // Picks the first account without a test's help; the list must not be empty, as front()
        // needs an element.
        choice.complete_later(accounts.front());
        return choice;
    }

    engine::future<bool> ad;
    engine::future<bool> purchase;
    int failures_told = 0;
};

// A stepped engine with the local services in a folder of their own.
class services_fixture : public testing::Test {
protected:
    services_fixture() { launch(); }

    // Starts the services anew, as the next launch on that device does.
    void launch(std::string device = "", services::local_remote_config::texts overrides = {},
        std::vector<std::string> former_names = {})
    {
        local.reset();
        local.emplace(services::local_services::options{
            folder, std::move(overrides), std::move(device), sheets, std::move(former_names)});
    }

    // Steps for at most 600 frames and then reads the value regardless, so the request has to be
    // answered within that span.
    template <typename T>
    T wait_for(engine::future<T> const& pending)
    {
        for (int frame = 0; frame < 600 && !pending.ready(); ++frame)
            runtime.step();
        return pending.value();
    }

    std::string choose_account()
    {
        local->sign_in().start("client");
        runtime.run_for(0.1);
        return local->sign_in().poll().token;
    }

    services::user sign_in()
    {
        return wait_for(local->auth().sign_in_with_credential({services::google_provider_id, choose_account()}))
            .value();
    }

    // Order matters here: members are destroyed in reverse, so the services go before the sheets,
    // folder and runtime they were started with.
    engine::runtime runtime;
    temporary_folder const scratch;
    std::string const folder = scratch.path();
    std::shared_ptr<scripted_sheets> sheets = std::make_shared<scripted_sheets>();
    std::optional<services::local_services> local;
};
