#include "screens/main/offer_list.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

constexpr std::size_t rows_per_frame = 3;

} // namespace

void offer_list::set_offers(std::vector<offer> offers)
{
    m_offers = std::move(offers);
    m_tapped_row = {};
    m_sold_out.set_active(m_offers.empty());
    for (std::size_t position = 0; position < m_rows.size(); ++position) {
        bool const is_used = position < m_offers.size();
        if (is_used)
            m_rows[position]->fill(m_offers[position]);
        m_rows[position]->set_active(is_used);
    }
}

void offer_list::set_remaining_offers(std::vector<offer> offers)
{
    auto const tapped = m_tapped_row;
    set_offers(std::move(offers));
    if (tapped && tapped->is_active())
        tapped->play_bought();
}

engine::button offer_list::buy_button(std::size_t position)
{
    make_rows(position + 1);
    return m_rows.at(position)->m_buy_button;
}

void offer_list::on_frame()
{
    // The first frame has the window itself to make.
    if (!std::exchange(m_is_first_frame, false))
        make_rows(m_rows.size() + rows_per_frame);
}

void offer_list::make_rows(std::size_t count)
{
    for (auto position = m_rows.size(); position < std::min(count, m_offers.size()); ++position) {
        bool const is_dark_energy = root().get_string("currency") == "dark_energy";
        auto const row = engine::instantiate<upgrade_item_controller>(m_list.content(), is_dark_energy);
        row->root().set_bool("hiring", root().get_bool("hiring"));
        row->fill(m_offers[position]);
        bind_silent(row->m_buy_button, [this, position] { buy(position); });
        m_rows.push_back(row);
    }
}

void offer_list::buy(std::size_t position)
{
    m_tapped_row = m_rows[position];
    // A copy, because the purchase replaces the offers.
    auto const purchase = m_offers.at(position).buy;
    purchase();
}

} // namespace velmora
