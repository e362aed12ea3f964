#pragma once
// STUB
#include "common/routine_runner.h"

namespace velmora {

class ads {
public:
    static ads& instance() { return engine::process_wide<ads>(); }
    // The call point after a window has closed: watch_interstitial_if_needed_and_wait with
    // mmp::on_interstitial_ad_watched.
    static routine offer_interstitial() { co_await next_frame(); }
};

} // namespace velmora
