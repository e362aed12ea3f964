/*
 * Turns a layout's `source` name into a type once, at construction, and from then on into the
 * current text of that balance at each refresh. Balances come from the live save data, and the
 * permanent multiplier also takes in a share from the running model.
 */
#include "screens/widgets/global_value_text_controller.h"

#include "common/sprite_in_text.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"

#include <map>

namespace velmora {

namespace {

using type = global_value_text_controller::type;

type type_named(std::string const& name)
{
    static std::map<std::string, type> const types{
        {"mind_crystals", type::mind_crystals},
        {"power_crystals", type::power_crystals},
        {"reality_crystals", type::reality_crystals},
        {"permanent_multiplier", type::permanent_multiplier},
        {"accelerators", type::accelerators},
    };
    // An unlisted name is no error: it becomes unknown, for which get_text() returns an empty
    // string.
    auto const found = types.find(name);
    return found == types.end() ? type::unknown : found->second;
}

double permanent_multiplier()
{
    auto const* model = app_hooks::get().running_logic();
    // The model's share is added only while a logic is running; without one the saved sum stands
    // alone.
    double const sum
        = live::world().permanent_multipliers + (model ? model->get_additive_vip_permanent_multiplier() : 0);
    // The parts add up from zero, so no bonus at all has to read as a factor of 1. Saved 2 plus 1
    // from the model gives 3.
    return sum == 0 ? 1 : sum;
}

} // namespace

global_value_text_controller::global_value_text_controller(engine::object const& root)
    : refreshing_widget(root)
    , m_type(type_named(root.get_string("source")))
{
}

std::string global_value_text_controller::get_text(bool add_sprites) const
{
    // Only the three crystal balances use the sprite mark; the multiplier and the accelerators
    // ignore add_sprites.
    auto const crystals = [add_sprites](std::string const& mark, std::int64_t balance) {
        return add_sprites ? mark + std::to_string(balance) : std::to_string(balance);
    };
    switch (m_type) {
    case type::mind_crystals:
        return crystals(sprite_in_text::mind_crystal, live::common().crystals);
    case type::power_crystals:
        return crystals(sprite_in_text::power_crystal, live::common().power_crystals);
    case type::reality_crystals:
        return crystals(sprite_in_text::reality_crystal, live::common().reality_crystals);
    case type::permanent_multiplier:
        return "x" + to_text(permanent_multiplier());
    case type::accelerators:
        return std::to_string(live::world().num_accelerators);
    case type::unknown:
        break;
    }
    return {};
}

} // namespace velmora
