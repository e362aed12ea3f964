#pragma once

#include "ui/ui_hooks.h"

namespace velmora {

// Answers the widgets' questions from the live save document and the game context.
class player_settings final : public ui_hooks {
public:
    player_settings() { install(); }

    bool is_sound_on() const override;
    bool is_music_on() const override;
    void subscribe_to_music(subscriptions& bag, std::function<void(bool)> on_change) override;
    bool is_vibration_on() const override;
    bool is_scientific_notation() const override;
    bool use_new_numbers_format() const override;
    void choose_language(localization::language_name) override;
    events& input_events() override;
};

} // namespace velmora
