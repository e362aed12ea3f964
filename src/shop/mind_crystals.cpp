/*
 * Charges prices against the shared crystal balance, checking it both before and after the player
 * is asked.
 */
#include "shop/mind_crystals.h"

#include "model/live.h"
#include "shop/shop_controller.h"
#include "ui/screen_directory.h"

namespace velmora::mind_crystals {

void open_shop()
{
    routine_runner::execute(screen_directory::instance->m_shop_controller->show());
}

task<bool> pay(std::int64_t price)
{
    if (live::common().crystals < price) {
        open_shop();
        co_return false;
    }
    bool const agreed = co_await screen_directory::instance->show_prompt_spending_mind_crystals_and_wait(price);
    // Another purchase may have been paid while the prompt was open.
    if (!agreed || live::common().crystals < price)
        co_return false;
    // No wait lies between the last check and this line, so the balance that was checked is the
    // one reduced.
    live::common().crystals -= price;
    co_return true;
}

} // namespace velmora::mind_crystals
