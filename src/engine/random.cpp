/*
 * Draws fractions and integers from one shared generator, so a draw of either kind moves the
 * sequence on for the other.
 */
#include "engine/random.h"

#include "engine/detail/frame_loop.h"
#include "engine/lifetime.h"

#include <random>

namespace engine {

namespace {

struct random_state {
    std::mt19937_64 generator;
    std::uint64_t salt = 0;
};

} // namespace

void detail::set_random_salt(std::uint32_t salt)
{
    process_wide<random_state>().salt = salt;
    random::seed(0);
}

void random::seed(std::uint32_t value)
{
    auto& state = process_wide<random_state>();
    // The salt takes the upper half: salt 1 and value 2 seed with 0x100000002.
    state.generator.seed(state.salt << 32 | value);
}

double random::value()
{
    constexpr int spare_bits = 11;
    // The 53 bits left fit a double exactly, so the result stays below 1.
    return static_cast<double>(process_wide<random_state>().generator() >> spare_bits) * 0x1p-53;
}

std::int64_t random::range(std::int64_t min, std::int64_t max)
{
    if (max <= min)
        return min;
    return std::uniform_int_distribution<std::int64_t>(min, max - 1)(process_wide<random_state>().generator);
}

} // namespace engine
