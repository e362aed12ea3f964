/*
 * Passes the device's safe area to the layout as four insets, on each frame, so that a change is
 * followed.
 */
#include "ui/adaptive_rect.h"

#include "engine/device.h"

namespace velmora {

void adaptive_rect::on_frame()
{
    auto const screen = engine::device::screen();
    auto const safe = engine::device::safe_area();
    root().set_number("leftInset", safe.x);
    root().set_number("topInset", safe.y);
    // The far insets are what the area leaves over: width 1000, x 40 and safe width 900 give 60.
    root().set_number("rightInset", screen.width - safe.x - safe.width);
    root().set_number("bottomInset", screen.height - safe.y - safe.height);
}

} // namespace velmora
