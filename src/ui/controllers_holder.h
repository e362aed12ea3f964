#pragma once

#include "ui/base_controller.h"

#include <vector>

namespace velmora {

// Makes shared popups from their layouts on first use, on one of two layers, and hands out the live ones afterwards.
class controllers_holder : public engine::component {
public:
    enum class layer { layer_0, layer_1 };
    using enum layer;

    using component::component;

    // The live T, brought to the front.
    template <std::derived_from<base_controller> T>
    engine::ref<T> unique(layer where = layer_0)
    {
        for (auto const& popup : m_unique_popups) {
            if (auto* match = dynamic_cast<T*>(popup.get())) {
                match->bring_to_front();
                return match;
            }
        }
        auto made = create_new<T>(where);
        m_unique_popups.emplace_back(made.get());
        return made;
    }

    // A new T, which belongs to the caller.
    template <typename T>
    engine::ref<T> create_new(layer where = layer_0)
    {
        return engine::instantiate<T>(where == layer_0 ? m_layer_0 : m_layer_1);
    }

private:
    std::vector<engine::ref<base_controller>> m_unique_popups;
    engine::object m_layer_0 = child("m_layer_0");
    engine::object m_layer_1 = child("m_layer_1");
};

} // namespace velmora
