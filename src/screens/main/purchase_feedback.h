#pragma once

#include "ui/sounder2.h"
#include "ui/vibrations.h"

// The sound and the pulse that answer a tap on a buy button.
namespace velmora::purchase_feedback {

inline void upgrade()
{
    sounder2::instance().play_upgrade_button_click();
    vibrations::light();
}

inline void villain()
{
    sounder2::instance().play_villain_upgrade_button_click();
    vibrations::light();
}

} // namespace velmora::purchase_feedback
