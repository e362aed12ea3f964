#include "screens/main/offer_list.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

constexpr std::size_t rows_per_frame = 3;

} // namespace

void offer_list::set_offers(std::vector<offer> offers)
{
    // A list shown afresh does not keep the flashes of its last showing.
    for (auto const& row : std::exchange(m_leaving_rows, {})) {
        if (row)
            row->destroy();
    }
    fill_rows(std::move(offers));
}

void offer_list::set_remaining_offers(std::vector<offer> offers)
{
    // The rows after it take the remaining offers, so the flash is seen on the offer that was bought.
    auto const tapped = std::exchange(m_tapped_row, {});
    if (auto const found = std::ranges::find(m_rows, tapped); tapped && tapped->is_active() && found != m_rows.end()) {
        m_rows.erase(found);
        std::erase_if(m_leaving_rows, [](auto const& row) { return !row; });
        m_leaving_rows.push_back(tapped);
        tapped->leave();
    }
    fill_rows(std::move(offers));
}

void offer_list::fill_rows(std::vector<offer> offers)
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
        bind_silent(row->m_buy_button, [this, row] { buy(row); });
        m_rows.push_back(row);
    }
}

void offer_list::buy(engine::ref<upgrade_item_controller> const& row)
{
    // The rows move up as bought ones leave, so a row finds its offer by where it stands now.
    auto const found = std::ranges::find(m_rows, row);
    if (found == m_rows.end())
        return;
    auto const position = static_cast<std::size_t>(found - m_rows.begin());
    m_tapped_row = *found;
    // A copy, because the purchase replaces the offers.
    auto const purchase = m_offers.at(position).buy;
    purchase();
}

} // namespace velmora
