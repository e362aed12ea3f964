/*
 * Announces a finished universe and runs the reset behind a yes/no question. show_and_wait opens
 * the popup, its reset button pauses itself and asks, and the answer either closes the popup or
 * starts the button again. The question can also be asked without the popup through the static
 * ask_and_reset_game, whose callbacks are optional.
 */
#include "screens/main/game_over_controller.h"

#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disasters_controller.h"
#include "ui/sounder2.h"
#include "ui/yes_no_dialog.h"

namespace velmora {

namespace {

std::string reset_question()
{
    std::string warning = "This action resets your progress in this Universe but remains all kind of crystals, "
                          "Permanent Multiplier, upgrades with crystals and Warps. Do you want to reset?";
    // With the new reset way, a universe that has already given its bonus gets the warning alone,
    // with no promise of crystals.
    if (live::tunables().use_new_world_reset_way && live::world().game_over_bonus_given)
        return warning;
    return format_text("Reset Game and get {0} Mind Crystals. ", live::model().get_game_over_crystals()) + warning;
}

} // namespace

void game_over_controller::ask_and_reset_game(action on_reset, action on_not_reset)
{
    routine_runner::execute(ask_and_reset_game_impl(std::move(on_reset), std::move(on_not_reset)));
}

routine game_over_controller::ask_and_reset_game_impl(action on_reset, action on_not_reset)
{
    auto const& dialog = disasters_controller::instance->m_yes_no_dialog;
    // The callback may hold both actions by reference because they live in this routine's frame,
    // which stays while the dialog is awaited.
    co_await dialog->show_and_wait(reset_question(), [&](yes_no_dialog::result_type answer) {
        bool const agreed = answer == yes_no_dialog::result_type::yes;
        if (auto const& notify = agreed ? on_reset : on_not_reset)
            notify();
        if (agreed)
            live::model().reset_from_settings(true);
    });
}

routine game_over_controller::show_and_wait()
{
    begin_showing();
    // Drops bindings left from an earlier showing, so that one press asks once.
    m_button_subscriptions.cancel();
    bind_close();
    button_extensions::on_click(m_reset_button, m_button_subscriptions, [this] { on_reset_button(); });

    m_final_text.set(
        format_text("You reached the maximum energy levels for all disasters! There is no chance for {0} to survive!",
            localization::localize("WORLD_NAME_" + to_text(live::common().world_index))));
    m_crystal_reward.set(to_text(live::model().get_game_over_crystals()));
    co_await open_and_wait([this] { m_button_subscriptions.cancel(); });
}

void game_over_controller::on_reset_button()
{
    // Pausing keeps a second press from opening another question. Only a refusal starts the button
    // again.
    m_button_subscriptions.pause();
    sounder2::instance().play_button_click();
    ask_and_reset_game(guard([this] { close(); }), guard([this] { m_button_subscriptions.start(); }));
}

} // namespace velmora
