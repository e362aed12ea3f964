/*
 * Builds the sentences that describe milestones, out of localized pieces and coloured reward
 * texts. Both descriptions share describe_multiplier, while the shared milestone first collects
 * its rewards in one string and joins crystals to it with append_crystals. That second text
 * depends on the live world, so the same milestone can read differently later.
 */
#include "milestones_statistics/milestone_texts.h"

#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"

namespace velmora {

namespace {

using localization::localize;

constexpr std::string_view multiplier_color = "#0099CCFF";
constexpr std::string_view power_crystals_color = "#00AAFFFF";
constexpr std::string_view mind_crystals_color = "#FFAA00FF";

// A reward that is only crystals carries a multiplier of 1.
constexpr double negligible_multiplier = 1.01;

std::string colored(std::string_view color, std::string const& text)
{
    return format_text(R"(<color="{0}">{1}</color>)", color, text);
}

std::string describe_multiplier(logic::multiplier_type type, double multiplier)
{
    auto const kind = localize(type == logic::multiplier_type::speed ? "SPEED" : "POWER");
    return colored(multiplier_color, kind + " x" + to_text(multiplier));
}

// An empty rewards string means that nothing precedes, so no "AND" is put in front. A multiplier
// followed by 10 power and 5 mind crystals gets two of them; 10 power crystals alone get none.
void append_crystals(std::string& rewards, int count, std::string_view color, std::string_view name_key)
{
    if (count == 0)
        return;
    if (!rewards.empty())
        rewards += " " + localize("AND") + " ";
    rewards += colored(color, to_text(count) + " " + localize(name_key));
}

} // namespace

std::string get_current_disaster_milestone_description(logic::level_t const& milestone)
{
    auto const& affected = live::model().m_disasters.at(milestone.m_affected_disaster_index);
    return format_text("{0} {1} {2} {3}", format_text(localize("ACHIEVEMENTS_REACH_X"), milestone.m_level),
        describe_multiplier(milestone.m_multiplier_type, milestone.m_multiplier), localize("FOR"),
        localize(affected.localization_id));
}

std::string get_current_group_milestone_description(logic::all_levels_reward const& milestone)
{
    std::string rewards;
    if (milestone.m_multiplier > negligible_multiplier)
        rewards = describe_multiplier(milestone.m_multiplier_type, milestone.m_multiplier) + " "
            + localize("FOR_ALL_DISASTERS");

    // With 100 as the highest level paid, milestones up to 100 leave their crystals out and 150
    // still names them. A paid milestone without a multiplier yields an empty string.
    if (live::world().max_reward_level_reached < milestone.m_level) {
        append_crystals(rewards, milestone.m_power_crystals, power_crystals_color, "POWER_CRYSTALS");
        append_crystals(rewards, milestone.m_mind_crystals, mind_crystals_color, "MIND_CRYSTALS");
    } else if (rewards.empty()) {
        return {};
    }
    return format_text(localize("ACHIEVEMENTS_REACH_LEVEL_ALL"), milestone.m_level) + " " + rewards;
}

std::string get_progress_text(std::ptrdiff_t reached, std::ptrdiff_t total)
{
    return format_text("{0}/{1}", reached, total);
}

} // namespace velmora
