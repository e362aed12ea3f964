#pragma once

#include "account/connect_account_controller.h"
#include "app/application.h"
#include "app/cloud_backend.h"
#include "engine/preferences.h"
#include "model/config.h"
#include "model/save/save_data.h"
#include "online/cloud_document_data.h"
#include "screens/main/disasters_controller.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>

namespace velmora {

// One player's phones, which share their services. Each save is known by its power crystals.
class account_fixture : public game_test {
protected:
    static constexpr int first_save = 111;
    static constexpr int second_save = 222;
    static constexpr auto error_line = "connect_account_controller/m_error_text";
    static constexpr auto conflict = "choose_cloud_save_data_source_controller";

    account_fixture()
    {
        options.game.services = folder.path() + "/services";
        set_remote("use_connect_account", "true");
    }

    void start_phone(int power_crystals)
    {
        set_save(R"({"system": {"policy_accepted": true}, "common": {"tutorial": false}})");
        reopen_phone(power_crystals);
        data().common.power_crystals = power_crystals;
    }

    // Launches a phone that was started before, on what it stored.
    void reopen_phone(int first_power_crystals)
    {
        options.game.engine.profile = folder.path() + "/phone_" + std::to_string(first_power_crystals);
        start();
        play("wait 1");
    }

    void start_connected_phone()
    {
        start_phone(first_save);
        sign_in_with_google();
        ASSERT_EQ(cloud_save(), first_save);
    }

    // Leaves a cloud copy from the first phone, and the second one running.
    void start_second_phone()
    {
        start_connected_phone();
        quit();
        start_phone(second_save);
    }

    template <typename Popup>
    void open(engine::lazy<Popup> const& popup)
    {
        routine_runner::execute(popup->show_and_wait());
        play("wait 1");
    }

    // Taps, and waits for the answer of the services and the end of the animations.
    void press(std::string const& path) { play("tap " + path + "\nwait 1"); }
    bool sees(std::string const& path) { return player().visible(path); }

    void sign_in_with_google()
    {
        open(screens().m_connect_account_controller);
        press("m_connect_google_button");
        if (sees("account_chooser"))
            press("account_chooser/account_row[0]");
        play("wait 1");
    }

    void keep_local_save()
    {
        press("m_use_local_button");
        press("choose_local_data_controller/m_use_button");
    }

    void let_periodic_upload_run() { player().wait(static_cast<double>(tunables().cloud_save_cooldown_s) + 2); }

    // The last account that was signed in, so that its copy can be looked at after a sign-out too.
    services::document_path cloud_path()
    {
        if (cloud_backend::is_singed_in_and_not_anonymous())
            m_account_id = cloud_backend::get_user_id();
        return {"users", m_account_id};
    }

    // Empty without a cloud copy.
    std::optional<int> cloud_save()
    {
        auto const copy = local().documents().peek(cloud_path());
        return copy ? std::optional(cloud_document_data::from_json(*copy).meta_data.power_crystals) : std::nullopt;
    }
    int cloud_mind_crystals()
    {
        return cloud_document_data::from_json(local().documents().peek(cloud_path()).value()).meta_data.mind_crystals;
    }

    void edit_cloud_copy(std::function<void(cloud_document_data&)> const& edit)
    {
        auto copy = cloud_document_data::from_json(local().documents().peek(cloud_path()).value());
        edit(copy);
        local().documents().put(cloud_path(), copy.to_json());
    }

    static int stored_save()
    {
        return nlohmann::ordered_json::parse(engine::preferences::get(save_data::key_name))["common"]["power_crystals"];
    }

    static bool is_enabled() { return data().cloud_save_data.enabled; }
    static disasters_controller& screens() { return *disasters_controller::instance.get(); }

private:
    std::string m_account_id;
};

// Runs a test once for each backend operation that it names.
class backend_step_fixture : public account_fixture, public testing::WithParamInterface<std::string> {};

} // namespace velmora
