/*
 * Asks whether the player wants the bonus, and reports one of four answers. show fills the popup
 * and binds the buttons, while ask wraps it for callers that would rather await the answer than
 * pass a callback. update runs on each frame, so the popup follows the pass and the supply of ads
 * while it is open.
 */
#include "shop/watch_before_dark_energy_controller.h"

#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "shop/ads.h"

#include <optional>

namespace velmora {

namespace {

bool has_pass()
{
    return live::model().is_no_ads_pass_active();
}

} // namespace

routine watch_before_dark_energy_controller::show(double energy, result_action on_result)
{
    using choice = enum_result_value;

    begin_showing();
    m_available_ads.set(
        format_text(localization::localize("AVAILABLE_FOR_TODAY_X"), live::common().reset_ads_available));
    bind_choice(m_close_button, on_result, [] { return choice::close; });
    bind_choice(m_skip_button, on_result, [] { return choice::skip; });
    // The pass is checked at the press, not at the binding, so one that starts or ends while the
    // popup is open still decides the answer.
    bind_choice(m_watch_button, on_result, [] { return has_pass() ? choice::use_no_ads : choice::watch_ad; });

    m_dark_energy_result->set_big_number(energy);
    m_dark_energy_result2->set_big_number(energy);
    // Both displays hold the value, but the number format lets only one of them show.
    m_dark_energy_result->set_active(!live::tunables().use_new_numbers_format);
    m_dark_energy_result2->set_active(live::tunables().use_new_numbers_format);
    // Sets the parts that depend on the pass before the popup starts to appear.
    update();
    co_await open();
}

task<watch_before_dark_energy_controller::enum_result_value> watch_before_dark_energy_controller::ask(double energy)
{
    std::optional<enum_result_value> answer;
    // The callback writes to a local of this routine, which the popup may outlive, so it is
    // guarded by caller. Declared after answer, caller is destroyed before it.
    engine::owner const caller;
    co_await show(energy, caller.guard([&answer](enum_result_value choice) { answer = choice; }));
    // A press during the opening may have answered already; otherwise this waits for one.
    co_await wait_until([&answer] { return answer.has_value(); });
    co_return *answer;
}

// Closing drops the bindings, so a second press cannot report again.
void watch_before_dark_energy_controller::bind_choice(
    engine::button const& button, result_action on_result, enum_result_value (*choice)())
{
    bind_click(button, [this, on_result = std::move(on_result), choice] {
        on_result(choice());
        close();
    });
}

void watch_before_dark_energy_controller::update()
{
    bool const pass = has_pass();
    m_lable_text.set(localization::localize(pass ? "GET_30P_ADDIT_NOADS" : "GET_30P_ADDIT"));
    m_skip_button.set_active(!pass);
    m_available_ads.set_active(!pass);
    m_watch_button_text.set(localization::localize(pass ? "OK" : "WATCH"));
    // With a pass no ad is needed, so the button works even when none is available.
    m_watch_button.set_interactable(pass || ads::instance().is_rewarded_ads_available());
    root().set_bool("hasPass", pass);
}

} // namespace velmora
