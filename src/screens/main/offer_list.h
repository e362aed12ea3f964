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
    // The same after a purchase. The row that was tapped last stays in its place a moment longer with the offer that
    // it sold, flashes and leaves; the other rows show the remaining offers.
    void set_remaining_offers(std::vector<offer> offers);
    void scroll_to_top() const { m_list.scroll_to_top(); }
    engine::button buy_button(std::size_t position);

private:
    void on_frame() override;

    void fill_rows(std::vector<offer> offers);
    void make_rows(std::size_t count);
    void buy(engine::ref<upgrade_item_controller> const& row);

    std::vector<offer> m_offers;
    std::vector<engine::ref<upgrade_item_controller>> m_rows;
    engine::ref<upgrade_item_controller> m_tapped_row;
    // Rows of bought offers that are playing their flash before they are destroyed.
    std::vector<engine::ref<upgrade_item_controller>> m_leaving_rows;
    bool m_is_first_frame = true;

    engine::scroll_view m_list = child("m_list");
    engine::object m_sold_out = child("m_sold_out");
};

} // namespace velmora
