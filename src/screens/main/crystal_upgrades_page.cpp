/*
 * Shows one of two kinds of crystal upgrade, chosen on each frame by whether all disasters have
 * used a reality crystal. The rows for reality crystals are made the first time they are needed
 * and are hidden one by one as their disasters get the upgrade. Both purchases check the balance
 * first, then let the model decide, and only after its consent log the event and save.
 */
#include "screens/main/crystal_upgrades_page.h"

#include "app/analytics.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/energy_concentrator_controller.h"
#include "screens/main/purchase_feedback.h"
#include "screens/meta/power_crystals_upgrade_item_controller.h"
#include "screens/meta/reality_crystals_creator_controller.h"
#include "screens/meta/reality_crystals_upgrade_item_controller.h"
#include "ui/common_congrats.h"

namespace velmora {

crystal_upgrades_page::crystal_upgrades_page(engine::object root)
    : base_controller(std::move(root))
    , m_power_crystals_upgrade_item(child<power_crystals_upgrade_item_controller>("m_power_crystals_upgrade_item"))
{
    bind_silent(m_power_crystals_upgrade_item->m_use_pc_button, [this] { buy_power_upgrade(); });
    bind_click(child("m_get_more_power_crystals_button"),
        [] { routine_runner::execute(disasters_controller::instance->m_energy_concentrator_controller->show()); });
    bind_click(child("m_get_more_reality_crystals_button"),
        [] { routine_runner::execute(disasters_controller::instance->m_reality_crystals_creator_controller->show()); });
}

// Rows are appended in index order, so a row's place in the vector is its disaster's index. The
// index is captured by value, because the loop variable is gone by the time the button is pressed.
void crystal_upgrades_page::build_crystals()
{
    for (int index = 0; index < std::ssize(live::model().disaster_records()); ++index) {
        auto const row = engine::instantiate<reality_crystals_upgrade_item_controller>(m_list.content(), index);
        bind_silent(row->m_use_rc_button, [this, index] { buy_reality_upgrade(index); });
        m_crystals_upgrade_items.push_back(row);
    }
}

void crystal_upgrades_page::update()
{
    bool const all_have_theirs = live::model().is_all_disasters_used_reality_crystal();
    m_power_crystals_upgrade_item->set_active(all_have_theirs);
    m_info_power_crystals.set_active(all_have_theirs);
    m_info_reality_crystals.set_active(!all_have_theirs);

    // The emptiness test keeps later frames from building the list twice. If all disasters already
    // have their upgrade when the page opens, no rows are made at all.
    if (!all_have_theirs && m_crystals_upgrade_items.empty())
        build_crystals();
    for (auto const& row : m_crystals_upgrade_items)
        row->set_active(live::disaster(row->m_disaster_index).crystal_upgrades_count == 0);
}

void crystal_upgrades_page::buy_reality_upgrade(int index)
{
    // The price of the first upgrade is enough here, since a row is shown only while its
    // disaster's count is 0.
    if (live::common().reality_crystals < live::tunables().crystal_upgrade_0_price)
        return common_congrats::tell("NOT_ENOUGH_RC");
    purchase_feedback::upgrade();
    if (!live::model().buy_reality_crystal_upgrade(index))
        return;
    // The count is read after the purchase, so the event carries the new one.
    analytics::log_event("crystal_upgrades_" + to_text(live::disaster(index).crystal_upgrades_count));
    live::save();
    // Hides the bought row at once instead of on the next frame.
    update();
}

void crystal_upgrades_page::buy_power_upgrade()
{
    if (live::common().power_crystals < live::model().get_price_of_power_crystal_upgrade())
        return common_congrats::tell("NOT_ENOUGH_PC");
    if (!live::model().buy_power_crystal_upgrade())
        return;
    purchase_feedback::upgrade();
    analytics::log_event("power_crystal_upgrades_" + to_text(live::world().power_crystal_upgrades));
    live::save();
}

} // namespace velmora
