/*
 * Offers the ways to travel and hands the chosen one to the caller's callback. Each final choice
 * goes through choose, which records it and closes the popup, while the crystal balance is
 * refreshed every frame.
 */
#include "screens/main/using_time_stone_controller.h"

#include "app/shop_access.h"
#include "common/text_format.h"
#include "model/live.h"
#include "screens/main/disasters_controller.h"

namespace velmora {

routine using_time_stone_controller::show_and_wait(
    double energy, std::int64_t crystals_to_keep_progress, std::function<void(result_type)> on_result)
{
    begin_showing();
    // Clears the choice of the last showing, so a popup that ends without a new one reports none.
    m_choice = result_type::none;
    bind_guarded(m_close_button, [this] { choose(result_type::close); });
    bind_backdrop([this] { choose(result_type::close); });
    bind_guarded(m_use_crystals_button, [&] { start_routine(ask_to_keep_progress(crystals_to_keep_progress)); });
    bind_guarded(m_shop_button, [] { shop_access::get().open_crystal_shop(); });
    bind_guarded(m_use_button, [this] { choose(result_type::use); });

    m_crystals_to_use.set(to_text(crystals_to_keep_progress));
    m_dark_energy_result->set_big_number(energy);
    m_dark_energy_result2->set_big_number(energy);
    update();
    co_await open_and_wait([&] { on_result(m_choice); });
}

void using_time_stone_controller::update() const
{
    m_your_crystals.set(to_text(live::common().crystals));
}

void using_time_stone_controller::choose(result_type choice)
{
    // Recorded before closing, because the callback given to open_and_wait reads m_choice.
    m_choice = choice;
    close();
}

routine using_time_stone_controller::ask_to_keep_progress(std::int64_t price)
{
    // Neither the shop nor a declined prompt makes a choice, so the popup stays open for another
    // try.
    if (live::common().crystals < price)
        shop_access::get().open_crystal_shop();
    else if (co_await disasters_controller::instance->show_prompt_spending_mind_crystals_and_wait(price))
        choose(result_type::use_and_keep_progress);
}

} // namespace velmora
