#include "ui/vibrations.h"

#include "engine/device.h"
#include "ui/ui_hooks.h"

namespace velmora::vibrations {

static void send_pulse(engine::device::pulse strength)
{
    if (ui_hooks::get().is_vibration_on())
        engine::device::vibrate(strength);
}

// Devices have no pulse lighter than the medium one.
void light()
{
    medium();
}

void medium()
{
    send_pulse(engine::device::pulse::medium);
}

void heavy()
{
    send_pulse(engine::device::pulse::heavy);
}

} // namespace velmora::vibrations
