/*
 * Lists the villains still for hire on two tabs and carries out a purchase. The offers are
 * computed from the live model and the hired flags each time, so a list always follows from the
 * save. A tap runs on_buy_tapped, which passes dark energy purchases through a spending check, and
 * then hire, which pays through the model, reports, saves and refreshes the list that the offer
 * came from.
 */
#include "screens/meta/managers_controller.h"

#include "app/analytics.h"
#include "app/mmp.h"
#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disaster_name.h"
#include "screens/main/purchase_feedback.h"
#include "screens/main/upgrades_controller.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using disaster_desc = world_save_data::disaster_desc;

// Index of the tab that the constructor adds first, so the order of the add_tab calls matters.
constexpr std::size_t energy_tab = 0;

// The list is taken by value, so the model keeps its villains; the pointer to member selects which
// hired flag counts.
std::vector<logic::villain> not_hired(std::vector<logic::villain> villains, bool disaster_desc::* is_hired)
{
    std::erase_if(villains, [&](auto const& villain) { return live::disaster(villain.disaster_id).*is_hired; });
    return villains;
}

} // namespace

managers_controller::managers_controller(engine::object root)
    : offers_window(std::move(root))
{
    add_tab("m_tab_button_energy_villains", "villains_energy");
    add_tab("m_tab_button_dark_energy_villains", "villains_dark_energy");
}

routine managers_controller::show()
{
    begin_showing_tab(energy_tab);
    m_energy_list->set_offers(energy_offers());
    m_dark_energy_list->set_offers(dark_energy_offers());
    find_first_manager_button();
    co_await open();
}

std::vector<managers_controller::offer> managers_controller::energy_offers()
{
    auto const& model = live::model();
    std::vector<offer> offers;
    for (auto const& candidate : not_hired(model.m_villains, &disaster_desc::has_manager))
        offers.push_back(make_offer(candidate, role::regular, "MANAGER_RULES"));
    // Universe 0 uses the 99 text, the others the 25 text.
    auto const discount = live::common().world_index == 0 ? "MANAGER_CHEAPER_99" : "MANAGER_CHEAPER_25";
    for (auto const& candidate : not_hired(model.m_mega_discount_villains, &disaster_desc::has_cheaper_manager))
        offers.push_back(make_offer(candidate, role::mega_discount, discount));
    return offers;
}

std::vector<managers_controller::offer> managers_controller::dark_energy_offers()
{
    auto const& model = live::model();
    std::vector<offer> offers;
    for (auto const& candidate : not_hired(model.m_small_discount_villains, &disaster_desc::has_small_cheaper_manager))
        offers.push_back(make_offer(candidate, role::small_discount, "MANAGER_CHEAPER_10"));
    if (!live::world().fast_upgrade)
        offers.push_back(make_offer(model.m_fast_activate_villain, role::fast_activate, "MANAGER_FA"));
    return offers;
}

managers_controller::offer managers_controller::make_offer(
    villain const& candidate, role job, std::string_view description_key)
{
    auto description = localization::localize(description_key);
    // The fast_activate text is not tied to a disaster, so it is used unformatted.
    if (job != role::fast_activate)
        description = format_text(description, disaster_name(candidate.disaster_id));
    // The buy handler copies the candidate, so it does not depend on the list that the offer was
    // made from.
    return {.name = localization::localize(candidate.localization_id),
        .description = std::move(description),
        .icon = candidate.icon,
        .price = candidate.price,
        .buy = [this, candidate, job] { on_buy_tapped(candidate, job); }};
}

// The regular villains head the energy list.
void managers_controller::find_first_manager_button()
{
    auto const listed = not_hired(live::model().m_villains, &disaster_desc::has_manager);
    // Looks for the villain of disaster 0. With disasters 0, 1 and 2 listed in that order it
    // stands at row 0; once it is hired nothing is found and the stored button becomes empty.
    auto const first = std::ranges::find(listed, 0, &villain::disaster_id);
    m_first_manager_button
        = first == listed.end() ? engine::button() : m_energy_list->buy_button(first - listed.begin());
}

void managers_controller::on_buy_tapped(villain const& candidate, role job)
{
    purchase_feedback::villain();
    if (!is_paid_in_dark_energy(job))
        return hire(candidate, job);
    // Here hire runs only from the callback, whereas an energy offer is hired at once.
    upgrades_controller::call_or_ask_to_spend_dark_energy(
        candidate.price, true, guard([this, candidate, job] { hire(candidate, job); }));
}

void managers_controller::hire(villain const& candidate, role job)
{
    // When payment fails, nothing is reported, saved or refreshed.
    if (!pay_for(candidate, job))
        return;
    // The role is tested first, so a discount hire does not set the flag. The exchange returns the
    // old value: false on the first regular hire, which logs the event, and true from then on.
    if (job == role::regular && !std::exchange(live::common().first_ever_manager_bought, true))
        analytics::log_event("first_every_manager_bought");
    mmp::try_fire_one_time_event(live::common().world_index, candidate.localization_id);
    live::save();

    if (is_paid_in_dark_energy(job))
        m_dark_energy_list->set_remaining_offers(dark_energy_offers());
    else
        m_energy_list->set_remaining_offers(energy_offers());
    // The purchase may have removed or moved the row, so the stored button is looked up again.
    find_first_manager_button();
}

bool managers_controller::pay_for(villain const& candidate, role job)
{
    auto& model = live::model();
    switch (job) {
    case role::regular:
        return model.hire_villain(candidate);
    case role::mega_discount:
        return model.hire_mega_discount_villain(candidate);
    case role::small_discount:
        return model.hire_small_discount_villain(candidate);
    case role::fast_activate:
        return model.hire_fast_activate_villain();
    }
    return false;
}

} // namespace velmora
