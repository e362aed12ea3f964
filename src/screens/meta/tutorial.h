#pragma once

#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/widgets.h"

#include <optional>

namespace velmora {

class click_filter_helper;
class tutorial_cue;
class tutorial_message_controller;

// Walks a new player from the first tap to the first villain. The step reached is kept in the save document, so a
// later launch goes on from there. It is made inactive, and runs once when it is first activated.
class tutorial : public engine::component {
public:
    static constexpr std::string_view layout = "screens/meta/tutorial";
    static inline engine::ref<tutorial> instance;

    explicit tutorial(engine::object root);

    // Whether the guide has anything left to show in this universe.
    static bool is_due();

    // Ends it for good, wherever it is.
    void stop();

private:
    using condition = std::function<bool()>;

    // A control that the player is asked to tap.
    struct target {
        engine::button button;
        char const* note_key = nullptr;
        // The disaster whose row holds the button and must stay in view.
        std::optional<int> row = {};
        std::optional<double> energy_goal = {};
        // The filter lets nothing else through, so the player is let go as soon as the tap would be of no use.
        condition is_useful = [] { return true; };
    };

    void on_start() override;

    routine run();
    routine teach_running();
    routine teach_levelling_up();
    routine teach_buying();
    routine give_levelup_hint();
    routine teach_hiring();
    task<bool> lead_to_first_villain();
    void finish();

    task<bool> wait_for_tap(target);
    void release_target();
    routine wait_for_goal(char const* note_key, double energy, condition is_reached);
    void set_filter(bool on) const;

    engine::ref<click_filter_helper> m_filter;
    engine::ref<click_filter_helper> m_popups_filter;
    engine::ref<tutorial_cue> m_cue;
    engine::ref<tutorial_message_controller> m_levelup_hint;
    engine::ref<tutorial_message_controller> m_disasters_message;
    engine::ref<tutorial_message_controller> m_upgrade_message;
};

} // namespace velmora
