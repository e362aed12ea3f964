#pragma once

#include "common/events.h"
#include "common/hook.h"
#include "common/localization.h"
#include "common/subscriptions.h"

#include <functional>

namespace velmora {

// What the widgets need of the player's settings, the tunables and the game's input queue.
class ui_hooks : public hook<ui_hooks> {
public:
    virtual bool is_sound_on() const { return true; }
    virtual bool is_music_on() const { return true; }
    // Calls back at once with the music setting, and again on each change for as long as the binding in `bag` lives.
    // By value, so that an implementation that keeps the callback can move it in.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void subscribe_to_music(subscriptions& /*bag*/, std::function<void(bool)> on_change)
    {
        on_change(is_music_on());
    }
    virtual bool is_vibration_on() const { return true; }
    virtual bool is_scientific_notation() const { return false; }
    virtual bool use_new_numbers_format() const { return true; }

    // Writes the language into the save document and saves it.
    virtual void choose_language(localization::language_name) {}

    virtual events& input_events() { return engine::process_wide<events>(); }
};

} // namespace velmora
