/*
 * Builds a list with one row per disaster, each showing a milestone's boost, the highest level
 * reached and the current multiplier. The static fill_list creates the rows and hands each its
 * index, and fill reads the live model and the saved record through that same index.
 */
#include "screens/main/energy_level_item_controller.h"

#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"

namespace velmora {

void energy_level_item_controller::fill_list(engine::ref<row_list> const& list, next_level detail)
{
    int const count = static_cast<int>(live::model().disaster_records().size());
    list->fill<energy_level_item_controller>(
        count, count, [detail](energy_level_item_controller& row, int index) { row.fill(index, detail); });
}

void energy_level_item_controller::fill(int index, next_level detail) const
{
    auto const& model = live::model();
    auto const& record = live::disaster(index);
    auto const& next = model.get_next_level(index, record.level);

    m_disaster_icon.set(model.m_disasters[index].icon);
    m_boost_type_lable.set(next.m_multiplier_type == logic::multiplier_type::speed ? "Speed boost" : "Power boost");
    m_max_reached_level.set(
        format_text("Maximum level reached: {0}/{1}", record.max_level_reached, model.get_max_level(index)));
    m_profit.set("x" + to_text(model.get_unlock_multiplier(index, record.level)));
    // With next_level::hidden the text is left as it was, not cleared.
    if (detail == next_level::shown)
        m_next_level.set(
            model.is_maximum_energy_level(index, record.level) ? "MAXIMUM REACHED" : to_text(next.m_level));
}

} // namespace velmora
