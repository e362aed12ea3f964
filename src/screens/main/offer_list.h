#pragma once

#include "screens/main/upgrade_item_controller.h"
#include "ui/base_controller.h"

#include <vector>

namespace velmora {

// The scrolling list of one tab's offers. Rows are costly to make, so it makes them only while it is on show, a few
// in each frame, and fills the same rows again when the offers change.
class offer_list : public base_controller {
public:
    using offer = upgrade_item_controller::offer;

    using base_controller::base_controller;

    void set_offers(std::vector<offer> offers);
    // The same after a purchase: the row that was tapped last shows that its offer was bought.
    void set_remaining_offers(std::vector<offer> offers);
    void scroll_to_top() const { m_list.scroll_to_top(); }
    engine::button buy_button(std::size_t position);

private:
    void on_frame() override;

    void make_rows(std::size_t count);
    void buy(std::size_t position);

    std::vector<offer> m_offers;
    std::vector<engine::ref<upgrade_item_controller>> m_rows;
    engine::ref<upgrade_item_controller> m_tapped_row;
    bool m_is_first_frame = true;

    engine::scroll_view m_list = child("m_list");
    engine::object m_sold_out = child("m_sold_out");
};

} // namespace velmora
