#include "screens/widgets/crystal_boost_popup.h"

#include "app/analytics.h"
#include "app/shop_access.h"
#include "common/saturating_cast.h"
#include "common/text_format.h"
#include "model/calendar.h"
#include "model/live.h"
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

void crystal_boost_popup::update()
{
    auto const boost = current_offer();
    auto const lead = boost.is_running ? "Use Mind Crystals to extend your time by " : boost.description;
    m_desc.set(format_text("{0}{1} hour{2}", lead, boost.hours, boost.hours > 1 ? "s" : ""));
    m_desc2.set(boost.is_running ? boost.effect_running : boost.effect_offered);
    m_timer.set_active(boost.is_running);
    m_timer.set("Boost time remaining " + time_until(boost.end_time));
    m_crystals_price.set(to_text(boost.price));
    m_use_crystals_button.set_bool("affordable", live::common().crystals >= boost.price);

    bool const is_free = free_time() < live::now();
    m_free_boost_button.set_interactable(is_free);
    m_free_remaining.set(is_free ? "Free" : "Free in " + time_until(free_time()));
}

routine crystal_boost_popup::buy()
{
    auto const boost = current_offer();
    if (live::common().crystals < boost.price)
        close();
    if (co_await shop_access::get().pay_mind_crystals(boost.price))
        grant(boost.paid_event);
}

void crystal_boost_popup::take_free()
{
    auto const boost = current_offer();
    free_time() = saturating_add(live::now(), saturating_multiply(boost.free_wait_hours, calendar::seconds_per_hour));
    grant(boost.free_event);
}

void crystal_boost_popup::grant(std::string_view event)
{
    extend_boost();
    routine_runner::execute(common_congrats::show_shared(time_added_message));
    live::save();
    update();
    analytics::log_event(std::string(event));
}

} // namespace velmora
