#pragma once

#include "ui/popups_factory.h"

namespace velmora {

// Blocks all input for as long as it lives, so that no ending of an online step leaves the game covered.
class scoped_fence : public fence_controller {
public:
    explicit scoped_fence(std::string_view localized_text = {})
        : fence_controller(popups_factory::instance->create_fence_controller())
    {
        show(localized_text);
    }
    scoped_fence(scoped_fence const&) = delete;
    scoped_fence& operator=(scoped_fence const&) = delete;
    ~scoped_fence() { destroy(); }
};

} // namespace velmora
