#pragma once

#include "engine/component.h"

namespace velmora {

// The badge that invites a returning player to switch cloud saving on. Layouts place it as a CloudBadge.
class enable_cloud_save_notification_controller : public engine::component {
public:
    using component::component;

private:
    void on_frame() override;

    engine::object m_notification = child("m_notification");
};

} // namespace velmora
