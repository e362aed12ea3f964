/*
 * Rebuilds a scrolling list of rows on every show; a row with text gets a function that supplies
 * it. These functions are polled once a frame by text_updat_impl, so a label follows the save
 * without being told of a change. Taps go through add_button; add_change wraps it to save
 * afterwards, and add_question puts an input popup in between. Handlers that touch the save look
 * it up when they run, not when the row is built. The static sign-in routine shares no state with
 * the rows.
 */
#include "screens/meta/cheats_controller.h"

#include "app/cloud_backend.h"
#include "common/debug.h"
#include "common/helpers.h"
#include "common/saturating_cast.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "online/google_auth_bridge.h"
#include "screens/meta/cheats_input_field_controller.h"
#include "screens/meta/tutorial.h"
#include "services/ad_mediation.h"
#include "services/services.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace velmora {

namespace {

constexpr double sign_in_poll_seconds = 0.2;

// Fetched anew on each call, so no handler keeps a reference into a document that a load may
// replace.
system_save_data::cheats_t& cheats()
{
    return live::document().system.cheats;
}

// Turns a constant label into the text function that the row builders expect.
auto fixed(std::string label)
{
    return [label = std::move(label)] { return label; };
}

void set_multiplier(double value)
{
    cheats().multiplier = helpers::clamped(value);
}

// The pointer to member says which balance to change, so one helper serves several currencies. The
// sum stops at the limit of the 64-bit type instead of wrapping around.
auto add_to(std::int64_t common_save_data::* balance)
{
    return [balance](std::int32_t amount) {
        live::common().*balance = saturating_add<std::int64_t>(live::common().*balance, amount);
    };
}

// Blanks around the number and a plus sign are allowed.
std::optional<std::int32_t> parse_whole_number(std::string_view text)
{
    // For blanks only, the search gives npos; the min caps it at the length, which leaves an empty
    // view.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    // from_chars accepts a minus sign but no plus, so the plus is dropped here. The text +12
    // becomes 12, while +-5 keeps its plus and fails to parse.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    std::int32_t number = 0;
    auto const [stop, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be consumed: 12a stops at the letter and gives nothing, as does a number
    // beyond 32 bits.
    return error == std::errc() && stop == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

routine cheats_controller::show_and_wait()
{
    begin_showing();
    // The label routines write to the rows, so they are stopped before the rows are deleted.
    stop_routines();
    m_game_object_list.delete_objects_and_clear();
    bind_close();

    // The labels are kept current by routines that need an active panel.
    set_active(true);
    add_multiplier_rows();
    add_empty_space();
    add_switch_rows();
    add_empty_space();
    add_currency_rows();
    add_button(fixed("Dev test"), [] {});
    m_rows.scroll_to_top();
    co_await open_and_wait();
}

void cheats_controller::add_multiplier_rows()
{
    add_text([] {
        return "Global profit multiplier: " + helpers::get_number_and_name_as_string(cheats().multiplier, true);
    });
    add_change(fixed("Increase X10 Global multiplier"), [] { set_multiplier(cheats().multiplier * 10); });
    add_change(fixed("Increase X(10^10) Global multiplier"), [] { set_multiplier(cheats().multiplier * 1e10); });
    add_change(fixed("Decrease X10 Global multiplier"), [] { set_multiplier(cheats().multiplier / 10); });
    add_change(fixed("Reset Global multiplier"), [] { set_multiplier(1); });
}

void cheats_controller::add_switch_rows()
{
    auto const add_switch = [this](char const* name, bool system_save_data::cheats_t::* flag) {
        add_change([=] { return format_text("{0} (now is {1})", name, cheats().*flag); },
            [=] { cheats().*flag = !(cheats().*flag); });
    };
    add_change(fixed("Skip base tutorial"), [] {
        if (tutorial::instance)
            tutorial::instance->stop();
    });
    add_switch("Block ads availability", &system_save_data::cheats_t::blocked_ads);
    add_switch("Using local time", &system_save_data::cheats_t::use_local_time);
    add_button(fixed("Reset progress in this world"), [] { live::model().on_reset_on_stuck(); });
    add_change(fixed("Clear purchases"), [] { live::common().purchases.clear(); });
    add_change(fixed("Add session"), [] { add_to (&common_save_data::sessions_count)(1); });
    add_button(fixed("Ad mediation debugger"), [] { services::get().ads().show_debugger(); });
}

void cheats_controller::add_currency_rows()
{
    add_text(fixed("CURRENCIES"));
    add_question("Add Energy...", "Number of zeros (10^N)", [](std::int32_t zeros) {
        // An answer of 3 adds 1000; an exponent too large for a double gives infinity, which then
        // goes through the clamp.
        live::world().energy = helpers::clamped(live::world().energy + std::pow(10.0, zeros));
    });
    add_question("Add Mind Crystals...", "Mind Crystals", add_to(&common_save_data::crystals));
    add_question("Add Power Crystals...", "Power Crystals", add_to(&common_save_data::power_crystals));
    add_question("Add Reality Crystals...", "Reality Crystals", add_to(&common_save_data::reality_crystals));
    add_change(fixed("Reset all currencies"), [this] {
        m_subscriptions.pause_for_seconds(double_tap_seconds);
        auto& common = live::common();
        live::world().energy = 0;
        common.crystals = common.power_crystals = common.reality_crystals = 0;
    });
}

void cheats_controller::add_text(text_source get_text_func)
{
    start_routine(text_updat_impl(add_row("screens/meta/cheats_text"), std::move(get_text_func)));
}

void cheats_controller::add_tiny_text(text_source get_text_func)
{
    start_routine(text_updat_impl(add_row("screens/meta/cheats_tiny_text"), std::move(get_text_func)));
}

void cheats_controller::add_button(text_source get_text_func, action on_click)
{
    auto const row = add_row("screens/meta/cheats_button");
    start_routine(text_updat_impl(row, std::move(get_text_func)));
    bind_silent(row, std::move(on_click));
}

void cheats_controller::add_empty_space()
{
    add_row("screens/meta/cheats_empty_space");
}

void cheats_controller::add_change(text_source get_text_func, action change)
{
    add_button(std::move(get_text_func), [change = std::move(change)] {
        change();
        live::save();
    });
}

void cheats_controller::add_question(std::string label, std::string title, std::function<void(std::int32_t)> change)
{
    // A dismissal answers with the empty text, which does not parse, so the change is not called,
    // though the save still runs.
    auto const on_answer = [change = std::move(change)](std::string const& answer) {
        if (auto const number = parse_whole_number(answer))
            change(*number);
        live::save();
    };
    add_button(fixed(std::move(label)), [this, title = std::move(title), on_answer] {
        // Keeps a quick second tap from asking the same question again.
        m_subscriptions.pause_for_seconds(double_tap_seconds);
        start_routine(m_cheats_input_field_controller->show_and_wait(title, on_answer));
    });
}

engine::object cheats_controller::add_row(std::string_view row_layout)
{
    auto const row = engine::instantiate(row_layout, m_rows.content());
    // Recorded so that the next show can delete the row.
    m_game_object_list.add(row);
    return row;
}

routine cheats_controller::text_updat_impl(engine::text text, text_source get_text_func)
{
    // Never ends by itself; stop_routines in show_and_wait ends it before its row is deleted.
    while (true) {
        text.set(get_text_func());
        co_await next_frame();
    }
}

task<bool> cheats_controller::wait_google_auth_and_perform_cloud_auth_async()
{
    // The wait comes before the check, so at least 0.2 seconds pass even if the sign-in has
    // already ended.
    do
        co_await wait_seconds(sign_in_poll_seconds);
    while (google_auth_bridge::is_signing_in());

    // A failed sign-in is logged and thrown, whereas a refusal by the backend comes back as false.
    if (!google_auth_bridge::is_signed_in_successfully()) {
        debug::error(google_auth_bridge::get_error());
        throw std::runtime_error("Sign-In Failure: " + google_auth_bridge::get_error());
    }
    bool const signed_in = co_await cloud_backend::sign_in_with_google_async(google_auth_bridge::get_token());
    if (signed_in)
        debug::log("Signed in to the cloud backend");
    co_return signed_in;
}

} // namespace velmora
