#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// The banner that announces a milestone for a few seconds, or until it is pressed.
class energy_level_notification : public engine::component {
public:
    explicit energy_level_notification(engine::object root);

    void show(std::string_view message);

private:
    engine::routine hide_later();

    engine::text m_message = child("m_message");
    engine::object m_holder = child("m_holder");
};

} // namespace velmora
