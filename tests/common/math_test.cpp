/*
 * Checks the small numeric helpers at the edges where plain C++ would give a surprising or
 * undefined result, and the weighted chooser first with given draws and then with random ones. The
 * given draws make the interval borders exact, while the random test can only check a frequency
 * within a tolerance.
 */
#include "common/math_boxes.h"
#include "common/probability_random.h"
#include "common/saturating_cast.h"
#include "engine/runtime.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

TEST(math, degenerate_arguments_have_defined_results)
{
    // With the bounds reversed, the first one wins.
    EXPECT_EQ(math::clamp(5, 10, 1), 10);
    // NaN must come through from either side; std::min would return 1.0 for the second pair.
    EXPECT_TRUE(std::isnan(math::min(not_a_number, 1.0)) && std::isnan(math::min(1.0, not_a_number)));
    EXPECT_TRUE(std::isnan(math::max(not_a_number, 1.0)) && std::isnan(math::max(1.0, not_a_number)));
    // When both ends are equal the function becomes a step: 1 from that point on, 0 below it.
    EXPECT_EQ(math::linstep(3.0, 3.0, 3.0), 1);
    EXPECT_EQ(math::linstep(3.0, 3.0, 2.0), 0);
    EXPECT_EQ(math::frac(-0.25f), 0.75f);
}

TEST(math, interpolation_stays_between_its_ends)
{
    EXPECT_EQ(math::linstep(0.0, 10.0, 15.0), 1);
    // The weight 0.75 is halfway through the second half, between 10 and 20.
    EXPECT_EQ(math::lerp3(0, 10, 20, 0.75f), 15);
    // Each component has its own weight, limited to 0 to 1, so -1 gives 0 and 2 gives 8.
    EXPECT_EQ(math::lerp(math::vector4{}, {8, 8, 8, 8}, {-1, 0.25f, 0.5f, 2}), (math::vector4{0, 2, 4, 8}));
}

TEST(math, a_box_grows_to_take_in_a_point)
{
    math::bbox2d box(0, 0, 2, 2);
    box.extend({-2, 5});
    // The result is position and size: x runs from -2 to 2 and y from 0 to 5.
    EXPECT_EQ(box.get_rect(), (engine::rect{-2, 0, 4, 5}));
}

TEST(math, casts_saturate)
{
    using limits = std::numeric_limits<std::int64_t>;
    // 2 to the power 63 is one more than the largest value, and a plain cast of it would be
    // undefined.
    EXPECT_EQ(saturating_cast<std::int64_t>(0x1p63), limits::max());
    EXPECT_EQ(saturating_cast<std::int64_t>(-1e307), limits::min());
    EXPECT_EQ(saturating_cast<int>(not_a_number), 0);
    EXPECT_EQ(saturating_cast<int>(-2.9f), -2);
    EXPECT_EQ(saturating_cast<int>(limits::max()), std::numeric_limits<int>::max());
    // A negative number becomes 0 instead of wrapping round to a huge one.
    EXPECT_EQ(saturating_cast<unsigned>(-1), 0u);
}

TEST(random, weights_own_half_open_intervals_and_leave_the_rest_to_the_default)
{
    probability_random<char> chooser('-');
    chooser.add_value_probability('0', 0);
    chooser.add_value_probability('a', 37.5f);
    chooser.add_value_probability('b', 12.5f);
    // Matches no entry, so neither the draws nor the count below change.
    chooser.set_value_probability(3, 100);
    const auto draws = [&] {
        std::string values;
        for (const float draw : {0.0f, 0.375f, 0.5f, 0.75f, 1.0f})
            values += chooser.value_at(draw);
        return values;
    };
    // Weights are percentages: "a" owns 0 up to 0.375 and "b" from there up to 0.5. A draw on a
    // border belongs to the next interval, and the rest goes to the default.
    EXPECT_EQ(draws(), "ab---");

    // The weights 37.5 and 12.5 are scaled to 75 and 25, which moves the border to 0.75. A draw of
    // exactly 1 still lies outside and gives the default.
    chooser.normalize();
    EXPECT_EQ(chooser.get_probabilities().size(), 2u);
    EXPECT_EQ(draws(), "aaab-");
}

TEST(random, draws_follow_their_weights_and_a_reversed_range_gives_its_minimum)
{
    const engine::runtime runtime;
    probability_random<int> chooser(0);
    chooser.add_value_probability(1, 30);
    int hits = 0;
    for (int i = 0; i < 10'000; ++i)
        hits += chooser.get_random_value();
    // The default is 0, so the sum counts the ones. The standard deviation is about 46, which puts
    // the tolerance beyond four of them.
    EXPECT_NEAR(hits, 3000, 200);

    // The upper end is excluded, so 5 is the only possible result.
    EXPECT_EQ(helpers::random(5, 6), 5);
    EXPECT_EQ(helpers::random(5, 5), 5);
    EXPECT_EQ(helpers::random(5, 2), 5);
}

} // namespace
