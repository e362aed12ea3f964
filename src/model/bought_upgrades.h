#pragma once

#include "model/balance_tables.h"

#include <utility>
#include <vector>

namespace velmora {

// Visits the rows of an upgrade table that have been bought. A save may name rows that the table does not have.
template <typename Visitor>
void for_each_bought(
    const std::vector<balance_tables::upgrade_data>& table, const std::vector<int>& bought, Visitor visit)
{
    for (const int row : bought) {
        if (row >= 0 && std::cmp_less(row, table.size()))
            visit(table[row]);
    }
}

} // namespace velmora
