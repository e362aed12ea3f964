/*
 * Builds the rows of the main list, carries out what their buttons ask for, and keeps the list's
 * display current. One index serves the model's table, its records and m_items alike, so the three
 * must stay in the same order. A tap first asks the model, and when the model refuses, no sound or
 * effect follows. While the list is drawn, the run-all button is worked out anew each frame, but
 * which rows are in sight only at intervals.
 */
#include "screens/main/disaster_list.h"

#include "common/text_format.h"
#include "common/ui_bindings.h"
#include "engine/clock.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disaster_boost_controller.h"
#include "screens/main/disaster_item_controller.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/main_screen_cover.h"
#include "ui/scroll_to_selected.h"
#include "ui/sounder2.h"
#include "ui/vibrations.h"

#include <algorithm>

namespace velmora {

namespace {

// The disasters that are bought and wait for a tap.
struct idle_disasters {
    int count = 0;
    int highest_index = 0;
};

// The last match wins: with records 1 and 4 idle, the result is count 2 and highest index 4. With
// none idle the index stays 0, which is also the first row's, so a caller must test the count
// before using it.
idle_disasters find_idle_disasters()
{
    idle_disasters idle;
    auto const records = live::model().disaster_records();
    for (int index = 0; index < std::ssize(records); ++index) {
        if (records[index].active && !records[index].in_progress)
            idle = {idle.count + 1, index};
    }
    return idle;
}

} // namespace

disaster_list::disaster_list(engine::object root)
    : component(std::move(root))
    , m_scroll_to_selected(child<scroll_to_selected>("m_scroll_to_selected"))
{
}

void disaster_list::build_rows(subscriptions& bag)
{
    using button_extensions::on_click;
    auto const content = engine::scroll_view(m_scroll_to_selected->root()).content();
    for (int index = 0; index < std::ssize(live::model().m_disasters); ++index) {
        auto const& row = *m_items.emplace_back(engine::instantiate<disaster_item_controller>(content, index));
        row.root().set_number("sweepTurn", index);
        on_click(row.m_upgrade_button, bag, [this, index] { upgrade(index); });
        on_click(row.m_notactive_buy_button, bag, [this, index] { buy(index); });
        on_click(row.m_run_button, bag, [this, index] { run(index); });
        // The popup belongs to the main screen and is looked up at the moment of the tap, so only
        // the index is captured.
        on_click(row.m_boost_button, bag, [index] {
            routine_runner::execute(disasters_controller::instance->m_disaster_boost_controller->show_and_wait(index));
        });
    }
    on_click(child("m_run_all_button"), bag, [this] { run_all_next(); });
}

void disaster_list::reveal(int disaster_index)
{
    constexpr float margin = 10;
    if (auto const& row = m_items.at(disaster_index)->root(); m_scroll_to_selected->is_object_hidden(row, margin))
        m_scroll_to_selected->move_to(row);
}

void disaster_list::on_frame()
{
    // Beneath a window nothing of the list is seen; the first frame it is drawn again brings it up to date.
    if (!root().is_drawn()) {
        // The exchange is false only on the first hidden frame, so the rows are told once and not
        // on each frame spent beneath a window.
        if (!std::exchange(m_is_hidden, true))
            std::ranges::for_each(m_items, [](auto const& item) { item->set_seen(false); });
        // Zero makes the time test below pass on the first drawn frame; otherwise the rows could
        // stay marked unseen for the rest of the interval.
        m_next_look = 0;
        return;
    }
    m_is_hidden = false;
    // What can be seen changes by scrolling and by windows; a glint that follows a fifth of a second late is not seen.
    constexpr double look_interval = 0.2;
    if (engine::time::now() >= m_next_look) {
        m_next_look = engine::time::now() + look_interval;
        follow_sight();
    }
    auto const idle = find_idle_disasters();
    m_run_all_object.set_active(idle.count > 0);
    // Without an idle disaster the index 0 would put the first disaster's icon on the button.
    if (idle.count > 0) {
        m_run_all_count.set(to_text(idle.count));
        m_run_all_icon.set(live::model().m_disasters[idle.highest_index].icon);
    }
}

void disaster_list::follow_sight() const
{
    auto const panels = opaque_panels();
    engine::scroll_view const list(m_scroll_to_selected->root());
    double const top = list.offset();
    double const bottom = top + list.get_number("height");
    for (auto const& item : m_items) {
        auto const& row = item->root();
        // A row counts as in view while any part of it is.
        double const row_top = row.get_number("y");
        // With an offset of 300 and a height of 800 the view spans 300 to 1100: a row at 250 that
        // is 100 high ends at 350 and counts, one at 150 ends at 250 and does not.
        bool const in_view = row_top + row.get_number("height") >= top && row_top <= bottom;
        // Panels are tested one at a time, so two that cover the decoration only between them
        // leave the row seen.
        item->set_seen(in_view && (panels.empty() || std::ranges::none_of(panels, [&](auto const& panel) {
            return covers(panel.bounds, item->decoration_bounds());
        })));
    }
}

void disaster_list::buy(int disaster_index)
{
    if (!live::model().activate(disaster_index))
        return;
    auto& sounds = sounder2::instance();
    sounds.play_random_energy();
    vibrations::medium();
    sounds.play(sounds.m_activate_disaster);
    m_items[disaster_index]->show_new_level_effect();
}

void disaster_list::upgrade(int disaster_index)
{
    if (!live::model().upgrade(disaster_index))
        return;
    sounder2::instance().play_random_energy();
    vibrations::light();
    m_items[disaster_index]->show_new_level_effect();
}

void disaster_list::run(int disaster_index)
{
    if (!live::model().run(disaster_index))
        return;
    // A run started by the run-all button may concern a row outside the view, so the list moves
    // there before the effect plays.
    reveal(disaster_index);
    sounder2::instance().play(sounder2::instance().m_quenvate);
    m_items[disaster_index]->show_run_effect();
    vibrations::medium();
}

void disaster_list::run_all_next()
{
    // With 1 and 4 idle this runs 4; once that one is in progress, the next tap takes 1.
    if (auto const idle = find_idle_disasters(); idle.count > 0)
        run(idle.highest_index);
}

} // namespace velmora
