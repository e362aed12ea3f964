/*
 * Gives each test a fresh runtime that moves only when stepped, along with helpers that build
 * layouts from text, tap objects and collect logged problems.
 */
#pragma once

#include "engine/component.h"
#include "engine/probe.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/widgets.h"

#include <gmock/gmock.h>

// A stepped runtime and layouts written in the test itself.
class scene_fixture : public testing::Test {
protected:
    // A test that provokes problems has to take them first, or it fails here.
    void TearDown() override { EXPECT_THAT(engine::log::problems(), testing::IsEmpty()); }

    engine::object build(std::string const& qml, engine::object const& parent = engine::scene_root())
    {
        // Counting starts anew for each test, so its first layout is \"inline_1\".
        auto const layout = "inline_" + std::to_string(++m_layouts);
        engine::resources::substitute("layouts/" + layout + ".qml", "import QtQuick\nimport Engine\n" + qml);
        return engine::instantiate(layout, parent);
    }

    void tap(engine::object const& target)
    {
        auto const at = target.bounds().center();
        engine::probe::press(at);
        // Press and release each get a frame, so a tap takes two.
        m_runtime.step();
        engine::probe::release(at);
        m_runtime.step();
    }

    static std::vector<std::string> take_problems()
    {
        auto problems = engine::log::problems();
        engine::log::clear_problems();
        return problems;
    }

    engine::runtime m_runtime;

private:
    int m_layouts = 0;
};
