/*
 * Fills the row of one disaster's reality-crystal upgrade. The icon is set once on construction,
 * the texts each time the row is enabled, and the price with its affordable look on every refresh.
 */
#include "screens/meta/reality_crystals_upgrade_item_controller.h"

#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disaster_name.h"

namespace velmora {

namespace {

// The effect without its decimals.
constexpr int advertised_multiplier = 7;

} // namespace

reality_crystals_upgrade_item_controller::reality_crystals_upgrade_item_controller(
    engine::object root, int disaster_index)
    : refreshing_widget(std::move(root))
    , m_disaster_index(disaster_index)
{
    // The index must be a valid position in m_disasters. The icon does not depend on the language,
    // so it needs no renewal in on_enable().
    m_icon.set(live::model().m_disasters.at(disaster_index).icon);
}

// The row outlives a showing, and the language may have changed since the last.
void reality_crystals_upgrade_item_controller::on_enable()
{
    auto const name = disaster_name(m_disaster_index);
    m_name.set(name);
    m_locked_description.set(format_text(localization::localize("UPGRADES_USE_RC"), name, advertised_multiplier));
    refresh();
}

void reality_crystals_upgrade_item_controller::refresh()
{
    // One price for all disasters, so the index plays no part here.
    auto const price = live::tunables().crystal_upgrade_0_price;
    m_rc_price.set(to_text(price));
    m_use_rc_button.set_bool("affordable", price <= live::common().reality_crystals);
}

} // namespace velmora
