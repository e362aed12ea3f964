#pragma once

#include "common/subscriptions.h"
#include "engine/component.h"
#include "engine/widgets.h"

#include <vector>

namespace velmora {

class disaster_item_controller;
class scroll_to_selected;

// The rows of the main screen, what their buttons do, and the button that runs the idle disasters one by one.
class disaster_list : public engine::component {
public:
    explicit disaster_list(engine::object root);

    // Makes one row for each disaster of the model's table, and binds the buttons through the main screen's bag.
    void build_rows(subscriptions& bag);
    // Scrolls to the row unless it is in view.
    void reveal(int disaster_index);

    std::vector<engine::ref<disaster_item_controller>> m_items;

private:
    void on_frame() override;
    void follow_sight() const;

    void buy(int disaster_index);
    void upgrade(int disaster_index);
    void run(int disaster_index);
    void run_all_next();

    engine::ref<scroll_to_selected> m_scroll_to_selected;
    engine::object m_run_all_object = child("m_run_all_object");
    engine::text m_run_all_count = child("m_run_all_count");
    engine::image m_run_all_icon = child("m_run_all_icon");
    double m_next_look = 0;
    bool m_is_hidden = false;
};

} // namespace velmora
