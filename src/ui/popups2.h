#pragma once

#include "ui/controllers_holder.h"

namespace velmora {

// The scene's holder of shared popups. It lies above every window that asks for one.
class popups2 : public controllers_holder {
public:
    static constexpr auto layout = "ui/popups2";
    static inline engine::ref<popups2> instance;

    explicit popups2(engine::object root)
        : controllers_holder(std::move(root))
    {
        instance = this;
    }
};

} // namespace velmora
