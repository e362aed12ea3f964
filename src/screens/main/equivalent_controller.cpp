/*
 * Opens the list of equivalents, with a row for each entry of the model's table.
 */
#include "screens/main/equivalent_controller.h"

#include "model/live.h"
#include "model/logic.h"
#include "screens/main/equivalent_item_controller.h"

namespace velmora {

namespace {

constexpr int rows_in_view = 7;

// A row also needs the threshold before its own. The first has none and gets 0, which leaves it
// unlocked from the start.
void fill_row(equivalent_item_controller& row, int index)
{
    auto const& table = live::model().m_equivalents;
    row.fill(table.at(index), index == 0 ? 0 : table[index - 1].get_atoms());
}

} // namespace

routine equivalent_controller::show()
{
    begin_showing();
    bind_close();
    m_items->fill<equivalent_item_controller>(
        static_cast<int>(live::model().m_equivalents.size()), rows_in_view, fill_row);
    co_await open();
}

} // namespace velmora
