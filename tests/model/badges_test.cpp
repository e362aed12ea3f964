/*
 * Checks when the notifier lights a named badge and when a visit puts it out. Each test alters the
 * save through the fixture, asks about a tracker by name and marks it as visited, and what was
 * seen then decides whether later changes count as news. The last test goes one level up and
 * attaches the helper to a layout, whose object it shows or hides.
 */
#include "engine/scene.h"
#include "model/changes_notifier_helper.h"
#include "model/model_fixture.h"

#include <limits>

namespace velmora {
namespace {

class badges : public model_fixture {
protected:
    bool shows(const char* name) const { return model().m_changes_notifier.is_changed(name); }
    void visit(const char* name) const { model().m_changes_notifier.visited(name); }
};

TEST_F(badges, a_badge_returns_when_its_count_rises_past_what_was_seen)
{
    world().energy = 2000;
    EXPECT_TRUE(shows("villains_energy"));
    visit("villains_energy");
    EXPECT_FALSE(shows("villains_energy"));

    // The new manager alone brings no news after the visit; the badge waits for the energy to
    // reach 3000.
    disaster(0).has_manager = true;
    tick();
    EXPECT_FALSE(shows("villains_energy"));
    world().energy = 3000;
    EXPECT_TRUE(shows("villains_energy"));
    // An unknown name answers false and does not throw.
    EXPECT_FALSE(shows("no such tracker"));
}

TEST_F(badges, each_tracker_notices_its_own_news)
{
    // The cases share one world and run in this order, so their changes pile up. Each badge must
    // be off before its own change, which also proves that the earlier ones did not light it. The
    // second villains_dark_energy case shows that a visited badge can return.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"upgrades_dark_energy", [] { world().dark_energy = 10; }},
        {"villains_dark_energy", [] { world().dark_energy = 50; }},
        {"villains_dark_energy", [] { world().dark_energy = 500; }},
        {"upgrades_energy", [] { world().energy = 1000; }},
        {"upgrades_crystals", [] { common().reality_crystals = std::numeric_limits<std::int64_t>::max(); }},
        {"boosters", [] { common().time_warps_7d = 1; }},
        {"universes", [] { common().power_crystals = 100; }},
        {"free_time_warp", [] { common().sessions_count = 3; }},
    };
    tunables().use_free_gift_time_warp = true;
    for (const auto& [name, change] : cases) {
        EXPECT_FALSE(shows(name)) << name;
        change();
        EXPECT_TRUE(shows(name)) << name;
        visit(name);
    }
}

TEST_F(badges, the_crystal_badge_waits_for_the_next_power_crystal_step)
{
    // With both disasters upgraded, only the power crystal steps can still light this badge.
    disaster(0).crystal_upgrades_count = disaster(1).crystal_upgrades_count = 1;
    // Step 0 needs 10 crystals and step 2 needs 50, so 9 and 49 fall one short.
    for (const auto& [step, crystals, expected] :
        {std::tuple{0, 9, false}, {0, 10, true}, {2, 49, false}, {2, 50, true}, {3, 999, false}}) {
        world().power_crystal_upgrades = step;
        common().power_crystals = crystals;
        EXPECT_EQ(shows("upgrades_crystals"), expected) << step << " " << crystals;
    }
}

TEST_F(badges, the_time_travel_badge_returns_with_each_doubling_up_to_nine)
{
    world().dark_energy = 10;
    // With 10 dark energy the badge lights at a gain of 10 and at each doubling: 35 passes 20, 39
    // stays below 40, 41 passes it. The ninth doubling is 5120, which 5200 passes, so even 1e100
    // is no news.
    for (const auto& [gain, is_news] : {std::pair{9.0, false}, {11, true}, {19, false}, {35, true}, {39, false},
             {41, true}, {5200, true}, {1e100, false}}) {
        // The gain grows with the square root of the atoms, so it is squared here to get the
        // wanted one: a gain of 9 takes 3.6e12 atoms.
        world().lifetime_atoms = 4e11 / 9 * gain * gain;
        EXPECT_EQ(shows("time_travel"), is_news) << gain;
        visit("time_travel");
    }
}

TEST_F(badges, a_layouts_badge_follows_any_of_its_trackers_after_the_tutorial)
{
    // The substitute has to be in place before instantiate asks for the layout.
    engine::resources::substitute("layouts/badge.qml", R"(import QtQuick
        Item {
            property string changesName: "shop,boosters"
            Item { objectName: "m_controlled_object" }
        })");
    const auto root = engine::instantiate("badge", engine::scene_root());
    engine::attach<changes_notifier_helper>(root);
    const auto is_shown = [&] {
        // Gives the helper time to act on the last change before its object is looked at.
        m_runtime.run_for(0.15);
        return root.child("m_controlled_object").active_self();
    };

    common().time_warps_1d = 1;
    EXPECT_FALSE(is_shown());
    common().tutorial = false;
    EXPECT_TRUE(is_shown());
    // The helper outlives the model here and must hide the badge when there is none.
    m_host.model.reset();
    EXPECT_FALSE(is_shown());
}

} // namespace
} // namespace velmora
