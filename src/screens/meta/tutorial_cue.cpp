/*
 * Draws the tutorial's note, either alone as a goal or with the hand and spotlight on a control.
 * Both paths go through one note method, which also activates the cue. Progress is added
 * separately, and hiding resets everything for the next target.
 */
#include "screens/meta/tutorial_cue.h"

#include "common/helpers.h"
#include "common/text_format.h"
#include "ui/hand.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

void tutorial_cue::point_at(engine::object const& control, std::string const& note)
{
    show_note(note, true);
    auto const area = control.bounds();
    // Stores the new area and compares it with the old one, so the spotlight and hand are touched
    // only when the control has moved or resized.
    if (std::exchange(m_lit_area, area) == area)
        return;
    auto const corner = root().from_stage({area.x, area.y});
    m_spotlight.set_number("x", std::round(corner.x));
    m_spotlight.set_number("y", std::round(corner.y));
    m_spotlight.set_number("width", std::round(area.width));
    m_spotlight.set_number("height", std::round(area.height));
    hand::instance->show(area);
}

void tutorial_cue::show_goal(std::string const& note)
{
    show_note(note, false);
}

void tutorial_cue::show_progress(double energy, double needed)
{
    m_progress.set_active(true);
    m_progress.set_fill(energy / needed);
    // With 5 needed, 4.9 reads as 4 and 7 reads as 5, so the text neither reaches the goal early
    // nor passes it.
    engine::text(m_progress)
        .set(format_text("{0} / {1}", helpers::get_number_and_name_as_string(std::floor(std::min(energy, needed))),
            helpers::get_number_and_name_as_string(needed)));
}

void tutorial_cue::hide()
{
    hand::instance->hide();
    // Forgetting the area makes the next pointing at the same spot show the hand again.
    m_lit_area = {};
    m_progress.set_active(false);
    set_active(false);
}

void tutorial_cue::show_note(std::string const& note, bool pointing)
{
    m_note.set(note);
    root().set_bool("pointing", pointing);
    set_active(true);
}

} // namespace velmora
