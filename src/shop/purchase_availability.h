#pragma once

#include "engine/component.h"

namespace velmora {

// Covers a store button with a spinner while the store is not ready or a purchase is running.
class purchase_availability : public engine::component {
public:
    using component::component;

private:
    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

    engine::object m_blocker_image = child("m_blocker_image");
    engine::object m_rotating_element = child("m_rotating_element");
};

} // namespace velmora
