#pragma once

#include "common/empty_stream.h"
#include "common/time_span.h"
#include "engine/routine.h"

#include <string_view>

namespace velmora {

// Collects the game's reminders when the player leaves: `on_gather` asks for them, and their owners push them. They
// are only logged; a platform that can post notifications would do so in `push` and withdraw them in `clear`.
class notifications {
public:
    static constexpr std::string_view m_android_channel_id = "velmora";

    static notifications& instance();

    static engine::routine initialize();
    void clear() const;
    void gather() const { on_gather.send(); }
    void push(time_span delay, std::string_view body, std::string_view title = {}) const;
    void on_enabled_or_disabled() const;

    empty_stream on_gather;
};

} // namespace velmora
