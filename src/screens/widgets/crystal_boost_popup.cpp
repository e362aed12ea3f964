/*
 * Shows one boost, sells it for crystals or gives it free after a wait. Prices, hours and save
 * fields are reached through the member pointers in m_kind, so the same code serves different
 * boosts. The paid and the free path both end in grant(), which extends the boost, saves and
 * redraws.
 */
#include "screens/widgets/crystal_boost_popup.h"

#include "app/analytics.h"
#include "app/shop_access.h"
#include "common/saturating_cast.h"
#include "common/text_format.h"
#include "model/calendar.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/widgets/countdown.h"
#include "ui/common_congrats.h"

namespace velmora {

routine crystal_boost_popup::show()
{
    begin_showing();
    update();
    co_await open();
    bind_close(close_sound::none);
    bind_silent(m_use_crystals_button, [this] { routine_runner::execute(buy()); });
    bind_silent(m_free_boost_button, [this] { take_free(); });
    co_await next_frame();
}

bool crystal_boost_popup::is_running() const
{
    return live::world().*m_kind.multipliers > 1;
}

std::int64_t& crystal_boost_popup::free_time() const
{
    return live::common().*m_kind.free_time;
}

void crystal_boost_popup::update()
{
    bool const running = is_running();
    auto const hours = live::tunables().*m_kind.hours;
    auto const price = live::tunables().*m_kind.price;
    auto const lead = running ? "Use Mind Crystals to extend your time by " : m_kind.description;
    // With 1 hour the text ends in "1 hour", with 4 in "4 hours".
    m_desc.set(format_text("{0}{1} hour{2}", lead, hours, hours > 1 ? "s" : ""));
    m_desc2.set(running ? m_kind.effect_running : m_kind.effect_offered);
    m_timer.set_active(running);
    m_timer.set("Boost time remaining " + time_until(live::world().*m_kind.end_time));
    m_crystals_price.set(to_text(price));
    m_use_crystals_button.set_bool("affordable", live::common().crystals >= price);

    // The comparison is strict: at the very second stored in free_time() the button still waits. A
    // stored 0 counts as free.
    bool const is_free = free_time() < live::now();
    m_free_boost_button.set_interactable(is_free);
    m_free_remaining.set(is_free ? "Free" : "Free in " + time_until(free_time()));
}

routine crystal_boost_popup::buy()
{
    auto const price = live::tunables().*m_kind.price;
    if (live::common().crystals < price)
        close();
    // The boost is granted only once the awaited payment has reported success.
    if (co_await shop_access::get().pay_mind_crystals(price))
        grant(m_kind.paid_event);
}

void crystal_boost_popup::take_free()
{
    auto const wait_hours = live::tunables().*m_kind.free_wait_hours;
    // Set before grant(), whose save then includes the new wait. At 1,000,000 with a wait of 8
    // hours the next free moment is 1,000,000 + 28,800 = 1,028,800.
    free_time() = saturating_add(live::now(), saturating_multiply(wait_hours, calendar::seconds_per_hour));
    grant(m_kind.free_event);
}

void crystal_boost_popup::grant(std::string_view event)
{
    // Must come before update(), which reads the multiplier and end time again.
    m_kind.extend(live::model());
    routine_runner::execute(common_congrats::show_shared(time_added_message));
    live::save();
    update();
    analytics::log_event(std::string(event));
}

} // namespace velmora
