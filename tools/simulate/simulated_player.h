#pragma once

#include "model/headless_host.h"

#include <functional>

namespace velmora {

// What a player does with the crystals that the game gives away.
enum class crystal_habit {
    saver, // Spends them on the third universe and on nothing else.
    spender, // Also turns them into crystal upgrades.
};

// Plays the current universe like an attentive person: two taps a second, and only what the screens offer.
class simulated_player {
public:
    simulated_player(headless_host& host, crystal_habit habit, std::function<void()> after_frame);

    void play(double seconds);

private:
    logic& model() const { return *m_host.model; }
    double seconds_left() const { return m_leaving_time - m_host.time; }

    // An attempt takes time only when it succeeds, since a person does not press a button that is greyed out.
    bool tap(const std::function<bool()>& attempt);
    void pass_frame();

    void go_shopping();
    void start_idle_disasters();
    void unlock_universes();
    void create_power_crystals();
    void buy_crystal_upgrades();
    void hire_villains();
    void buy_upgrades(int count, const std::function<bool(int row)>& buy);
    bool buy_levels(int index);
    bool choose_buy_mode(int index);
    bool travel_in_time();

    headless_host& m_host;
    crystal_habit m_habit;
    std::function<void()> m_after_frame;
    double m_leaving_time = 0;
};

} // namespace velmora
