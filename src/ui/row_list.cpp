/*
 * Builds rows in batches: start_filling() makes the first ones and on_frame() adds the rest.
 */
#include "ui/row_list.h"

namespace velmora {

namespace {

constexpr int rows_per_frame = 2;

} // namespace

void row_list::clear()
{
    m_items.delete_objects_and_clear();
    m_count = m_made = 0;
}

void row_list::on_frame()
{
    make_rows(rows_per_frame);
}

void row_list::start_filling(int count, int rows_in_view, row_maker make_row)
{
    clear();
    m_count = count;
    m_make_row = std::move(make_row);
    make_rows(rows_in_view);
    m_view.scroll_to_top();
}

// With 5 rows and 4 in view, the first call makes rows 0 to 3 and the next frame makes row 4.
void row_list::make_rows(int most)
{
    for (; most > 0 && m_made < m_count; --most)
        m_items.add(m_make_row(m_view.content(), m_made++));
}

} // namespace velmora
