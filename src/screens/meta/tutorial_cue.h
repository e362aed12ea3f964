#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// Shows what the tutorial is waiting for: the guide's note, and for a control also the hand and a spotlight. It takes
// no taps, and may be told the same thing every frame.
class tutorial_cue : public engine::component {
public:
    using component::component;

    void point_at(engine::object const& control, std::string const& note);
    void show_goal(std::string const& note);
    // Adds a bar to the note, until it is hidden.
    void show_progress(double energy, double needed);
    void hide();

private:
    void show_note(std::string const& note, bool pointing);

    engine::text m_note = child("m_note");
    engine::bar m_progress = child("m_progress");
    engine::object m_spotlight = child("m_spotlight");
    engine::rect m_lit_area;
};

} // namespace velmora
