#pragma once

#include "common/date_time.h"
#include "engine/routine.h"
#include "model/hooks.h"

#include <cstdint>
#include <optional>

namespace velmora {

// The game's only source of "now". It is set from an outside source and then advances with the model's ticks, so
// changing the device's clock gains nothing. While no source has answered it reads the device's clock.
class network_time final : public engine::owner, public clock_hooks {
public:
    static network_time& instance();
    static void create() { instance(); }

    network_time() { install(); }

    date_time get_time() const;
    // The same in Unix seconds, as the save document keeps it.
    std::int64_t now() const override;

    // Always ends, with the clock either synchronised or fallen back to the device.
    engine::routine sync_time(bool may_use_backend);
    void tick_delta_time2(double seconds);

    static bool is_time_valid(std::int64_t unix_milliseconds);
    bool is_fetched() const { return m_fetched; }
    bool is_used_local_time() const { return m_used_local_time; }
    // The last run has ended, one way or the other.
    bool is_settled() const { return m_fetched || m_used_local_time; }

private:
    void advance(float frame_seconds) override { tick_delta_time2(frame_seconds); }
    bool is_connected() const override;
    engine::routine resynchronize() override { return sync_time(true); }

    engine::routine sync_time_using_cloud_functions();
    engine::routine sync_time_using_http_worker();
    // False, with the clock left alone, when the answer is no plausible time.
    bool accept(std::optional<std::int64_t> unix_milliseconds);

    date_time m_time;
    bool m_fetched = false;
    bool m_used_local_time = false;
};

} // namespace velmora
