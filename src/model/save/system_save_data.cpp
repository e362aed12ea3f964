/*
 * Ties two stored settings to what they control, through subscriptions that the record itself
 * holds.
 */
#include "model/save/system_save_data.h"

#include "model/live.h"

#include <fmt/format.h>
#include <utility>

namespace velmora {

void system_save_data::initialize(std::function<void(bool)> switch_music)
{
    language.subscribe(m_subscriptions, [](localization::language_name name) {
        localization::set_external_files({fmt::format("worlds/{}/localization", live::common().world_index)});
        localization::set_language(name, true);
    });
    // An empty function is not subscribed, since calling one would throw std::bad_function_call.
    if (switch_music)
        music.subscribe(m_subscriptions, std::move(switch_music));
}

} // namespace velmora
