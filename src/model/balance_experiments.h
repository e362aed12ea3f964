#pragma once

// Plays the running model forward without screens, rewards or saves, to study its balance.
namespace velmora::balance_experiments {

// Goes through that many seconds, earning and buying levels once in every `step` of them. A step of -1 is one second,
// and a step of 0 buys levels once and earns nothing.
void run(int num_sec, int step);

void accumulate_for_sec(double delta_time);
void increase_levels();
void buy_upgrades();
// Travels in time, if that pays.
void get_dark_energy();

// Logs what the tables' upgrades and milestones multiply a disaster by, or each disaster.
void stats(int index);
void stats();

// Starts the universe from scratch, without what crystals have bought.
void reset();

constexpr double get_accelerator_multiplier()
{
    return 1;
}

} // namespace velmora::balance_experiments
