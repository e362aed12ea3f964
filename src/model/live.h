#pragma once

#include "model/context.h"
#include "model/hooks.h"
#include "model/save/save_data.h"

#include <cstdint>
#include <stdexcept>

// Short ways to the state that the rules work on. They look it up at every call, because a load replaces the document.
namespace velmora::live {

inline save_data& document()
{
    return app_hooks::get().document();
}

inline common_save_data& common()
{
    return document().common;
}

inline world_save_data& world()
{
    auto& live = document();
    return live.worlds.get(live.common.world_index);
}

inline world_save_data::disaster_desc& disaster(int index)
{
    return world().disasters.at(index);
}

// The running model, which exists only while the game scene does.
inline logic& model()
{
    auto* running = app_hooks::get().running_logic();
    if (!running)
        throw std::logic_error("No universe is being played");
    return *running;
}

inline const config& tunables()
{
    return context::current().m_config;
}

// The network time in Unix seconds.
inline std::int64_t now()
{
    return clock_hooks::get().now();
}

inline void save()
{
    app_hooks::get().save();
}

} // namespace velmora::live
