/*
 * Sells upgrades one at a time from the rows, or all at once from the fast-activate row. Both ways
 * go through purchase, which asks the model to buy and reports the event only on success; dark
 * energy passes through the spending check first. After a purchase the offers are built again from
 * the catalogue, since the rows hold copies of its entries.
 */
#include "screens/main/upgrades_controller.h"

#include "app/mmp.h"
#include "common/localization.h"
#include "common/saturating_cast.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/crystal_upgrades_page.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/purchase_feedback.h"
#include "ui/fast_activate_item_controller.h"
#include "ui/yes_no_dialog.h"

namespace velmora {

namespace {

using upgrade_catalogue::currency;

// Caps on the rows shown, not on what can be bought. With 20 unbought energy upgrades 15 are
// listed, and buying one brings the sixteenth into the list.
constexpr std::size_t most_energy_rows = 15;
constexpr std::size_t most_dark_energy_rows = 20;

// Runs `on_bought` once the upgrade is paid for, which for dark energy may be after a question, or never.
void purchase(upgrade_catalogue::entry const& upgrade, bool can_buy_expensive_item, std::function<void()> on_bought)
{
    // Holds its own copy of the upgrade, because the answer to the question may come after the
    // caller has returned.
    auto const pay = [upgrade, on_bought = std::move(on_bought)] {
        auto& model = live::model();
        bool const is_bought = upgrade.paid_with == currency::energy ? model.buy_energy_upgrade(upgrade.row)
                                                                     : model.buy_dark_energy_upgrade(upgrade.row);
        // The model has the last word on the sale, so a refusal leaves no event and no refilled
        // list.
        if (!is_bought)
            return;
        mmp::try_fire_one_time_event(live::common().world_index, upgrade.text_id);
        on_bought();
    };
    if (upgrade.paid_with == currency::energy)
        pay();
    else
        upgrades_controller::call_or_ask_to_spend_dark_energy(upgrade.data.m_price, can_buy_expensive_item, pay);
}

} // namespace

upgrades_controller::upgrades_controller(engine::object root)
    : offers_window(std::move(root))
    , m_energy_fast_activate(child<fast_activate_item_controller>("m_energy_fast_activate"))
    , m_dark_energy_fast_activate(child<fast_activate_item_controller>("m_dark_energy_fast_activate"))
{
    // The order must match tab_name, whose value show() casts to a tab index. The crystals page is
    // made on the first selection of its tab.
    add_tab("m_tab_button_energy", "upgrades_energy");
    add_tab("m_tab_button_dark_energy", "upgrades_dark_energy");
    add_tab("m_tab_button_crystals", "upgrades_crystals", [this] { m_crystals_page.get(); });
}

routine upgrades_controller::show(tab_name tab)
{
    begin_showing_tab(static_cast<std::size_t>(tab));
    set_up_fast_activate(*m_energy_fast_activate, currency::energy);
    set_up_fast_activate(*m_dark_energy_fast_activate, currency::dark_energy);
    for (auto const paid_with : {currency::energy, currency::dark_energy})
        list_of(paid_with).set_offers(make_offers(paid_with));
    // Null until the crystals tab has been selected once; asking this way does not build the page
    // just to scroll it.
    if (auto const* page = m_crystals_page.if_made())
        page->scroll_to_top();
    co_await open();
}

routine upgrades_controller::initialize_items()
{
    co_await next_frame();
}

void upgrades_controller::call_or_ask_to_spend_dark_energy(
    double upgrade_price, bool can_buy_expensive_item, action act)
{
    // A small price runs act at once without looking at the balance, so act must handle a failed
    // payment itself.
    if (live::model().is_small_dark_energy_price(upgrade_price))
        return act();
    double const balance = live::world().dark_energy;
    // Beyond this point the balance covers the price, so the share in the question is at most 100:
    // a price of 30 from a balance of 120 asks about 25%.
    if (!can_buy_expensive_item || upgrade_price > balance)
        return;

    // The wider type keeps the product finite for the largest prices.
    auto const percent = saturating_cast<int>(static_cast<double>(upgrade_price * 100.0L / balance));
    auto question = format_text(localization::localize("UPGRADES_SPEND_WARN"), to_text(percent) + "%");
    routine_runner::execute(disasters_controller::instance->m_yes_no_dialog->show_and_wait(
        std::move(question), [act = std::move(act)](yes_no_dialog::result_type answer) {
            if (answer == yes_no_dialog::result_type::yes)
                act();
        }));
}

void upgrades_controller::update()
{
    offers_window::update();
    if (!live::world().fast_upgrade)
        return;
    auto const& model = live::model();
    m_energy_fast_activate->m_buy_button.set_interactable(model.get_num_energy_upgrades_available() > 0);
    // Counts only upgrades up to the largest small price, because buy_all skips the dearer ones
    // and the button would otherwise be lit with nothing to buy.
    m_dark_energy_fast_activate->m_buy_button.set_interactable(
        model.get_num_dark_energy_upgrades_available(model.get_largest_small_dark_energy_price()) > 0);
}

std::vector<upgrades_controller::offer> upgrades_controller::make_offers(currency paid_with)
{
    std::vector<offer> offers;
    auto const most = paid_with == currency::energy ? most_energy_rows : most_dark_energy_rows;
    for (auto const& upgrade : upgrade_catalogue::unbought(paid_with, most)) {
        offers.push_back({.name = localization::localize(upgrade.text_id),
            .description = description_of(upgrade),
            .icon = icon_of(upgrade),
            .price = upgrade.data.m_price,
            .buy = [this, upgrade] { buy_one(upgrade); }});
    }
    return offers;
}

void upgrades_controller::set_up_fast_activate(fast_activate_item_controller const& row, currency paid_with)
{
    auto const& villain = live::model().m_fast_activate_villain;
    row.set_active(live::world().fast_upgrade);
    if (!row.is_active())
        return;
    row.m_icon.set(villain.icon);
    row.m_name.set(localization::localize(villain.localization_id));
    bind_silent(row.m_buy_button, [this, paid_with] { buy_all(paid_with); });
}

void upgrades_controller::buy_one(upgrade_catalogue::entry const& upgrade)
{
    // Answers the tap itself, so it plays even if the purchase is then refused or declined.
    purchase_feedback::upgrade();
    purchase(upgrade, true, guard([this, paid_with = upgrade.paid_with] {
        list_of(paid_with).set_remaining_offers(make_offers(paid_with));
    }));
}

void upgrades_controller::buy_all(currency paid_with)
{
    purchase_feedback::upgrade();
    // Walks a snapshot of all unbought upgrades, including those beyond the row cap, so purchases
    // do not disturb the loop. Passing false means no question is asked: each purchase is finished
    // or skipped before the next, and one refill after the loop is enough.
    for (auto const& upgrade : upgrade_catalogue::unbought(paid_with))
        purchase(upgrade, false, [] {});
    list_of(paid_with).set_offers(make_offers(paid_with));
}

offer_list& upgrades_controller::list_of(currency paid_with) const
{
    return paid_with == currency::energy ? *m_energy_list : *m_dark_energy_list;
}

} // namespace velmora
