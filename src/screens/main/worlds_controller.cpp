/*
 * Builds one row for each universe except the current one and keeps the rows' buttons in step with
 * the model. A tap on a row goes through buy, which unlocks but does not switch, or through
 * enter_world, which starts change_world. The map m_items ties these together: show rebuilds it,
 * add_row fills it, and update_buttons walks it on every frame.
 */
#include "screens/main/worlds_controller.h"

#include "app/application.h"
#include "app/shop_access.h"
#include "common/helpers.h"
#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "model/world_config.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/worlds_item_controller.h"
#include "ui/common_congrats.h"
#include "ui/ui_hooks.h"

#include <utility>

namespace velmora {

namespace {

constexpr int world_count = 3;
constexpr int world_for_energy = 1;
constexpr int world_for_power_crystals = 2;

} // namespace

routine worlds_controller::change_world(int index)
{
    co_await shop_access::get().offer_interstitial();
    co_await application::instance().change_world(index);
}

routine worlds_controller::show()
{
    begin_showing();
    // The map is emptied before the rows are destroyed, so update_buttons cannot reach a row that
    // is gone.
    for (auto const& [index, row] : std::exchange(m_items, {}))
        row->destroy();
    bind_close();

    for (int index = 0; index < world_count; ++index) {
        // With universe 1 being played, rows 0 and 2 are added.
        if (index != live::common().world_index)
            add_row(index);
    }
    update_buttons();
    m_list.scroll_to_top();
    co_await open();
}

routine worlds_controller::hide()
{
    // The main screen is told before the animation starts, while the advertisement waits until the
    // window has left and a frame has passed.
    disasters_controller::instance->on_sliding_window_self_closed();
    co_await disappear();
    co_await next_frame();
    co_await shop_access::get().offer_interstitial();
}

void worlds_controller::add_row(int index)
{
    auto const& model = live::model();
    auto const row = engine::instantiate<worlds_item_controller>(m_list.content());
    m_items[index] = row;

    row->m_title.set(localization::localize("WORLD_NAME_" + to_text(index)));
    row->m_description.set(localization::localize("WORLD_DESCRIPTION_" + to_text(index)));
    row->m_image.set(world_config::load(index).world_preview_sprite);
    // Both prices are filled in, but at most one is visible: row 1 shows energy, row 2 shows power
    // crystals and row 0 shows neither.
    row->m_energy_price.set_active(index == world_for_energy);
    row->m_energy_price.set(helpers::get_number_and_name_as_string(
        model.get_second_world_price_in_energy(), ui_hooks::get().is_scientific_notation()));
    row->m_power_crystals_price.set_active(index == world_for_power_crystals);
    row->m_power_crystals_price.set(to_text(model.get_third_world_price_in_power_crystals()));

    bind_click(row->m_open_button, [this, index] { enter_world(index); });
    bind_click(row->m_buy_with_energy_button, [this, index] { buy(index, "NOT_ENOUGH_E"); });
    bind_click(row->m_buy_with_power_crystals_button, [this, index] { buy(index, "NOT_ENOUGH_PC"); });
}

void worlds_controller::update_buttons() const
{
    auto const& model = live::model();
    for (auto const& [index, row] : m_items) {
        bool const unlocked = model.is_world_unlocked(index);
        row->m_open_button.set_active(unlocked);
        row->m_buy_with_energy_button.set_active(!unlocked && index == world_for_energy);
        row->m_buy_with_power_crystals_button.set_active(!unlocked && index == world_for_power_crystals);
        row->root().set_bool("unlocked", unlocked);
        row->root().set_bool("affordable", model.is_world_available_to_unlock(index));
    }
}

void worlds_controller::buy(int index, std::string_view refusal_key) const
{
    // A refused purchase leaves the model alone and only shows the message for the currency of the
    // tapped button.
    if (!live::model().is_world_available_to_unlock(index)) {
        common_congrats::tell(refusal_key);
        return;
    }
    live::model().unlock_world(index);
    update_buttons();
}

void worlds_controller::enter_world(int index)
{
    if (!live::model().is_world_unlocked(index))
        return;
    // The subscriptions of the main screen and of this window are cancelled before the switch
    // starts, so their handlers do not fire while the advertisement and the change are awaited.
    disasters_controller::instance->m_subscriptions.cancel();
    disasters_controller::instance->m_ad_subscriptions.cancel();
    m_subscriptions.cancel();
    routine_runner::execute(change_world(index));
}

} // namespace velmora
