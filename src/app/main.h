#pragma once

#include "engine/component.h"

namespace velmora {

// The object that lives from the first game scene to the end of the launch. It records the start of play, turns the
// pointer into input events, and passes changes of focus on to ads, reminders and analytics.
class main : public engine::component {
public:
    static constexpr char layout[] = "app/main";
    static inline engine::ref<main> instance;

    // Every game scene brings one, which wakes that scene's tutorial. All but the first then destroy themselves.
    main(engine::object root, engine::object tutorial_controller);

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_late_frame() override;
    void on_focus(bool has_focus) override { take_focus(has_focus, false); }
    void on_pause(bool paused) override { take_focus(!paused, true); }
    int order() const override;

    void take_focus(bool has_focus, bool from_pause);

    engine::object m_tutorial_controller;
    bool focused = true;
};

} // namespace velmora
