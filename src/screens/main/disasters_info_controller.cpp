/*
 * Opens a popup that gives each disaster of the model's table a row, filled by index.
 */
#include "screens/main/disasters_info_controller.h"

#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disaster_name.h"
#include "screens/main/disasters_info_item_controller.h"

namespace velmora {

namespace {

constexpr int rows_in_view = 7;

void fill_row(disasters_info_item_controller& row, int index)
{
    // at() throws for an index outside the table. Index 3 reads the texts "DN_3" and "DD_3".
    row.m_icon.set(live::model().m_disasters.at(index).icon);
    row.m_name.set(disaster_name(index));
    row.m_desc.set(localization::localize("DD_" + to_text(index)));
}

} // namespace

routine disasters_info_controller::show()
{
    begin_showing();
    bind_close();
    // Filled before open().
    m_items->fill<disasters_info_item_controller>(
        static_cast<int>(live::model().m_disasters.size()), rows_in_view, fill_row);
    co_await open();
}

} // namespace velmora
