/*
 * Fills one row with an offer and lights its buy button by comparing the stored price with the
 * balance of the row's currency. The currency is fixed at construction, while the offer can be
 * replaced by another fill.
 */
#include "screens/main/upgrade_item_controller.h"

#include "model/live.h"
#include "ui/number_line_ui_controller.h"
#include "ui/value_with_power_ui_controller.h"

namespace velmora {

namespace {

constexpr double visible_band_top = 700;
constexpr double visible_band_bottom = 1200;

} // namespace

upgrade_item_controller::upgrade_item_controller(engine::object root, bool is_dark_energy)
    : refreshing_widget(std::move(root))
    , m_is_dark_energy(is_dark_energy)
    , m_value_with_power_ui_controller(child<value_with_power_ui_controller>("m_value_with_power_ui_controller"))
    , m_number_line_ui_controller(child<number_line_ui_controller>("m_number_line_ui_controller"))
{
    // The parameter root has been moved into the base class, hence the accessor.
    this->root().set_string("currency", is_dark_energy ? "dark_energy" : "energy");
}

void upgrade_item_controller::fill(offer const& shown)
{
    m_name.set(shown.name);
    m_description.set(shown.description);
    m_icon.set(shown.icon);
    set_price(shown.price);
    // Comes after set_price, because can_buy compares the new price.
    refresh();
}

void upgrade_item_controller::leave()
{
    // Set before the refresh, which reads it to switch the button off even if the player could pay
    // again.
    m_is_leaving = true;
    refresh();
    m_bought_effect.play("show");
    root().destroy_after(m_bought_effect.clip_length("show"));
}

bool upgrade_item_controller::can_buy() const
{
    return m_price <= (m_is_dark_energy ? live::world().dark_energy : live::world().energy);
}

bool upgrade_item_controller::is_visible() const
{
    double const y = root().bounds().y;
    // Both edges are excluded: a y of 700 or 1200 is not visible.
    return y > visible_band_top && y < visible_band_bottom;
}

void upgrade_item_controller::set_price(double price)
{
    m_price = price;
    if (live::tunables().use_new_numbers_format)
        m_number_line_ui_controller->set_big_number(price);
    else
        m_value_with_power_ui_controller->set_big_number(price);
}

} // namespace velmora
