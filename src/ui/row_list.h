#pragma once

#include "common/helpers_scene.h"
#include "engine/component.h"

#include <functional>

namespace velmora {

// The rows of a ScrollList. Those that fill the view are made at once and the others over the next frames in which the
// list is shown, so that a long list does not hold its window up.
class row_list : public engine::component {
public:
    using component::component;

    // Replaces the rows and scrolls to the top. `set_up` is given each new Row and its index.
    template <typename Row, typename SetUp>
    void fill(int count, int rows_in_view, SetUp set_up)
    {
        start_filling(count, rows_in_view, [set_up = std::move(set_up)](engine::object const& parent, int index) {
            auto const row = engine::instantiate<Row>(parent);
            set_up(*row.get(), index);
            return row->root();
        });
    }

    void clear();

private:
    using row_maker = std::function<engine::object(engine::object const& parent, int index)>;

    void on_frame() override;
    void start_filling(int count, int rows_in_view, row_maker make_row);
    void make_rows(int most);

    engine::scroll_view m_view = root();
    helpers::game_object_list m_items;
    row_maker m_make_row;
    int m_count = 0;
    int m_made = 0;
};

} // namespace velmora
