#include "model/save/system_save_data.h"

#include "model/live.h"
#include "ui/sounder2.h"

#include <fmt/format.h>

namespace velmora {

void system_save_data::initialize()
{
    language.subscribe(m_subscriptions, [](localization::language_name name) {
        localization::set_external_files({fmt::format("worlds/{}/localization", live::common().world_index)});
        localization::set_language(name, true);
    });
    music.subscribe(m_subscriptions, [](bool enabled) { sounder2::instance().enable_music(enabled); });
}

} // namespace velmora
