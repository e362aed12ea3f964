/*
 * Redraws the power-crystal upgrade row from the model, with the next step and its price or, once
 * all disasters are fully upgraded, the notice that the maximum is reached.
 */
#include "screens/meta/power_crystals_upgrade_item_controller.h"

#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"

namespace velmora {

namespace {

constexpr double step_count = 3;

} // namespace

void power_crystals_upgrade_item_controller::refresh()
{
    using localization::localize;
    auto const& model = live::model();
    bool const is_done = model.is_all_disasters_fully_upgraded_with_crystals();
    auto const price = model.get_price_of_power_crystal_upgrade();

    // One upgrade fills a third of the bar, three fill it.
    m_progress.set_fill(static_cast<double>(live::world().power_crystal_upgrades) / step_count);
    m_current_multiplier.set("x" + to_text(model.get_power_crystals_upgrade_multiplier(false)));
    // The two info texts exclude each other. The one not in use is set to an empty string, so
    // nothing from an earlier refresh remains.
    m_next_upgrade_info.set(is_done
            ? ""
            : format_text(localize("UPGRADES_NEXT_X"), model.get_next_power_crystals_upgrade_multiplier(false)));
    m_next_upgrade_info_2.set(is_done ? localize("UPGRADES_CRYSTALS_MAX") : "");
    m_pc_price.set(is_done ? "" : to_text(price));
    m_use_pc_button.set_active(!is_done);
    m_use_pc_button.set_bool("affordable", price <= live::common().power_crystals);
}

} // namespace velmora
