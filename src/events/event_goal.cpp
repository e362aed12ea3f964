/*
 * Turns one goal into a description, a progress share, a progress text and a finished flag. The
 * last three rest on measure, which takes its value either from the live universe or from the
 * counters that the goal gathers itself. Where measure gives nothing, enter_event counts as
 * complete and the other goals as not begun. Nothing is cached, so the answers for a live value
 * can go down again when the universe changes.
 */
#include "events/event_goal.h"

#include "common/helpers.h"
#include "common/localization.h"
#include "common/math.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

using type = event_goal::type;

// What is compared with the target, or nothing for a goal that cannot be measured.
std::optional<double> measure(const event_goal& goal)
{
    // The default branch covers none, enter_event, business_earn and count, so callers must handle
    // an empty result.
    switch (goal.m_type) {
    case type::money_in_business:
        return live::world().energy;
    case type::reach_level_in_business:
        // The index is checked before the lookup; a goal for a disaster that this universe lacks
        // is unmeasurable and so never finishes here.
        return goal.has_disaster() ? std::optional<double>(live::disaster(goal.m_business_index).level) : std::nullopt;
    case type::money_spend:
        return goal.m_money_spend;
    case type::money_upgrades_have:
        return static_cast<double>(live::world().actived_upgrades.size());
    case type::investors_have:
        return live::world().dark_energy;
    case type::watch_ad:
        return goal.is_watched_ads;
    case type::claim_money:
        return goal.m_money_earn;
    case type::investors_earn:
        return goal.m_investors_earn;
    default:
        return std::nullopt;
    }
}

// These measure the universe itself, and so start from what it held and stop at the target. The others count from 0,
// and their share may pass 1.
bool starts_from_initial_value(type kind)
{
    return kind == type::money_in_business || kind == type::reach_level_in_business || kind == type::money_upgrades_have
        || kind == type::investors_have;
}

} // namespace

bool event_goal::has_disaster() const
{
    // std::ssize is signed, so a negative index is compared as it is. With 3 disasters, 0 to 2
    // pass.
    return m_business_index >= 0 && m_business_index < std::ssize(live::model().disaster_records());
}

std::string event_goal::get_desc() const
{
    using localization::localize;
    switch (m_type) {
    case type::enter_event:
        return localize("ENTER_EVENT");
    case type::money_in_business:
        return localize("ACCUMULATE_CURRENCIES");
    case type::reach_level_in_business:
        // Without the disaster only the first word is shown, and no record is looked up.
        return localize("OWN") + " "
            + (has_disaster() ? localize(live::model().m_disasters[m_business_index].localization_id) : "");
    case type::money_spend:
        return localize("SPEND_MONEY_IN_EVENT");
    case type::money_upgrades_have:
        return localize("MONEY_UPGRADE_HAVE_IN_EVENT");
    case type::investors_have:
        return localize("INVESTORS_HAVE_IN_EVENT");
    case type::watch_ad:
        return localize("WATCH_ADD_IN_EVENT");
    case type::claim_money:
        return localize("MONEY_CLAIM");
    case type::investors_earn:
        return localize("HAVE_INVESTORS");
    case type::business_earn:
        return "business_earn";
    case type::none:
        return "none";
    case type::count:
        return "count";
    }
    // Reached only when m_type holds a number outside the enumeration, since the switch names each
    // enumerator.
    return to_text(static_cast<int>(m_type));
}

float event_goal::get_progress_value() const
{
    const auto value = measure(*this);
    if (!value)
        return m_type == type::enter_event ? 1 : 0;
    // A counter of 150 against a target of 100 gives 1.5. A target of zero or less counts as
    // reached, which also avoids dividing by zero.
    if (!starts_from_initial_value(m_type))
        return m_target_value <= 0 ? 1 : static_cast<float>(*value / m_target_value);
    // A target that is not above both the start and zero leaves no range to interpolate over, so
    // the bar is full. Otherwise a start of 10, a target of 30 and a value of 20 give 0.5.
    if (m_target_value <= std::max(m_init_value, 0.0))
        return 1;
    return static_cast<float>(math::linstep(m_init_value, m_target_value, *value));
}

std::string event_goal::get_progress_string() const
{
    const auto value = measure(*this);
    if (!value)
        return m_type == type::enter_event ? "1/1" : "";
    if (m_type == type::watch_ad)
        return to_text(is_watched_ads) + "/1";
    // Levels and upgrades are small counts and are printed plainly; the remaining amounts go
    // through the helper that formats large numbers.
    if (m_type == type::reach_level_in_business || m_type == type::money_upgrades_have)
        return to_text(*value) + "/" + to_text(m_target_value);
    return helpers::get_number_and_name_as_string(*value) + "/"
        + helpers::get_number_and_name_as_string(m_target_value);
}

bool event_goal::is_finished() const
{
    const auto value = measure(*this);
    if (!value)
        return m_type == type::enter_event;
    // One watched ad is enough, whatever m_target_value holds. For the rest, reaching the target
    // exactly is enough.
    return m_type == type::watch_ad ? *value > 0 : *value >= m_target_value;
}

std::int64_t event_goal::special_time_left() const
{
    // Negative once the end has passed; is_special_expired already counts zero as expired.
    return m_end_time - live::now();
}

} // namespace velmora
