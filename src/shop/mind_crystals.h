#pragma once

#include "common/routine_runner.h"

#include <cstdint>

// Paying with mind crystals, the same way on every screen.
namespace velmora::mind_crystals {

// Opens the crystal shop without waiting for it.
void open_shop();

// With too few crystals it opens the shop; otherwise it asks the player and, after a yes, subtracts the price. It is
// true when the price was paid. The caller then grants the goods and saves before it next waits, so that one write
// holds both.
task<bool> pay(std::int64_t price);

} // namespace velmora::mind_crystals
