/*
 * Instantiates covers under its own root and hands out handles to them; the static reference holds
 * the factory made last.
 */
#pragma once

#include "engine/component.h"
#include "ui/fence_controller.h"

namespace velmora {

// Makes input fences. It lies above the account popups.
class popups_factory : public engine::component {
public:
    static constexpr auto layout = "ui/popups_factory";
    static inline engine::ref<popups_factory> instance;

    explicit popups_factory(engine::object root)
        : component(std::move(root))
    {
        instance = this;
    }

    fence_controller create_fence_controller() const
    {
        // Each call makes another cover, which stays until destroy().
        return fence_controller(engine::instantiate(fence_controller::layout, root()));
    }
};

} // namespace velmora
