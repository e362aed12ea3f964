#pragma once

#include "common/helpers_scene.h"
#include "ui/centre_popup.h"

#include <map>
#include <string>

namespace velmora {

// The developer's panel, whose rows change the save document directly. Only a developer build's settings lead to it.
class cheats_controller : public centre_popup {
public:
    // A bag of named values for a request that a row may send; no row sends one.
    struct request_data {
        std::map<std::string, std::string> data;
    };

    static constexpr std::string_view layout = "screens/meta/cheats_controller";
    using centre_popup::centre_popup;

    routine show_and_wait();

    // Waits for a sign-in that is under way and hands its token to the backend. Throws when the sign-in has failed.
    static task<bool> wait_google_auth_and_perform_cloud_auth_async();

private:
    using text_source = std::function<std::string()>;

    void add_multiplier_rows();
    void add_switch_rows();
    void add_currency_rows();

    void add_text(text_source get_text_func);
    void add_tiny_text(text_source get_text_func);
    void add_button(text_source get_text_func, action on_click);
    void add_empty_space();
    // A button that saves after its change.
    void add_change(text_source get_text_func, action change);
    // A button that asks for a whole number first.
    void add_question(std::string label, std::string title, std::function<void(std::int32_t)> change);
    engine::object add_row(std::string_view row_layout);
    routine text_updat_impl(engine::text text, text_source get_text_func);

    engine::scroll_view m_rows = child("m_rows");
    helpers::game_object_list m_game_object_list;
    engine::lazy<class cheats_input_field_controller> m_cheats_input_field_controller{root().parent()};
};

} // namespace velmora
